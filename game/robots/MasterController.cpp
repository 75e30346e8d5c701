/*
 * Moves the animated master of a ragdoll character by keyboard input, gravity and a pull toward
 * its physical slave. Each running physics step checks the ground, picks a state, works out a
 * camera-relative direction, adds the result of PushBack and moves the transform by the rule of
 * that state. When the player object is known, the step ends with the character facing it.
 */
#include "game/robots/MasterController.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/core/GameManager.h"
#include "game/levels/PlayerController.h"
#include "game/robots/HumanoidSetUp.h"

namespace game {

using engine::Vec3;

namespace {

/// Critically damped approach of `current` to `target` (degrees, the short way round) over
/// about `smoothTime` seconds; `velocity` carries the rate from step to step.
float SmoothDampAngle(float current, float target, float& velocity, float smoothTime, float dt) {
  // Restates the target next to the current angle so the turn takes the short way: from 350 to 10
  // the difference is 20, the target becomes 370 and the angle passes through 360.
  target = current + engine::math::DeltaAngle(current, target);
  // The floor keeps omega finite when the smoothing time is zero.
  smoothTime = std::max(0.0001f, smoothTime);
  const float omega = 2.0f / smoothTime;
  const float x = omega * dt;
  // A polynomial approximation of exp(-x). With dt 0.02 and smoothTime 0.1, x is 0.4 and decay
  // about 0.67.
  const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
  const float change = current - target;
  const float temp = (velocity + omega * change) * dt;
  velocity = (velocity - omega * temp) * decay;
  return target + (change + temp) * decay;
}

float SmoothStep01(float t) {
  t = engine::math::Clamp01(t);
  return t * t * (3.0f - 2.0f * t);
}

}  // namespace

void MasterController::Fields(engine::FieldVisitor& v) {
  v.Field("walkSpeed", walkSpeed);
  v.Field("runSpeed", runSpeed);
  v.Field("gravity", gravity);
  v.Field("turnSmoothTime", turnSmoothTime);
  v.Field("groundDistance", groundDistance);
  v.Field("pushBackSpeed", pushBackSpeed);
  v.Field("maxPossibleDistanceFromRagdoll", maxPossibleDistanceFromRagdoll);
  v.Field("groundMask", groundMask);
  v.Field("enemyId", enemyId);
}

void MasterController::Start() {
  if (HumanoidSetUp* setUp = GetObject().GetComponentInParent<HumanoidSetUp>()) {
    characterCamera = setUp->characterCamera;
    masterRoot = setUp->masterRoot;
    slaveRoot = setUp->slaveRoot;
    anim = setUp->anim;
  }
  gameManager = GameManager::Instance(GetEngine());
  if (PlayerController* player = PlayerController::Instance(GetEngine())) playerTransform = &player->GetObject();
  isReadyForMove = enemyId == 0;
}

// Returns the horizontal pull toward the slave and stores the full distance, height included. The
// limit eases from 0 to 1 and never exceeds 1: with a maximum of 2 and a distance of 1 it is 0.5,
// so the pull is halved; at a distance of 4 it is 1. Height is dropped last, so the result can be
// shorter than the limit.
Vec3 MasterController::PushBack() {
  if (!masterRoot || !slaveRoot) return Vec3::Zero();
  Vec3 push = slaveRoot->GetTransform().Position() - masterRoot->GetTransform().Position();
  distance = push.Magnitude();
  const float limit = SmoothStep01(distance / maxPossibleDistanceFromRagdoll);
  if (distance > limit && distance > 0) push = push * (limit / distance);
  push.y = 0;
  return push;
}

void MasterController::FixedUpdate() {
  if (!gameManager || !gameManager->RunGame() || !isReadyForMove) return;
  engine::Engine& e = GetEngine();
  engine::Transform& t = GetTransform();
  const float dt = Time().fixedDeltaTime;
  const auto& input = e.Service<engine::Input>();

  isGrounded = e.Service<engine::PhysicsWorld>().CheckSphere(t.Position(), groundDistance, groundMask);
  using engine::Key;
  if (!isGrounded) {
    state = CharacterState::FALLING;
  } else if (input.GetKey(Key::W) || input.GetKey(Key::S) || input.GetKey(Key::A) || input.GetKey(Key::D)) {
    state = input.GetKey(Key::LeftShift) ? CharacterState::RUNNING : CharacterState::WALKING;
  } else {
    state = CharacterState::IDLE;
  }
  // Cleared on the ground so that the next fall starts from rest.
  if (state != CharacterState::FALLING) currentFallVelocity = 0;

  Vec3 direction{input.GetAxisRaw("Horizontal"), 0, input.GetAxisRaw("Vertical")};
  Vec3 moveDirection = Vec3::Zero();
  if (direction.Magnitude() >= 0.1f) {
    // Gives diagonal input the same length as straight input: (1, 0, 1) would otherwise be about
    // 1.41 long.
    direction = direction.Normalized();
    const float cameraYaw = characterCamera ? characterCamera->GetTransform().EulerAngles().y : 0.0f;
    // The angle is measured from forward, so pressing right gives 90; with the camera turned by 30
    // the character heads for 120.
    const float targetAngle = std::atan2(direction.x, direction.z) * engine::kRad2Deg + cameraYaw;
    const float angle =
        SmoothDampAngle(t.EulerAngles().y, targetAngle, currentTurnSmoothVelocity, turnSmoothTime, dt);
    t.SetRotation(engine::Quat::Euler(0, angle, 0));
    // Uses the target angle, not the smoothed one, so movement follows the keys at once while the
    // turn lags behind.
    moveDirection = engine::Quat::Euler(0, targetAngle, 0) * Vec3::Forward();
  }

  const Vec3 push = PushBack();
  switch (state) {
    case CharacterState::IDLE:
      t.SetPosition(t.Position() + push * (pushBackSpeed * dt));
      break;
    case CharacterState::WALKING:
      t.SetPosition(t.Position() + (moveDirection + push) * (walkSpeed * dt));
      break;
    case CharacterState::RUNNING:
      t.SetPosition(t.Position() + (moveDirection + push) * (runSpeed * dt));
      break;
    // Only height changes here; input and the pull toward the slave have no effect. The speed is
    // updated before the position: with gravity 10 and dt 0.02 the first step reaches -0.2 and
    // drops 0.004.
    case CharacterState::FALLING: {
      currentFallVelocity -= gravity * dt;
      Vec3 p = t.Position();
      p.y += currentFallVelocity * dt;
      t.SetPosition(p);
      break;
    }
  }
  // "Cond" keeps its last grounded value during a fall.
  if (anim && state != CharacterState::FALLING) anim->SetInteger("Cond", static_cast<int>(state));
  if (playerTransform) {
    playerPos = playerTransform->GetTransform().Position();
    t.LookAt(playerPos);
  }
}

}  // namespace game
