#pragma once
// Marks a world map's parent of walk points; it has no behaviour.

#include "engine/Component.h"

namespace game {

class PointParentControllerMap : public engine::Component {
  ENGINE_COMPONENT(PointParentControllerMap)
};

}  // namespace game
