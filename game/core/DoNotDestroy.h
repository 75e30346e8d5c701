#pragma once
// Marks its object's root to survive scene loads.

#include "engine/Component.h"

namespace game {

class DoNotDestroy : public engine::Component {
  ENGINE_COMPONENT(DoNotDestroy)
 public:
  void Awake() override { GetObject().SetKeepAlive(true); }
};

}  // namespace game
