#pragma once
// On the left hand's collider: robot parts and props tell which hand touched them by it.

#include "engine/Component.h"

namespace game {

class LeftHandControllerNew : public engine::Component {
  ENGINE_COMPONENT(LeftHandControllerNew)
};

}  // namespace game
