#pragma once
// On the right hand's collider: robot parts and props tell which hand touched them by it.

#include "engine/Component.h"

namespace game {

class RightHandControllerNew : public engine::Component {
  ENGINE_COMPONENT(RightHandControllerNew)
};

}  // namespace game
