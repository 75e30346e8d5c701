/*
 * Moves a content rectangle by the pointer's drag and then pulls it back until it covers the
 * viewport. OnDrag feeds ScrollBy, which ends in ClampContent; both work in screen pixels through
 * the content's transform.
 */
#include "engine/ui/ScrollRect.h"

#include "engine/Object.h"

namespace engine::ui {

namespace {

// Pixels to move the content on one axis so that it covers the view: 0 when it already does.
float Offset(float viewMin, float viewMax, float contentMin, float contentMax, float pivot) {
  const float excess = (viewMax - viewMin) - (contentMax - contentMin);
  // View 0..100, content 0..60, pivot 1: the span widens to -40..60, so the result is 40 and the
  // content ends at 40..100, against the upper edge.
  if (excess > 0) {
    // Smaller than the view: the pivot's share of the gap goes below, the rest above.
    contentMin -= excess * pivot;
    contentMax += excess * (1 - pivot);
  }
  // Content at least as long as the view can leave a gap at one end only, so one correction is
  // enough.
  if (contentMin > viewMin) return viewMin - contentMin;
  if (contentMax < viewMax) return viewMax - contentMax;
  return 0;
}

}  // namespace

void ScrollRect::Fields(FieldVisitor& v) {
  v.Field("content", content_);
  v.Field("viewport", viewport_);
  v.Field("horizontal", horizontal_);
  v.Field("vertical", vertical_);
}

void ScrollRect::Awake() {
  if (!GetObject().GetComponent<RectTransform>()) GetObject().AddComponent<RectTransform>();
}

RectTransform* ScrollRect::Viewport() const {
  if (RectTransform* v = viewport_.Get()) return v;
  return GetObject().GetComponent<RectTransform>();
}

void ScrollRect::ScrollBy(Vec2 screenDelta) {
  RectTransform* content = content_.Get();
  if (!content) return;
  Vec2 d{horizontal_ ? screenDelta.x : 0, vertical_ ? screenDelta.y : 0};
  if (d.x != 0 || d.y != 0) {
    // The delta is in pixels, so it is added to the scene position, not the local one that the
    // canvas scales. The ScreenRect call in ClampContent syncs the layout before measuring.
    Vec3 p = content->GetTransform().Position();
    content->GetTransform().SetPosition({p.x + d.x, p.y + d.y, p.z});
  }
  // Runs even for a zero delta, so content that was resized is still brought back.
  ClampContent();
}

void ScrollRect::ClampContent() {
  RectTransform* content = content_.Get();
  RectTransform* view = Viewport();
  if (!content || !view || content == view) return;
  const Rect v = view->ScreenRect();
  const Rect c = content->ScreenRect();
  const Vec2 pivot = content->Pivot();
  const float dx = horizontal_ ? Offset(v.x, v.x + v.width, c.x, c.x + c.width, pivot.x) : 0;
  const float dy = vertical_ ? Offset(v.y, v.y + v.height, c.y, c.y + c.height, pivot.y) : 0;
  if (dx == 0 && dy == 0) return;
  Vec3 p = content->GetTransform().Position();
  content->GetTransform().SetPosition({p.x + dx, p.y + dy, p.z});
}

void ScrollRect::OnBeginDrag(const PointerEventData&) {}

void ScrollRect::OnDrag(const PointerEventData& event) {
  if (IsActiveAndEnabled()) ScrollBy(event.delta);
}

void ScrollRect::OnEndDrag(const PointerEventData&) {}

}  // namespace engine::ui
