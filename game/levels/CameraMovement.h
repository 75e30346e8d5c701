#pragma once
// The main camera's shakes and head-bob (one per level scene, on the main camera).
//
// Magnitude shake: CameraShake(m) starts a routine that, every frame while `elasped` is
// below `duration`, nudges the camera's local x and y by random amounts in [−0.1, 0.1] × m
// (the nudges add up from frame to frame; z stays at rest) and adds the frame time (scaled)
// to `elasped`. The clock is the component's, not the routine's: a shake started during
// another resets it, and since every running shake adds its frame time, they all end
// together, sooner than `duration` after the last start. When the last running shake ends,
// the camera is put back at its rest position: where it was before the first of them began.
//
// Head-bob: PlayerMoveAnim tilts the camera's local x to 0.5° and back to −0.5°, 1.4 s each
// way, over and over, with tweens of id "Move"; StopPlayerMoveAnim kills every "Move" tween.

#include "engine/Routine.h"
#include "game/core/Singleton.h"

namespace game {

class CameraMovement : public Singleton<CameraMovement> {
  ENGINE_COMPONENT(CameraMovement)

 public:
  /// Seconds of the shake clock (scaled time).
  float duration = 0.3f;
  /// The shared shake clock, seconds; 0.1 until a shake starts.
  float elasped = 0.1f;

  /// Shakes the camera by `getMagnitude` (local units per unit of random nudge).
  void CameraShake(float getMagnitude);
  /// Starts the endless head-bob.
  void PlayerMoveAnim();
  /// Logs "STOPPED" and kills every tween with id "Move".
  void StopPlayerMoveAnim();

  void Fields(engine::FieldVisitor& v) override;

 private:
  engine::Routine Shake(float magnitude);
  void BobTo(float xDegrees, float nextXDegrees);

  engine::Vec3 restPosition_;
  int runningShakes_ = 0;
};

}  // namespace game
