#pragma once
// An older laser contact slot, kept so templates that still carry it load; it does nothing.

#include "engine/Component.h"

namespace game {

class LaserCollider : public engine::Component {
  ENGINE_COMPONENT(LaserCollider)
};

}  // namespace game
