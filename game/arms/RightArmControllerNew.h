#pragma once
// The right arm.

#include "game/arms/ArmControllerNew.h"

namespace game {

class RightArmControllerNew : public ArmControllerNew {
  ENGINE_COMPONENT(RightArmControllerNew)
 public:
  /// Takes the right hand from the record; nothing when the arm is switched off.
  void SetUpRightArm() { SetUpArm(true); }
};

}  // namespace game
