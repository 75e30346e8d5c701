#pragma once
// The laser hand's beam, on each arm's laser tip. A shot makes a short beam (a copy of the
// beam template) that faces its target, fades and is gone 0.3 s later; a hold makes a beam
// that keeps facing its target every frame until it is stopped.
//
// Each copy's pending fade and destroy act on that copy only: a newer beam is never faded
// by an older beam's timer, and a copy already gone is left alone.

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/render/BeamEffect.h"

namespace engine {
class Camera;
}

namespace game {

class LaserParticleController : public engine::Component {
  ENGINE_COMPONENT(LaserParticleController)
 public:
  static constexpr float kBeamLife = 0.3f;
  static constexpr float kQuickBeamLife = 0.1f;

  engine::Ref<engine::Object> FirePoint;  ///< designer-set: where a beam starts
  engine::Ref<engine::Object> beamPrefab;  ///< designer-set: the beam copied for each shot
  engine::Ref<engine::Object> Instance;    ///< the current copy
  engine::Ref<engine::BeamEffect> LaserScript;
  engine::Ref<engine::Object> hitTransform;  ///< what a held beam faces
  bool isHold = false;
  engine::Vec3 direction;
  engine::Quat rotation;
  engine::Ref<engine::Camera> Cam;  ///< not read
  float MaxLength = 20;             ///< not read

  /// A short beam at `target`, replacing the current one.
  void LaserShootActive(engine::Object* target);
  /// A beam that faces `target` until LaserHoldStop.
  void LaserHoldActive(engine::Object* target);
  /// The held beam stops facing its target at once and is gone 0.3 s later.
  void LaserHoldStop();
  /// As LaserHoldStop, in 0.1 s.
  void LaserHoldStopQuick();
  /// Turns `other` toward `point`.
  static void RotateToPoint(engine::Transform& other, engine::Vec3 point);

  void Fields(engine::FieldVisitor& v) override;
  void Update() override;

 private:
  void MakeBeam();
  void TurnToward(const engine::Object& target);
  void EndBeam(float seconds);
};

}  // namespace game
