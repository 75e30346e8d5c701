#pragma once
// The arms' turns. Only the arm whose turn it is reads a new press; a press that the camera
// ray finds on a robot part or a prop, made while an arm is near rest, passes the turn to the
// other arm at its release. The left arm has the first turn.

#include "engine/Component.h"
#include "engine/Object.h"

namespace game {

class ArmOrderController : public engine::Component {
  ENGINE_COMPONENT(ArmOrderController)
 public:
  /// An arm counts as near rest below this local z.
  static constexpr float kNearRestZ = 0.5f;

  int orderIndex = 1;  ///< 1: the left arm's turn; 0: the right arm's
  bool isHitEnemy = false;  ///< the last press near rest was on a robot part or a prop
  engine::Ref<engine::Object> rightArm, leftArm;

  void Fields(engine::FieldVisitor& v) override { v.Field("orderIndex", orderIndex); }
  /// After the arms, so that the turn an arm reads in a frame is the one it had at the press.
  int ExecutionOrder() const override { return -190; }
  void Start() override;
  /// Runs whether or not the level runs.
  void Update() override;

 private:
  bool EitherArmNearRest() const;
};

}  // namespace game
