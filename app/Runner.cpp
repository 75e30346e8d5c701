#include "app/Runner.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "engine/Engine.h"
#include "engine/content/SceneManager.h"
#include "game/GameTypes.h"

namespace app {

namespace {

constexpr float kFrameSeconds = 1.0f / 60.0f;
// A headless run without a limit still ends: nothing a script or CI starts may hang.
constexpr double kDefaultHeadlessSeconds = 30.0;

extern "C" void OnStopSignal(int) { StopRequested().store(true); }

bool HasDisplay() {
  const char* x = std::getenv("DISPLAY");
  const char* w = std::getenv("WAYLAND_DISPLAY");
  return (x && *x) || (w && *w);
}

}  // namespace

std::atomic<bool>& StopRequested() {
  static std::atomic<bool> stop{false};
  return stop;
}

void InstallSignalHandlers() {
  std::signal(SIGINT, OnStopSignal);
  std::signal(SIGTERM, OnStopSignal);
}

int Run(const Options& options) {
  std::string dataDir = options.dataDir.empty() ? DefaultDataDir() : options.dataDir;
  std::error_code ec;
  std::filesystem::create_directories(dataDir, ec);
  if (ec || !std::filesystem::is_directory(dataDir)) {
    std::fprintf(stderr, "boltyard: cannot create the data folder %s: %s\n", dataDir.c_str(), ec.message().c_str());
    return 1;
  }

  engine::EngineOptions eo;
  eo.dataDir = dataDir;
  eo.contentDir = BOLTYARD_CONTENT_DIR;
  eo.seed = options.seedGiven ? options.seed : 1;
  eo.headless = options.headless || !HasDisplay();
  engine::Engine engine(eo);
  engine.Log().OpenFile(dataDir + "/log.txt");
  engine.Log().Info("boltyard starts; data folder " + dataDir);
  if (!options.headless && !HasDisplay()) engine.Log().Info("no display: running headless");
  game::RegisterGameTypes(engine);
  if (!engine.Service<engine::SceneManager>().LoadScene(0)) {
    std::fprintf(stderr, "boltyard: the start-up scene cannot be loaded from %s\n", eo.contentDir.c_str());
    return 1;
  }

  int64_t frames = 0;
  const double limitSeconds = options.seconds ? *options.seconds : (options.frames ? 0.0 : kDefaultHeadlessSeconds);
  auto done = [&] {
    if (StopRequested().load() || engine.QuitRequested()) return true;
    if (options.frames) return frames >= *options.frames;
    return engine.GetTime().unscaledTime + 1e-9 >= limitSeconds;
  };
  while (!done()) {
    float dt = kFrameSeconds;
    if (!options.frames) dt = static_cast<float>(std::min<double>(dt, limitSeconds - engine.GetTime().unscaledTime));
    engine.Step(dt);
    ++frames;
  }
  engine.ApplicationQuit();
  std::printf("boltyard: ran %lld frames, %.3f simulated seconds\n", static_cast<long long>(frames), engine.GetTime().unscaledTime);
  return 0;
}

}  // namespace app
