/*
 * Reads and writes the level number in the engine's preferences; each change goes through
 * SetLevel, which does no range check.
 */
#include "game/core/toolkit/PrefsLevelManager.h"

#include "engine/Engine.h"
#include "engine/storage/Preferences.h"

namespace game::toolkit {

int PrefsLevelManager::GetLevel(engine::Engine& engine) {
  return engine.Service<engine::Preferences>().GetInt(kLevelKey, 1);
}

void PrefsLevelManager::SetLevel(engine::Engine& engine, int value) {
  engine.Service<engine::Preferences>().SetInt(kLevelKey, value);
}

void PrefsLevelManager::ResetLevel(engine::Engine& engine) { SetLevel(engine, 1); }

// With no stored level this writes 2, because GetLevel answers 1 for an absent preference.
void PrefsLevelManager::LevelNext(engine::Engine& engine) { SetLevel(engine, GetLevel(engine) + 1); }

void PrefsLevelManager::PreviousLevel(engine::Engine& engine) { SetLevel(engine, GetLevel(engine) - 1); }

}  // namespace game::toolkit
