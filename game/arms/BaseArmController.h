#pragma once
// The player base: where reach is measured from; it puts the hands under their grandparents
// when the level starts and shows the kill-combo texts.

#include "engine/Object.h"
#include "game/core/Singleton.h"

namespace game {

class ObjectManagerNew;
class RightArmControllerNew;
class LeftArmControllerNew;

class BaseArmController : public Singleton<BaseArmController> {
  ENGINE_COMPONENT(BaseArmController)
 public:
  engine::Ref<ObjectManagerNew> objectManager;
  engine::Ref<RightArmControllerNew> rightArmControllerNew;
  engine::Ref<LeftArmControllerNew> leftArmControllerNew;
  /// The holder of the kill texts (at least seven children).
  engine::Ref<engine::Object> hitTextController;
  int hitTextIndex = 5;   ///< the child shown last
  int comboCount = 0;     ///< kills counted for the texts this level
  /// Seconds since the last kill text. Nothing reads it back: every kill shows its text and
  /// the combo runs on through the level.
  float hitTextTimer = 0;

  /// A robot died: the previous kill text hides and the next one by the combo shows (first a
  /// random one of children 4 to 6, then 0, 1, 2, and 3 from the fifth kill on).
  void HitTextControl();

  void Fields(engine::FieldVisitor& v) override;
  void Start() override;
  void Update() override;
};

}  // namespace game
