#pragma once
// The car level's manager, on the car template's root. Its presence in the scene is the mark
// of a car run: the player's trigger wins instead of failing, robots' body parts never join a
// magnet, and the bonus offer's success starts the car.
//
// When the template starts: both arm pivots of the registry are hidden, `bonusLevelSun` is
// shown instead of the scene's `playerSun`, the turret is found among its children, and the
// camera of `bonusCarCameraController` becomes the main camera (the level scene's own camera
// tagged "MainCamera" is switched off: one main camera draws the view).
// The run itself: the camera controller's start sequence (BonusCarCameraController) calls
// MoveStart; the road (BonusCarMovementController) calls GameWin when its bar is full.
//
// A level that starts running without the start sequence (the tap to play reached the level
// builder before any rewarded success) would have a road that never moves, and so no end: the
// manager logs it and runs the start sequence itself when the level starts.

#include "engine/Component.h"
#include "engine/Object.h"
#include "game/core/Singleton.h"

namespace game {

class BonusCarCameraController;
class BonusCarTurretController;
class GameManager;
class ObjectManagerNew;

class BonusCarManager : public Singleton<BonusCarManager> {
  ENGINE_COMPONENT(BonusCarManager)
 public:
  engine::Ref<engine::Object> bonusCanvas;    ///< designer-set: the run's interface (distance bar)
  engine::Ref<engine::Object> bonusLevelSun;  ///< designer-set: the car level's light
  engine::Ref<game::BonusCarCameraController> bonusCarCameraController;  ///< designer-set
  engine::Ref<BonusCarTurretController> bonusCarTurretController;  ///< found among the children at start
  bool isMovementStart = false;
  int collectedBoltCount = 0;  ///< not written by the flow
  engine::Ref<ObjectManagerNew> objectManagerNew;

  game::BonusCarCameraController* BonusCarCameraController() const { return bonusCarCameraController.Get(); }
  bool IsMovementStart() const { return isMovementStart; }
  int CollectedBoltCount() const { return collectedBoltCount; }

  /// The road starts moving and the run's interface shows.
  void MoveStart();
  /// The bar is full: the turret stops firing and the run's interface hides.
  void GameWin();

  void Fields(engine::FieldVisitor& v) override;
  void Start() override;

 private:
  void LevelStarted();
  engine::Ref<GameManager> gameManager_;
};

}  // namespace game
