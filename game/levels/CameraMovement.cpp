#include "game/levels/CameraMovement.h"

#include "engine/Engine.h"
#include "engine/tween/TweenManager.h"

namespace game {

namespace {
constexpr float kNudge = 0.1f;           // random nudge range, times the magnitude
constexpr float kBobDegrees = 0.5f;      // local x tilt at each end of the head-bob
constexpr float kBobSeconds = 1.4f;      // one way
constexpr const char* kBobTweenId = "Move";
}  // namespace

void CameraMovement::Fields(engine::FieldVisitor& v) {
  v.Field("duration", duration);
  v.Field("elasped", elasped);
}

void CameraMovement::CameraShake(float getMagnitude) {
  // Only the first of overlapping shakes sees the camera at rest; later ones start from a
  // shaken position and must not take it for the rest.
  if (runningShakes_ == 0) restPosition_ = GetTransform().LocalPosition();
  ++runningShakes_;
  elasped = 0;
  StartRoutine(Shake(getMagnitude));
}

engine::Routine CameraMovement::Shake(float magnitude) {
  engine::Transform& t = GetTransform();
  while (elasped < duration) {
    const engine::Vec3 p = t.LocalPosition();
    const float r1 = Rng().Range(-kNudge, kNudge);
    const float r2 = Rng().Range(-kNudge, kNudge);
    t.SetLocalPosition({p.x + r1 * magnitude, p.y + r2 * magnitude, restPosition_.z});
    elasped += Time().deltaTime;
    co_await engine::NextFrame();
  }
  if (--runningShakes_ == 0) t.SetLocalPosition(restPosition_);
}

void CameraMovement::PlayerMoveAnim() { BobTo(kBobDegrees, -kBobDegrees); }

void CameraMovement::BobTo(float xDegrees, float nextXDegrees) {
  engine::Transform& t = GetTransform();
  const engine::Vec3 e = t.LocalEulerAngles();
  engine::Ref<CameraMovement> self = this;
  GetEngine()
      .Tweens()
      .LocalRotate(t, {xDegrees, e.y, e.z}, kBobSeconds)
      .SetId(kBobTweenId)
      .SetOwner(this)
      .OnComplete([self, xDegrees, nextXDegrees] {
        if (self) self->BobTo(nextXDegrees, xDegrees);
      });
}

void CameraMovement::StopPlayerMoveAnim() {
  Log().Info("STOPPED");
  GetEngine().Tweens().Kill(kBobTweenId);
}

}  // namespace game
