#pragma once
// The left arm.

#include "game/arms/ArmControllerNew.h"

namespace game {

class LeftArmControllerNew : public ArmControllerNew {
  ENGINE_COMPONENT(LeftArmControllerNew)
 public:
  /// Takes the left hand from the record; nothing when the arm is switched off.
  void SetUpLeftArm() { SetUpArm(false); }
};

}  // namespace game
