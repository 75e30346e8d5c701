#pragma once
// A scroll view: dragging anywhere over its graphics (or its content's) moves `content` on the
// enabled axes, held so that the content always covers the viewport (content smaller than the
// viewport stays pinned by its pivot). No inertia, no elasticity. The viewport is `viewport`
// when set, else this object's own rectangle. Switching `vertical` off mid-drag stops the
// vertical part at once.

#include "engine/Component.h"
#include "engine/ui/DragHandler.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

class ScrollRect : public Component, public DragHandler {
  ENGINE_COMPONENT(ScrollRect)

 public:
  void Fields(FieldVisitor& v) override;
  void Awake() override;

  RectTransform* Content() const { return content_.Get(); }
  void SetContent(RectTransform* content) { content_ = content; }
  RectTransform* Viewport() const;
  void SetViewport(RectTransform* viewport) { viewport_ = viewport; }
  bool Horizontal() const { return horizontal_; }
  void SetHorizontal(bool on) { horizontal_ = on; }
  bool Vertical() const { return vertical_; }
  void SetVertical(bool on) { vertical_ = on; }

  /// Moves the content by `screenDelta` pixels on the enabled axes, then holds it in range.
  void ScrollBy(Vec2 screenDelta);
  /// Brings the content back in range (after code moved it or the layout changed).
  void ClampContent();

  void OnBeginDrag(const PointerEventData& event) override;
  void OnDrag(const PointerEventData& event) override;
  void OnEndDrag(const PointerEventData& event) override;

 private:
  Ref<RectTransform> content_;
  Ref<RectTransform> viewport_;
  bool horizontal_ = true;
  bool vertical_ = true;
};

}  // namespace engine::ui
