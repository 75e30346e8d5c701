#pragma once
// What an interface pointer handler is told about the pointer. Positions are screen pixels,
// bottom-left origin.

#include "engine/Math.h"
#include "engine/Ref.h"

namespace engine {
class Object;
}

namespace engine::ui {

struct PointerEventData {
  /// Where the pointer is now.
  Vec2 position;
  /// Where the press began.
  Vec2 pressPosition;
  /// Movement since the last frame.
  Vec2 delta;
  /// The object under the pointer whose graphic was hit (null when none).
  Ref<Object> hitObject;
  /// The object that took the press (its press or click handler); empty once a drag took over.
  Ref<Object> pointerPress;
  /// A drag has begun for this press.
  bool dragging = false;
  /// A release over pointerPress still clicks (false once a drag has begun).
  bool eligibleForClick = false;
};

}  // namespace engine::ui
