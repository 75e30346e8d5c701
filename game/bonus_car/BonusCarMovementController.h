#pragma once
// The car level's road, with its barrels and robots under it: it moves toward the car (−z)
// every frame while the level runs and the car has started, and its travel fills the
// distance bar. A full bar wins the run, once.
//
// Per frame, with p the position and p′ = p + (0, 0, −6) × frame time, the road moves to
// p + (p′ − p) × 0.6 (3.6 units a second, scaled time); the bar's fill is z × −0.0095 held to
// [0, 1], full at z ≈ −105.26 from a start at z 0. At a full bar: the movement stops, and the
// first time the hub raises GameWin, then BonusCarManager::GameWin and the bonus win screen
// (ManagerJX::WinAfterBonusLevel).

#include "engine/Component.h"
#include "game/core/Singleton.h"

namespace engine::ui {
class Image;
}

namespace game {

class GameManager;

class BonusCarMovementController : public Singleton<BonusCarMovementController> {
  ENGINE_COMPONENT(BonusCarMovementController)
 public:
  /// Road speed before the 0.6 factor, units per second toward −z.
  static constexpr float kSpeed = 6;
  static constexpr float kFactor = 0.6f;
  /// Bar fill per unit of travel toward −z.
  static constexpr float kFillPerUnit = 0.0095f;

  engine::Ref<engine::ui::Image> barFill;  ///< designer-set: the distance bar's fill
  bool isMovementStart = false;
  bool isWin = false;
  engine::Ref<GameManager> gameManager;

  bool IsMovementStart() const { return isMovementStart; }
  void SetMovementStart(bool on) { isMovementStart = on; }
  /// The bar's fill for a road at depth z.
  static float FillAt(float z);

  void Fields(engine::FieldVisitor& v) override;
  void Start() override;
  void Update() override;
};

}  // namespace game
