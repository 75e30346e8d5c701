#pragma once
// A confetti launcher: child 0 and child 1 are the left and right launcher rows; when the
// object starts, child j of each row is switched on j × 0.3 s later (real time), both sides
// in step.

#include "engine/Component.h"
#include "engine/Object.h"

namespace game {

class ConfettiController : public engine::Component {
  ENGINE_COMPONENT(ConfettiController)
 public:
  static constexpr float kInterval = 0.3f;
  engine::Ref<engine::Object> leftConfettiParent, rightConfettiParent;  ///< taken at start

  void Start() override;
};

}  // namespace game
