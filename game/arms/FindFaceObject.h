#pragma once
// An older face finder, kept so templates that still carry it load; it does nothing.

#include "engine/Component.h"

namespace game {

class FindFaceObject : public engine::Component {
  ENGINE_COMPONENT(FindFaceObject)
};

}  // namespace game
