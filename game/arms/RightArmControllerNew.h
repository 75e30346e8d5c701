#pragma once
// The right arm: acts on turn 0, uses the `right…` registry entries and the record's
// `rightHandId`, and carries the drag object.

#include "game/arms/ArmControllerNew.h"

namespace game {

class RightArmControllerNew : public ArmControllerNew {
  ENGINE_COMPONENT(RightArmControllerNew)
 public:
  RightArmControllerNew() : ArmControllerNew(kRightArmSide) {}
  /// Takes the right hand from the record; nothing when the arm is switched off.
  void SetUpRightArm() { SetUpArm(true); }
};

}  // namespace game
