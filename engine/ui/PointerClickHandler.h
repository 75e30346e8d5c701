#pragma once
// A component that is clicked (buttons) derives from this too. A click is a press and a
// release whose nearest click handler (walking up from the hit graphic's object) is the same
// object both times, with no drag in between; each active and enabled handler on that object
// is called at the release.

#include "engine/ui/PointerEventData.h"

namespace engine::ui {

class PointerClickHandler {
 public:
  virtual ~PointerClickHandler() = default;
  virtual void OnPointerClick(const PointerEventData& event) = 0;
};

}  // namespace engine::ui
