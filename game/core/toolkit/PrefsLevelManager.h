#pragma once
// The toolkit's level number, kept in the preference "Level" (an int; 1 when absent). Changes
// stay in the engine's preference store until it is next saved.

namespace engine {
class Engine;
}

namespace game::toolkit {

struct PrefsLevelManager {
  static constexpr const char* kLevelKey = "Level";

  static int GetLevel(engine::Engine& engine);
  static void SetLevel(engine::Engine& engine, int value);
  /// Back to 1.
  static void ResetLevel(engine::Engine& engine);
  /// One more.
  static void LevelNext(engine::Engine& engine);
  /// One less (nothing stops it below 1).
  static void PreviousLevel(engine::Engine& engine);
};

}  // namespace game::toolkit
