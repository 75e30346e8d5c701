#include "engine/ui/CanvasScaler.h"

#include <cmath>

#include "engine/Object.h"
#include "engine/ui/Canvas.h"

namespace engine::ui {

void CanvasScaler::Fields(FieldVisitor& v) {
  v.Field("uiScaleMode", uiScaleMode_);
  v.Field("scaleFactor", scaleFactor);
  v.Field("referenceResolution", referenceResolution);
  v.Field("matchWidthOrHeight", matchWidthOrHeight);
}

void CanvasScaler::OnEnable() {
  if (auto* canvas = GetObject().GetComponent<Canvas>()) canvas->Apply();
}

ScaleMode CanvasScaler::UiScaleMode() const {
  const bool constant = uiScaleMode_ == static_cast<int>(ScaleMode::ConstantPixelSize);
  return constant ? ScaleMode::ConstantPixelSize : ScaleMode::ScaleWithScreenSize;
}

float CanvasScaler::ScaleFactorFor(Vec2 screen) const {
  float f = 1;
  if (UiScaleMode() == ScaleMode::ConstantPixelSize) {
    f = scaleFactor;
  } else if (referenceResolution.x > 0 && referenceResolution.y > 0 && screen.x > 0 && screen.y > 0) {
    // Interpolating the logarithms keeps the result between the two ratios for any aspect.
    const float lw = std::log2(screen.x / referenceResolution.x);
    const float lh = std::log2(screen.y / referenceResolution.y);
    f = std::exp2(math::LerpUnclamped(lw, lh, math::Clamp01(matchWidthOrHeight)));
  }
  // A zero or broken factor would collapse every element and divide by zero in the layout.
  return (std::isfinite(f) && f > 1e-6f) ? f : 1.0f;
}

}  // namespace engine::ui
