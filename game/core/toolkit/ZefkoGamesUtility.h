#pragma once
// The studio's per-install user id for analytics.

#include <string>

namespace engine {
class Engine;
}

namespace game::toolkit {

struct ZefkoGamesUtility {
  static constexpr const char* kUserIdKey = "ZEFKO_USER_ID";

  /// The id stored under "ZEFKO_USER_ID". The first call of an install (or one that finds the
  /// key empty) makes a new random id, 32 lower-case hexadecimal digits with no separators,
  /// stores it and saves the preference store at once, so later calls and later runs over the
  /// same data folder give the same text.
  ///
  /// The bits come from the operating system's random device, never from the engine's random
  /// source: that one is seeded (1 unless told otherwise) so that play repeats exactly, and
  /// would give every player the same id.
  static std::string GetUserId(engine::Engine& engine);
};

}  // namespace game::toolkit
