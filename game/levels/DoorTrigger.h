#pragma once
// Marks a trigger collider whose touch on a door prop counts as a hit by one arm: the left when
// `isLeftTrigger` is set, else the right.

#include "engine/Component.h"

namespace game {

class DoorTrigger : public engine::Component {
  ENGINE_COMPONENT(DoorTrigger)
 public:
  bool isLeftTrigger = false;
  bool IsLeftTrigger() const { return isLeftTrigger; }
  void SetIsLeftTrigger(bool on) { isLeftTrigger = on; }
  void Fields(engine::FieldVisitor& v) override { v.Field("isLeftTrigger", isLeftTrigger); }
};

}  // namespace game
