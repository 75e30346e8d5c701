#pragma once
// A level as the toolkit's level manager knows it: the prefab that holds the level.

#include "engine/Object.h"
#include "game/core/toolkit/ScriptableManager.h"

namespace game::toolkit {

class LevelScriptable : public ScriptableManager {
  ENGINE_ASSET(LevelScriptable)

 public:
  /// The level's prefab template (`{"resource": ...}`).
  engine::Ref<engine::Object> levelPrefab;

  void Fields(engine::FieldVisitor& v) override { v.Field("levelPrefab", levelPrefab); }
};

}  // namespace game::toolkit
