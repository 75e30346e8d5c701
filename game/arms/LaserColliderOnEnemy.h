#pragma once
// An older laser contact slot on robots, kept so templates that still carry it load; it does nothing.

#include "engine/Component.h"

namespace game {

class LaserColliderOnEnemy : public engine::Component {
  ENGINE_COMPONENT(LaserColliderOnEnemy)
};

}  // namespace game
