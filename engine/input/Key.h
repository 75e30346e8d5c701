#pragma once
// Keyboard keys the game and its development aids read, and their names in input scripts.

#include <optional>
#include <string_view>

namespace engine {

enum class Key {
  None = 0,
  A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
  Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
  Space, Escape, Return, Backspace, Tab,
  LeftShift, RightShift, LeftControl, RightControl, LeftAlt, RightAlt,
  UpArrow, DownArrow, LeftArrow, RightArrow,
  F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
  Count
};

/// The key for a script name, case-insensitive: "a" … "z", "0" … "9", "space", "escape"
/// (also "esc", "back"), "return" ("enter"), "backspace", "tab", "left-shift" ("shift"),
/// "right-shift", "left-control" ("ctrl"), "right-control", "left-alt" ("alt"), "right-alt",
/// "up", "down", "left", "right", "f1" … "f12". Empty for anything else.
std::optional<Key> KeyFromName(std::string_view name);
/// The canonical script name ("escape", "v", "left-shift"); "none" for Key::None.
std::string_view KeyName(Key key);

}  // namespace engine
