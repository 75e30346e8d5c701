#pragma once
// What the game's scene tests share: a data folder of their own and an engine on the shipped
// content, with the game's types registered and its log captured (and kept off stderr).
#include <filesystem>
#include <memory>
#include <random>
#include <string>

#include "engine/Engine.h"
#include "engine/content/SceneManager.h"
#include "game/GameTypes.h"
#include "game/levels/ManagerJX.h"

namespace gametest {

/// A new, empty folder under the system's temporary folder, named after `tag`.
inline std::filesystem::path FreshDataDir(const std::string& tag) {
  std::random_device rd;
  auto dir = std::filesystem::temp_directory_path() / ("boltyard-" + tag + "-" + std::to_string(rd()));
  std::filesystem::create_directories(dir);
  return dir;
}

inline std::unique_ptr<engine::Engine> MakeGameEngine(const std::filesystem::path& dataDir) {
  engine::EngineOptions o;
  o.dataDir = dataDir.string();
  o.contentDir = BOLTYARD_CONTENT_DIR;
  auto e = std::make_unique<engine::Engine>(o);
  e->Log().SetStderrLevel(engine::LogLevel::Off);
  e->Log().SetCapture(true);
  game::RegisterGameTypes(*e);
  return e;
}

/// Loads the level scene (index 1) directly and steps until its level builder has started;
/// null when it never does.
inline game::ManagerJX* StartLevelScene(engine::Engine& e) {
  if (!e.Service<engine::SceneManager>().LoadScene(1)) return nullptr;
  for (int i = 0; i < 10; ++i) {
    game::ManagerJX* builder = game::ManagerJX::Instance(e);
    if (builder && builder->Started()) return builder;
    e.Step(1.0f / 60.0f);
  }
  return nullptr;
}

}  // namespace gametest
