#pragma once
// Keeps an object drifting and spinning at set speeds: hands, showcase models, turret parts.
//
// Each step moves the object by `moveUnitsPerSecond.value` × dt and turns it by
// `rotateDegreesPerSecond.value` × dt degrees (Euler, z then x then y), both in the space of
// `moveUnitsPerSecond`; the rotation entry's own space is not read.
//
// Timing: normally one step per physics step with dt the fixed step, so it follows the time
// scale and stands still at time scale 0. With `ignoreTimescale` it steps every frame with
// the real time since its previous step instead, so showcases on paused screens keep turning
// at real-time speed (physics steps stop at time scale 0; frames do not).

#include "engine/Component.h"
#include "game/core/Vector3andSpace.h"

namespace game {

class MoveAndRotate : public engine::Component {
  ENGINE_COMPONENT(MoveAndRotate)

 public:
  /// Units per second.
  Vector3andSpace moveUnitsPerSecond;
  /// Degrees per second about each axis.
  Vector3andSpace rotateDegreesPerSecond;
  /// Step by real time (see the header comment).
  bool ignoreTimescale = false;
  /// Real seconds since start-up at the last step (set when it starts).
  float m_LastRealTime = 0;

  /// Rotation speed × 3 on all three axes.
  void ChangeRotateSpeed();
  /// Rotation speed ÷ 3 on all three axes.
  void ReduceRotateSpeed();
  /// Stops the spin and turns the local rotation back to zero over 0.5 s (scaled time).
  void RotateReset();
  /// Spins about z at 120 degrees a second.
  void SetRotate();

  void Fields(engine::FieldVisitor& v) override;
  void Start() override;
  void FixedUpdate() override;
  void Update() override;

 private:
  void Advance(float dt);
};

}  // namespace game
