/*
 * Applies a steady drift and spin by handing a time step to Advance from either FixedUpdate or
 * Update, as `ignoreTimescale` selects. The spin controls only rewrite the speed that the next
 * step reads.
 */
#include "game/core/MoveAndRotate.h"

#include "engine/Engine.h"
#include "engine/tween/TweenManager.h"

namespace game {

namespace {
constexpr float kSpeedFactor = 3;
constexpr float kResetSeconds = 0.5f;
constexpr engine::Vec3 kSetRotateSpeed{0, 0, 120};  // degrees per second
}  // namespace

void MoveAndRotate::Fields(engine::FieldVisitor& v) {
  v.Field("moveUnitsPerSecond", moveUnitsPerSecond);
  v.Field("rotateDegreesPerSecond", rotateDegreesPerSecond);
  v.Field("ignoreTimescale", ignoreTimescale);
}

// Seeds the clock so that the first real-time step does not cover all the time since start-up.
void MoveAndRotate::Start() { m_LastRealTime = static_cast<float>(Time().realtimeSinceStartup); }

void MoveAndRotate::FixedUpdate() {
  if (!ignoreTimescale) Advance(Time().fixedDeltaTime);
}

void MoveAndRotate::Update() {
  if (ignoreTimescale) Advance(static_cast<float>(Time().realtimeSinceStartup) - m_LastRealTime);
}

void MoveAndRotate::Advance(float dt) {
  // Refreshed on physics steps too, so turning `ignoreTimescale` on later causes no jump.
  m_LastRealTime = static_cast<float>(Time().realtimeSinceStartup);
  engine::Transform& t = GetTransform();
  t.Translate(moveUnitsPerSecond.value * dt, moveUnitsPerSecond.space);
  t.Rotate(rotateDegreesPerSecond.value * dt, moveUnitsPerSecond.space);
}

// Calls compound: 120 becomes 360, then 1080; each needs one ReduceRotateSpeed to undo it.
void MoveAndRotate::ChangeRotateSpeed() { rotateDegreesPerSecond.value *= kSpeedFactor; }

void MoveAndRotate::ReduceRotateSpeed() { rotateDegreesPerSecond.value = rotateDegreesPerSecond.value / kSpeedFactor; }

void MoveAndRotate::RotateReset() {
  // Zeroed before the tween starts, or Advance would keep turning the object against it.
  rotateDegreesPerSecond.value = engine::Vec3::Zero();
  GetEngine().Tweens().LocalRotate(GetTransform(), engine::Vec3::Zero(), kResetSeconds);
}

void MoveAndRotate::SetRotate() { rotateDegreesPerSecond.value = kSetRotateSpeed; }

}  // namespace game
