/*
 * Steers a physics body after the chosen hand by rewriting its velocity and rotation each fixed
 * step, using references Start takes from the registry.
 */
#include "game/arms/DamageObjectController.h"

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "game/core/ObjectManagerNew.h"

namespace game {

void DamageObjectController::Start() {
  rigidBody = GetComponent<engine::Rigidbody>();
  if (ObjectManagerNew* om = ObjectManagerNew::Instance(GetEngine())) {
    hand = isLeft ? om->leftHand : om->rightHand;
    pivot = isLeft ? om->leftArmPivot : om->rightArmPivot;
    arm = isLeft ? om->leftArm : om->rightArm;
  }
  if (!rigidBody || !hand || !pivot) {
    Log().Warning("DamageObjectController on '" + GetObject().Name() +
                  "' lacks its body, hand or pivot; it stays where it is");
  }
}

void DamageObjectController::FixedUpdate() {
  // Without its pieces the object simply rests: nothing here is worth a broken step.
  if (!rigidBody || !hand || !pivot) return;
  forwardZ = kForwardZ;
  engine::Transform& t = GetTransform();
  // The gap is zero when the object sits 1.4 units ahead of the hand along its own forward.
  const engine::Vec3 gap = hand->GetTransform().Position() - t.Position() + t.Forward() * forwardZ;
  // Replaces the velocity, so nothing accumulates. With a step of 0.02 s the factor is 40: a gap
  // of 0.1 gives speed 4, or 0.08 units in that step.
  rigidBody->SetVelocity(gap * (Time().fixedDeltaTime * kPull));
  t.SetRotation(pivot->GetTransform().Rotation());
}

}  // namespace game
