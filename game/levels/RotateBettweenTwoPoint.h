#pragma once
// Kept on some templates' objects; it has no state and does nothing.

#include "engine/Component.h"

namespace game {

class RotateBettweenTwoPoint : public engine::Component {
  ENGINE_COMPONENT(RotateBettweenTwoPoint)
};

}  // namespace game
