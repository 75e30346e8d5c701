#pragma once
// Easing curves: progress in [0, 1] mapped to eased progress. Every curve gives exactly 0 at 0
// and exactly 1 at 1, so a tween always lands on its end value; Back and Elastic leave [0, 1]
// on the way.

namespace engine {

/// Designer data stores eases as their integer values: append new curves, never reorder.
enum class Ease {
  Linear,
  InSine,
  OutSine,
  InOutSine,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InQuart,
  OutQuart,
  InOutQuart,
  InQuint,
  OutQuint,
  InOutQuint,
  InExpo,
  OutExpo,
  InOutExpo,
  InCirc,
  OutCirc,
  InOutCirc,
  InBack,
  OutBack,
  InOutBack,
  InElastic,
  OutElastic,
  InOutElastic,
  InBounce,
  OutBounce,
  InOutBounce,
  /// A single flash: the quadratic curves under the names designers know.
  InFlash,
  OutFlash,
  InOutFlash,
  /// 3t² − 2t³: slow at both ends.
  SmoothStep,
};

/// The ease every tween starts with (sequences run their timeline linearly).
inline constexpr Ease kDefaultEase = Ease::OutQuad;

/// Eased progress for `t`; `t` is clamped to [0, 1] first. Unknown values ease linearly.
float EaseValue(Ease ease, float t);

}  // namespace engine
