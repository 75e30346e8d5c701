#pragma once
// The car level's camera, on the car template's main camera: the start sequence of a car run.
//
// TurretBonusLevelStart (the bonus offer's rewarded success): the camera moves to
// `cameraShootTransform`'s position and turns to its rotation in 1 s, the character
// `profTransform` turns to (0, 90, 0) in 1 s; 0.3 s later the road starts
// (BonusCarManager::MoveStart) and the character walks to the world position (−1, 0, 0) in
// 3 s and is destroyed 1 s after it arrives. Delayed calls and tweens ignore the time scale's
// pauses the way the rest of the game's delayed calls do; the sequence runs once.

#include "engine/Component.h"
#include "engine/Object.h"

namespace game {

class BonusCarCameraController : public engine::Component {
  ENGINE_COMPONENT(BonusCarCameraController)
 public:
  engine::Ref<engine::Object> cameraShootTransform;  ///< designer-set: the camera's shooting pose
  engine::Ref<engine::Object> profTransform;         ///< designer-set: the character by the car

  /// The start sequence above; a second call does nothing.
  void TurretBonusLevelStart();
  /// The sequence has been started.
  bool IsStarted() const { return started_; }

  void Fields(engine::FieldVisitor& v) override;

 private:
  bool started_ = false;
};

}  // namespace game
