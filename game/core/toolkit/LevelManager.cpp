/*
 * Turns the stored level number into a level object in the scene. SetLevel loads the asset for
 * that number, or level 1 in its place, then instantiates the asset's prefab. A failure at either
 * step puts the stored number back to 1, so the next SetLevel begins there. SetLevel does not
 * clear the previous level; that is Initialize, which the caller runs itself.
 */
#include "game/core/toolkit/LevelManager.h"

#include <string>

#include "engine/Engine.h"
#include "engine/content/Resources.h"
#include "game/core/toolkit/LevelController.h"
#include "game/core/toolkit/PrefsLevelManager.h"
#include "game/core/toolkit/ZefkoStatics.h"

namespace game::toolkit {

namespace {
std::shared_ptr<LevelScriptable> LoadLevel(engine::Engine& engine, int number) {
  return engine.Service<engine::Resources>().LoadAsset<LevelScriptable>(ZefkoStatics::LEVELS_PATH +
                                                                        std::to_string(number));
}
}  // namespace

std::shared_ptr<LevelScriptable> LevelManager::GetLevel(engine::Engine& engine) {
  const int number = PrefsLevelManager::GetLevel(engine);
  if (auto found = LoadLevel(engine, number)) return found;
  // Past the last level (or a damaged one): start over from the first.
  PrefsLevelManager::ResetLevel(engine);
  // With number 1 the load above has just failed, so it is not tried again.
  auto first = number == 1 ? nullptr : LoadLevel(engine, 1);
  if (!first) engine.Log().Error("LevelManager: level 1 cannot be loaded either; there is no level to play");
  return first;
}

void LevelManager::InitializeLevel(engine::Engine& engine) {
  engine::Object* prefab = level ? level->levelPrefab.Get() : nullptr;
  engine::Object* made = prefab ? engine.Service<engine::Resources>().Instantiate(prefab) : nullptr;
  if (!made) {
    engine.Log().Error(std::string("LevelManager: ") + (level ? "the level asset has no prefab" : "no level asset") +
                       "; the level preference goes back to 1");
    PrefsLevelManager::ResetLevel(engine);
    return;
  }
  activeLevel = made;
}

void LevelManager::SetLevel(engine::Engine& engine) {
  level = GetLevel(engine);
  InitializeLevel(engine);
}

void LevelManager::Initialize(engine::Engine& engine) {
  // Belongs before SetLevel: run afterwards, it would also catch a new level that carries a
  // LevelController.
  for (LevelController* c : engine.FindObjectsOfType<LevelController>()) engine.Destroy(&c->GetObject());
}

}  // namespace game::toolkit
