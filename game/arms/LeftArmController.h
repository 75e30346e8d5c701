#pragma once
// An older left arm's slot, kept so scenes that still carry it load; it does nothing.

#include "engine/Component.h"

namespace game {

class LeftArmController : public engine::Component {
  ENGINE_COMPONENT(LeftArmController)
};

}  // namespace game
