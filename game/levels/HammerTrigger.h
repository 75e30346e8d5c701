#pragma once
// Marks the hammer's striking trigger: a robot's body part entering it takes the hammer's
// blow; the body part makes the test.

#include "engine/Component.h"

namespace game {

class HammerTrigger : public engine::Component {
  ENGINE_COMPONENT(HammerTrigger)
};

}  // namespace game
