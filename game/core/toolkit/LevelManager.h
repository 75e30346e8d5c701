#pragma once
// The toolkit's level loader: a level is a LevelScriptable asset at "Levels/Level<n>", n the
// "Level" preference (PrefsLevelManager), whose prefab is copied into the scene.

#include <memory>

#include "engine/Object.h"
#include "game/core/toolkit/LevelScriptable.h"

namespace engine {
class Engine;
}

namespace game::toolkit {

class LevelManager : public engine::Asset {
  ENGINE_ASSET(LevelManager)

 public:
  /// The level object InitializeLevel made last.
  engine::Ref<engine::Object> activeLevel;
  /// The level asset SetLevel loaded last.
  std::shared_ptr<LevelScriptable> level;

  /// The level asset for the "Level" preference. When it cannot be loaded the preference is
  /// reset to 1 and level 1 is loaded; null (logged) when that fails too.
  std::shared_ptr<LevelScriptable> GetLevel(engine::Engine& engine);
  /// Copies `level`'s prefab into the active scene as `activeLevel`. Without an asset or a
  /// prefab the preference is reset to 1 instead (logged) and `activeLevel` is left alone.
  void InitializeLevel(engine::Engine& engine);
  /// GetLevel into `level`, then InitializeLevel.
  void SetLevel(engine::Engine& engine);
  /// Destroys (at the end of the frame) every active object that carries a LevelController.
  void Initialize(engine::Engine& engine);

  void Fields(engine::FieldVisitor& v) override {
    v.Field("activeLevel", activeLevel);
    v.Field("level", level);
  }
};

}  // namespace game::toolkit
