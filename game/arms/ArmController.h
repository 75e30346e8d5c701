#pragma once
// An older arm's slot, kept so scenes that still carry it load; it does nothing.

#include "engine/Component.h"

namespace game {

class ArmController : public engine::Component {
  ENGINE_COMPONENT(ArmController)
};

}  // namespace game
