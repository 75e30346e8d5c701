#pragma once
// A component that follows drags (scroll views) derives from this as well. Once the pointer
// has moved the event system's drag threshold from where the press began, the nearest
// DragHandler at or above the pressed graphic gets OnBeginDrag, then OnDrag each frame the
// pointer moves, then OnEndDrag at the release. A drag cancels the click of the press (the
// pressed handler gets OnPointerUp at once), so scrolling a list never presses its buttons.

#include "engine/ui/PointerEventData.h"

namespace engine::ui {

class DragHandler {
 public:
  virtual ~DragHandler() = default;
  virtual void OnBeginDrag(const PointerEventData& event) = 0;
  virtual void OnDrag(const PointerEventData& event) = 0;
  virtual void OnEndDrag(const PointerEventData& event) = 0;
};

}  // namespace engine::ui
