#pragma once
// Fits its own camera's view to the screen when it starts: the vertical field of view is
// multiplied by 0.5625 / (screen width / height), so a 9:16 screen keeps the designed view
// and others see the same width.

#include "engine/Component.h"

namespace game {

class FixCamPerspective : public engine::Component {
  ENGINE_COMPONENT(FixCamPerspective)

 public:
  /// The aspect the views were designed for (9:16 portrait).
  static constexpr float kDesignAspect = 0.5625f;

  void Start() override;
};

}  // namespace game
