#pragma once
// What the two arms share. The two arm classes are twins: one implementation, a table of
// differences. This holds the state and operations the level's road uses today; the arms'
// own behaviour (targeting, strikes, holds) arrives with them.

#include "engine/Component.h"
#include "engine/Object.h"

namespace game {

class ArmControllerNew : public engine::Component {
 public:
  int handType = 0;          ///< HandType of the hand this arm carries
  bool isHold = false;       ///< the hand holds a robot
  bool isHitDead = false;    ///< the last strike killed its robot
  bool isSetUp = false;      ///< the set-up ran for the current hand
  /// The robot part the arm turns to; empty for none.
  engine::Ref<engine::Object> hitTransform;

  bool IsHold() const { return isHold; }

  /// Release step, run on every pointer release and at a wave's end.
  void ExecuteMouseUp();
  /// The golden look on the hand model `model`.
  void MakeHandUpgrade(engine::Object* model);

  void Fields(engine::FieldVisitor& v) override;

 protected:
  /// Takes the hand from the record (right or left id).
  void SetUpArm(bool isRight);
};

}  // namespace game
