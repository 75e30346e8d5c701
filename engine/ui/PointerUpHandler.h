#pragma once
// A component told when a press it took ends derives from this too. The call goes to the
// object that took the press (see PointerDownHandler), wherever the pointer is released, and
// also when a drag takes the press over.

#include "engine/ui/PointerEventData.h"

namespace engine::ui {

class PointerUpHandler {
 public:
  virtual ~PointerUpHandler() = default;
  virtual void OnPointerUp(const PointerEventData& event) = 0;
};

}  // namespace engine::ui
