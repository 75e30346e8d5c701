// What the interface costs a frame of the level scene when nothing on it changes: the whole
// interface built (the HUD, every hidden panel, the market), the level waiting for its tap to
// play, and the interface's frame pass (layout, then the pointer with no press) run alone
// (BM_LevelFrame_Interface). Beside it one physics step of the same scene
// (BM_LevelFrame_PhysicsStep): the first should be a small fraction of the second.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <random>
#include <string>

#include "engine/Engine.h"
#include "engine/PointerPicking.h"
#include "engine/content/Resources.h"
#include "engine/content/SceneManager.h"
#include "engine/os/NetworkStatus.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/ui/UiEventSystem.h"
#include "game/GameTypes.h"
#include "game/core/GameDatasGorvane.h"
#include "game/levels/ManagerJX.h"

namespace {

namespace fs = std::filesystem;
constexpr float kFrame = 1.0f / 60.0f;

/// The level scene of level 1, loaded and settled, in a data folder of its own.
class LevelScene {
 public:
  LevelScene() {
    std::random_device rd;
    dir_ = fs::temp_directory_path() / ("boltyard-bench-ui-" + std::to_string(rd()));
    fs::create_directories(dir_);
    engine::EngineOptions o;
    o.dataDir = dir_.string();
    o.contentDir = BOLTYARD_CONTENT_DIR;
    e_ = std::make_unique<engine::Engine>(o);
    e_->Log().SetStderrLevel(engine::LogLevel::Off);
    game::RegisterGameTypes(*e_);
    e_->Service<engine::NetworkStatus>().OverrideReachable(false);
    engine::InstallPointerPicking(*e_);
    auto data = e_->Service<engine::Resources>().LoadAsset<game::GameDatasGorvane>("Data/GameDatasGorvane");
    if (data) data->levelInd = 1;
    e_->Service<engine::SceneManager>().LoadScene(1);
    // Long enough for the level to build and every opening tween to end.
    e_->StepSeconds(5, kFrame);
  }
  ~LevelScene() {
    e_.reset();
    fs::remove_all(dir_);
  }
  bool Ready() const { return game::ManagerJX::Instance(*e_) != nullptr; }
  engine::Engine& Engine() { return *e_; }

 private:
  fs::path dir_;
  std::unique_ptr<engine::Engine> e_;
};

void BM_LevelFrame_Interface(benchmark::State& state) {
  LevelScene scene;
  if (!scene.Ready()) {
    state.SkipWithError("the level scene did not build");
    return;
  }
  auto& ui = scene.Engine().Service<engine::ui::UiEventSystem>();
  for (auto _ : state) ui.BeginFrame();
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_LevelFrame_Interface);

void BM_LevelFrame_PhysicsStep(benchmark::State& state) {
  LevelScene scene;
  if (!scene.Ready()) {
    state.SkipWithError("the level scene did not build");
    return;
  }
  auto& physics = scene.Engine().Service<engine::PhysicsWorld>();
  for (auto _ : state) physics.PhysicsStep(0.02f);
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_LevelFrame_PhysicsStep);

}  // namespace
