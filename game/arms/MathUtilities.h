#pragma once
// Easing helpers for motion.

#include <algorithm>
#include <cmath>
#include <numbers>

namespace game {

struct MathUtilities {
  /// Eases in from `start` to `end`: t = 1 − cos(value × π / 2), clamped to [0, 1].
  static float Coserp(float start, float end, float value) {
    const float t = std::clamp(1.0f - std::cos(value * std::numbers::pi_v<float> * 0.5f), 0.0f, 1.0f);
    return start + (end - start) * t;
  }
  /// Eases out: t = sin(value × π / 2), clamped to [0, 1].
  static float Sinerp(float start, float end, float value) {
    const float t = std::clamp(std::sin(value * std::numbers::pi_v<float> * 0.5f), 0.0f, 1.0f);
    return start + (end - start) * t;
  }
};

}  // namespace game
