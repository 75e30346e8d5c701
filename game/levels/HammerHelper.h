#pragma once
// Marks the trigger that starts its hammer prop (child 1 of the marker's parent) when a robot's
// body part enters it; the body part makes the test.

#include "engine/Component.h"

namespace game {

class HammerHelper : public engine::Component {
  ENGINE_COMPONENT(HammerHelper)
};

}  // namespace game
