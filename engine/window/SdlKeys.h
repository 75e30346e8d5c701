#pragma once
// The window system's key codes → the engine's keys.

#include <cstdint>
#include <optional>

#include "engine/input/Key.h"

namespace engine {

class SdlKeys {
 public:
  /// The engine key for an SDL key code (SDL_Keycode), empty for keys the engine ignores.
  static std::optional<Key> FromKeycode(int32_t keycode);
};

}  // namespace engine
