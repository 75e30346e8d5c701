#pragma once
// An older drag helper: from a press to its release, its object sits on the finger, at a
// fixed depth in front of the main camera.

#include "engine/Component.h"

namespace game {

class Dragging : public engine::Component {
  ENGINE_COMPONENT(Dragging)
 public:
  /// Distance from the main camera at which the object follows the finger.
  static constexpr float kDepth = 8;

  bool isDragging = false;  ///< a press is held

  void Update() override;
};

}  // namespace game
