#pragma once
// How a root canvas maps canvas units to screen pixels. Put it on the root canvas's object;
// on any other canvas it has no effect.
//
// ScaleWithScreenSize (the default): the interface is designed on `referenceResolution` and
// scaled by 2^lerp(log2(screen.w / ref.w), log2(screen.h / ref.h), matchWidthOrHeight), so a
// 540 × 960 window shows the 1080 × 1920 design at half size. ConstantPixelSize: one canvas
// unit is `scaleFactor` pixels whatever the screen.

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine::ui {

enum class ScaleMode { ConstantPixelSize = 0, ScaleWithScreenSize = 1 };

class CanvasScaler : public Component {
  ENGINE_COMPONENT(CanvasScaler)

 public:
  void Fields(FieldVisitor& v) override;
  /// Re-places the canvas at once (a scaler added after its canvas counts from this frame).
  void OnEnable() override;

  /// Screen pixels per canvas unit for a screen of `screen` pixels; always finite and > 0.
  float ScaleFactorFor(Vec2 screen) const;
  /// Any value but ConstantPixelSize reads as ScaleWithScreenSize.
  ScaleMode UiScaleMode() const;
  void SetUiScaleMode(ScaleMode m) { uiScaleMode_ = static_cast<int>(m); }

  float scaleFactor = 1;                     // pixels per canvas unit (ConstantPixelSize)
  Vec2 referenceResolution{1080, 1920};      // canvas units the design was made on
  float matchWidthOrHeight = 0.5f;           // 0 follows the width, 1 the height

 private:
  // Enumerations are kept as their integers: a visitor that keeps a field's address (the
  // copier) must see the member itself, not a converted temporary.
  int uiScaleMode_ = static_cast<int>(ScaleMode::ScaleWithScreenSize);
};

}  // namespace engine::ui
