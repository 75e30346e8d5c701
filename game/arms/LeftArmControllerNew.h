#pragma once
// The left arm: acts on turn 1 (the first turn of a level), uses the `left…` registry entries
// and the record's `leftHandId`.

#include "game/arms/ArmControllerNew.h"

namespace game {

class LeftArmControllerNew : public ArmControllerNew {
  ENGINE_COMPONENT(LeftArmControllerNew)
 public:
  LeftArmControllerNew() : ArmControllerNew(kLeftArmSide) {}
  /// Takes the left hand from the record; nothing when the arm is switched off.
  void SetUpLeftArm() { SetUpArm(false); }
};

}  // namespace game
