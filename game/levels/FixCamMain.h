#pragma once
// Fits the main camera's view to the screen when it starts: narrow screens see the same
// width of the level as the 9:16 design, wide ones a little more.
//
// With a = screen width / height, b is read from a table of aspect thresholds (TableValue)
// and the main camera's vertical field of view is multiplied by b / a.

#include "engine/Component.h"

namespace game {

class FixCamMain : public engine::Component {
  ENGINE_COMPONENT(FixCamMain)

 public:
  /// b for an aspect a: the first row that holds, top to bottom: a ≥ 0.8 → 0.85, ≥ 0.77 →
  /// 0.83, ≥ 0.75 → 0.82, ≥ 0.73 → 0.78, ≥ 0.7 → 0.75, ≥ 0.68 → 0.73, ≥ 0.65 → 0.7,
  /// ≥ 0.63 → 0.67, ≥ 0.6 → 0.65, ≥ 0.58 → 0.63, ≥ 0.55 → 0.6, ≥ 0.5 → 0.53, ≥ 0.45 → 0.5,
  /// otherwise 0.48.
  static float TableValue(float aspect);

  void Start() override;
};

}  // namespace game
