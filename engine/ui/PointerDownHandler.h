#pragma once
// A component that wants the raw press on its rectangle (a tap area) derives from this too:
//
//   class StarterEvent : public engine::Component, public engine::ui::PointerDownHandler {
//     void OnPointerDown(const engine::ui::PointerEventData&) override { ... }
//   };
//
// On a press the event system walks from the hit graphic's object up its parents; the first
// object with an active and enabled PointerDownHandler takes the press, and each such handler
// on it is called. That object then receives the release (PointerUpHandler).

#include "engine/ui/PointerEventData.h"

namespace engine::ui {

class PointerDownHandler {
 public:
  virtual ~PointerDownHandler() = default;
  virtual void OnPointerDown(const PointerEventData& event) = 0;
};

}  // namespace engine::ui
