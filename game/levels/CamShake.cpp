/*
 * Plays a curve-driven shake as a routine that overwrites the local position each frame. The shake
 * to use is kept in a per-engine slot that Awake fills and Instance reads.
 */
#include "game/levels/CamShake.h"

#include "engine/Engine.h"

namespace game {

namespace {
struct CamShakeInstance {
  engine::Ref<CamShake> instance;
};
}  // namespace

CamShake* CamShake::Instance(engine::Engine& engine) { return engine.Service<CamShakeInstance>().instance.Get(); }

void CamShake::Fields(engine::FieldVisitor& v) {
  v.Field("camShakeX", camShakeX);
  v.Field("camShakeY", camShakeY);
  v.Field("camShakeZ", camShakeZ);
  v.Field("multiplier", multiplier);
  v.Field("randomize", randomize);
  v.Field("time", time);
}

void CamShake::Awake() {
  auto& slot = GetEngine().Service<CamShakeInstance>().instance;
  // The slot is taken only while empty, so a later component cannot displace a live one.
  if (!slot) slot = this;
}

void CamShake::Shake(float intensity) { StartRoutine(DoShake(intensity * multiplier)); }

engine::Routine CamShake::DoShake(float scale) {
  auto sign = [this] { return Rng().Range(0, 2) == 0 ? -1.0f : 1.0f; };
  // The signs are drawn once, before the loop; a draw per frame would make the camera jitter
  // between mirrored offsets.
  const float rx = sign();
  const float ry = sign();
  const float rz = sign();
  engine::Transform& tr = GetTransform();
  float t = 0;
  // A `time` of 0 skips the loop, so the division below never sees it.
  while (t < time) {
    engine::Vec3 p{camShakeX.Evaluate(t) * scale, camShakeY.Evaluate(t) * scale, camShakeZ.Evaluate(t) * scale};
    if (randomize) p = {p.x * rx, p.y * ry, p.z * rz};
    tr.SetLocalPosition(p);
    // With `time` 0.5 and 0.02 s frames, t grows by 0.04 a frame.
    t += Time().deltaTime / time;
    co_await engine::NextFrame();
  }
  tr.SetLocalPosition(engine::Vec3::Zero());
}

}  // namespace game
