// A whole level as a player plays it: a level from its load to its win screen, the aiming
// finger striking the nearest robot (and manning the turret where the path has one), headless:
// level 1 (five robots) and level 8 (three waves and a turret point). `sim_speed` is
// simulated seconds per second of wall time: how much faster than real time the game runs
// when nothing is drawn.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <random>
#include <string>

#include "app/autoplay/Autoplayer.h"
#include "engine/Engine.h"
#include "engine/PointerPicking.h"
#include "engine/content/Resources.h"
#include "engine/content/SceneManager.h"
#include "engine/os/NetworkStatus.h"
#include "game/GameTypes.h"
#include "game/core/GameDatasGorvane.h"
#include "game/levels/ManagerJX.h"
#include "game/screens/UIManagerGorvane.h"

namespace {

namespace fs = std::filesystem;
constexpr float kFrame = 1.0f / 60.0f;
// A level the finger cannot win in this long is a broken benchmark, not a slow one.
constexpr double kMaxSimulatedSeconds = 300;

void BM_PlayLevel(benchmark::State& state) {
  const int level = static_cast<int>(state.range(0));
  std::random_device rd;
  const fs::path dir = fs::temp_directory_path() / ("boltyard-bench-play-" + std::to_string(rd()));
  double simulated = 0, wall = 0;
  for (auto _ : state) {
    fs::remove_all(dir);
    fs::create_directories(dir);
    engine::EngineOptions o;
    o.dataDir = dir.string();
    o.contentDir = BOLTYARD_CONTENT_DIR;
    engine::Engine e(o);
    e.Log().SetStderrLevel(engine::LogLevel::Off);
    game::RegisterGameTypes(e);
    e.Service<engine::NetworkStatus>().OverrideReachable(false);
    engine::InstallPointerPicking(e);
    autoplay::Autoplayer::Install(e);
    auto data = e.Service<engine::Resources>().LoadAsset<game::GameDatasGorvane>("Data/GameDatasGorvane");
    if (!data) {
      state.SkipWithError("no player record");
      break;
    }
    data->levelInd = level;

    const auto start = std::chrono::steady_clock::now();
    const double simStart = e.GetTime().unscaledTime;
    e.Service<engine::SceneManager>().LoadScene(1);
    bool won = false, failed = false;
    while (e.GetTime().unscaledTime - simStart < kMaxSimulatedSeconds) {
      e.Step(kFrame);
      game::ManagerJX* builder = game::ManagerJX::Instance(e);
      game::UIManagerGorvane* ui = builder ? builder->_gameUIManager.Get() : nullptr;
      if (ui && ui->levelCompletedBeforeMachine) won = true;
      if (ui && ui->gameOver) failed = true;
      if (won || failed) break;
    }
    wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    simulated += e.GetTime().unscaledTime - simStart;
    if (!won) {
      state.SkipWithError(failed ? "the finger lost the level" : "the level did not end");
      break;
    }
  }
  fs::remove_all(dir);
  state.counters["sim_speed"] = wall > 0 ? simulated / wall : 0;
  state.counters["sim_seconds"] = state.iterations() > 0 ? simulated / static_cast<double>(state.iterations()) : 0;
}
BENCHMARK(BM_PlayLevel)->ArgName("level")->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
