#pragma once
// A development aid: while K is held, this object's body is lifted at 5 m/s.

#include "engine/Component.h"

namespace game {

class TestPuppet : public engine::Component {
  ENGINE_COMPONENT(TestPuppet)
 public:
  void FixedUpdate() override;
};

}  // namespace game
