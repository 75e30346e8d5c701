#pragma once
// Lets the pointer reach the graphics of the canvas on the same object. A canvas without an
// enabled raycaster takes no pointer input: its graphics are drawn, never hit. Destroying it
// at run time (cards that drop their own canvas) is the intended way to switch it off.

#include "engine/Component.h"

namespace engine::ui {

class GraphicRaycaster : public Component {
  ENGINE_COMPONENT(GraphicRaycaster)

 public:
  void Awake() override;
};

}  // namespace engine::ui
