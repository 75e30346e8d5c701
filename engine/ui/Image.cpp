/*
 * Keeps an image's settings within range on both ways in, the field visitor and the fill setters.
 */
#include "engine/ui/Image.h"

#include <cmath>

#include "engine/Object.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

namespace {

float CleanFill(float a) { return std::isnan(a) ? 0.0f : math::Clamp01(a); }

int InRange(int v, int last) { return (v < 0 || v > last) ? 0 : v; }

}  // namespace

void Image::Fields(FieldVisitor& v) {
  v.Field("sprite", sprite_);
  // The checks below run after every visit, whether it read or wrote; values already in range pass
  // unchanged.
  GraphicFields(v);
  v.Field("type", type_);
  v.Field("fillMethod", fillMethod_);
  v.Field("fillOrigin", fillOrigin_);
  v.Field("fillAmount", fillAmount_);
  v.Field("fillClockwise", fillClockwise_);
  v.Field("preserveAspect", preserveAspect_);
  // Values from files are held to what the drawing side can index.
  type_ = InRange(type_, 3);
  fillMethod_ = InRange(fillMethod_, 4);
  SetFillOrigin(fillOrigin_);
  fillAmount_ = CleanFill(fillAmount_);
}

void Image::SetFillOrigin(int origin) { fillOrigin_ = (origin < 0 || origin > 3) ? 0 : origin; }

void Image::SetFillAmount(float amount) { fillAmount_ = CleanFill(amount); }

void Image::SetNativeSize() {
  RectTransform* rt = GetRectTransform();
  if (!sprite_ || !rt) return;
  // Equal anchors cancel the parent's share of the size. With anchors 0 to 1 in a 1080 wide
  // parent, a 200 wide sprite would come out 1280.
  rt->SetAnchorMax(rt->AnchorMin());
  rt->SetSizeDelta(sprite_->NativeSize());
}

}  // namespace engine::ui
