#pragma once
// One raw input happening, as a window backend or an input script reports it.

#include "engine/Math.h"
#include "engine/input/Key.h"

namespace engine {

enum class InputEventType { PointerDown = 0, PointerUp = 1, PointerMove = 2, KeyDown = 3, KeyUp = 4 };

struct InputEvent {
  InputEventType type = InputEventType::PointerMove;
  /// Pointer events: 0 the primary button (the finger), 1 the secondary, 2 the middle one.
  int button = 0;
  /// Screen pixels, bottom-left origin. Pointer presses and releases carry one only when
  /// `hasPosition` (otherwise the pointer stays where it is).
  Vec2 position;
  bool hasPosition = true;
  /// Key events.
  Key key = Key::None;

  static InputEvent Press(Vec2 at, int button = 0) { return {InputEventType::PointerDown, button, at, true, Key::None}; }
  static InputEvent Release(Vec2 at, int button = 0) { return {InputEventType::PointerUp, button, at, true, Key::None}; }
  /// A release where the pointer is.
  static InputEvent Release(int button = 0) { return {InputEventType::PointerUp, button, {}, false, Key::None}; }
  static InputEvent Move(Vec2 to) { return {InputEventType::PointerMove, 0, to, true, Key::None}; }
  static InputEvent KeyPress(Key k) { return {InputEventType::KeyDown, 0, {}, false, k}; }
  static InputEvent KeyRelease(Key k) { return {InputEventType::KeyUp, 0, {}, false, k}; }
};

}  // namespace engine
