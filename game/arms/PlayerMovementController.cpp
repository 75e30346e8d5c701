/*
 * Turns finger movement into sideways speed for a body that runs forward. Update keeps x in its
 * band and works out the offset from the finger; FixedUpdate eases the body's velocity toward that
 * offset and the forward speed. Both ask Running, but the band is kept even when the level is not
 * running.
 */
#include "game/arms/PlayerMovementController.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/input/Input.h"
#include "game/core/GameManager.h"
#include "game/core/ObjectManager.h"

namespace game {

void PlayerMovementController::Start() {
  rigidBody = GetComponent<engine::Rigidbody>();
  if (ObjectManager* om = ObjectManager::Instance(GetEngine())) orthoCamera = om->orthoCamera;
}

bool PlayerMovementController::Running() const {
  GameManager* hub = GameManager::Instance(GetEngine());
  return hub && hub->IsGameStarted && !hub->IsGameFinish;
}

engine::Vec3 PlayerMovementController::FingerPoint() const {
  const engine::Vec3 mouse = GetEngine().Service<engine::Input>().MousePosition();
  // The camera is used unchecked here, so callers must test orthoCamera first, as Update does.
  return orthoCamera->ScreenToWorldPoint(mouse);
}

void PlayerMovementController::Update() {
  engine::Transform& t = GetTransform();
  // A band given the wrong way round still means "between these two".
  const float lo = std::min(clampX.x, clampX.y), hi = std::max(clampX.x, clampX.y);
  engine::Vec3 p = t.Position();
  if (p.x < lo || p.x > hi) {
    p.x = std::clamp(p.x, lo, hi);
    t.SetPosition(p);
  }

  if (!Running()) return;
  if (!orthoCamera) {
    if (!warned_) Log().Warning("PlayerMovementController: the registry has no orthoCamera; the finger is ignored");
    warned_ = true;
    return;
  }
  const engine::Input& in = GetEngine().Service<engine::Input>();
  if (in.GetMouseButtonDown(0)) {
    rememberedPoint = FingerPoint();
  } else if (in.GetMouseButton(0)) {
    const engine::Vec3 finger = FingerPoint();
    // With sensitivity 5 and a finger that jumps 1 unit and rests, the offset is 5, then 4.5, then
    // 4.05, as the remembered point closes a tenth of the gap each frame. A resting finger
    // therefore lets the push die away.
    offset = (finger - rememberedPoint) * sensitivity;
    rememberedPoint = engine::Vec3::Lerp(rememberedPoint, finger, kFollow);
  } else if (in.GetMouseButtonUp(0)) {
    offset = {};
  }
}

void PlayerMovementController::FixedUpdate() {
  if (!rigidBody) return;
  const engine::Vec3 v = rigidBody->Velocity();
  if (!Running()) {
    // Keeping the vertical speed lets a stopped body go on falling.
    rigidBody->SetVelocity({0, v.y, 0});
    return;
  }
  const float k = std::clamp(lerpValue, 0.0f, 1.0f);
  // At the default 0.1, forward speed from rest goes 0, 0.5, 0.95 toward 5. The vertical target is
  // the current value, so easing leaves it alone.
  rigidBody->SetVelocity(engine::Vec3::Lerp(v, {offset.x, v.y, playerSpeed}, k));
}

}  // namespace game
