#pragma once
// An older hand's slot, kept so scenes that still carry it load; it does nothing.

#include "engine/Component.h"

namespace game {

class HandController : public engine::Component {
  ENGINE_COMPONENT(HandController)
};

}  // namespace game
