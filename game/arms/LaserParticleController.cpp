/*
 * Makes, aims and ends copies of the beam template. A shot and a hold both begin in MakeBeam,
 * which destroys the current copy before making the next, then aim through TurnToward. Turning
 * acts on this component's own object, and the beam follows because it is that object's child.
 * EndBeam puts the fade and the destroy on a timer, while Update keeps a held beam aimed.
 */
#include "game/arms/LaserParticleController.h"

#include "engine/Engine.h"
#include "engine/content/Resources.h"
#include "engine/render/Camera.h"
#include "engine/tween/TweenManager.h"

namespace game {

void LaserParticleController::Fields(engine::FieldVisitor& v) {
  v.Field("FirePoint", FirePoint);
  v.Field("beamPrefab", beamPrefab);
  v.Field("MaxLength", MaxLength);
}

void LaserParticleController::MakeBeam() {
  if (Instance) GetEngine().Destroy(Instance.Get());
  Instance.Reset();
  LaserScript.Reset();
  if (!beamPrefab) {
    Log().Warning("LaserParticleController: no beam template");
    return;
  }
  // The start pose comes from FirePoint when there is one, but the parent is this object, not
  // FirePoint; otherwise TurnToward would not move the beam.
  const engine::Transform& from = FirePoint ? FirePoint->GetTransform() : GetTransform();
  engine::Object* copy =
      GetEngine().Service<engine::Resources>().Instantiate(beamPrefab.Get(), from.Position(), from.Rotation(), &GetTransform());
  Instance = copy;
  if (copy) LaserScript = copy->GetComponentInChildren<engine::BeamEffect>(true);
}

void LaserParticleController::TurnToward(const engine::Object& target) {
  direction = target.GetTransform().Position() - GetTransform().Position();
  // A target within a millionth of a unit gives no usable heading, so the last rotation stays.
  if (direction.SqrMagnitude() < 1e-12f) return;
  rotation = engine::Quat::LookRotation(direction);
  GetTransform().SetLocalRotation(rotation);
}

void LaserParticleController::EndBeam(float seconds) {
  engine::Ref<engine::Object> beam = Instance;
  engine::Ref<engine::BeamEffect> effect = LaserScript;
  if (!beam) return;
  // The lambda holds its own references because Instance may name a newer copy by the time it
  // runs.
  GetEngine().Tweens().DelayedCall(this, seconds, [this, beam, effect] {
    if (effect) effect->FadeOut();
    if (beam) GetEngine().Destroy(beam.Get());
  });
}

void LaserParticleController::LaserShootActive(engine::Object* target) {
  MakeBeam();
  // With no target the beam still appears and keeps the heading it was made with.
  if (target) TurnToward(*target);
  EndBeam(kBeamLife);
}

void LaserParticleController::LaserHoldActive(engine::Object* target) {
  MakeBeam();
  if (target) TurnToward(*target);
  // A null target also clears the one from an earlier hold, so Update has nothing to track.
  hitTransform = target;
  isHold = true;
}

void LaserParticleController::LaserHoldStop() {
  if (!Instance) return;
  isHold = false;
  EndBeam(kBeamLife);
}

void LaserParticleController::LaserHoldStopQuick() {
  if (!Instance) return;
  isHold = false;
  // This may follow LaserHoldStop: a quick stop 0.05 s after it removes the beam at 0.15 s, and
  // the 0.3 s timer then finds its references empty.
  EndBeam(kQuickBeamLife);
}

void LaserParticleController::RotateToPoint(engine::Transform& other, engine::Vec3 point) {
  const engine::Vec3 d = point - other.Position();
  if (d.SqrMagnitude() > 1e-12f) other.SetRotation(engine::Quat::LookRotation(d));
}

void LaserParticleController::Update() {
  // A target that is gone ends the tracking; the beam keeps its last heading.
  if (isHold && hitTransform) TurnToward(*hitTransform);
}

}  // namespace game
