#include "app/Runner.h"

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "engine/Engine.h"
#include "engine/PointerPicking.h"
#include "engine/audio/AudioMixer.h"
#include "engine/content/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/input/InputScript.h"
#include "engine/input/ScriptInputSource.h"
#include "engine/window/Window.h"
#include "game/GameTypes.h"

namespace app {

namespace {

constexpr float kFrameSeconds = 1.0f / 60.0f;
// A headless run without a limit still ends: nothing a script or CI starts may hang.
constexpr double kDefaultHeadlessSeconds = 30.0;
// A windowed frame is the real time since the last one, but a stall (a dragged window, a
// debugger) never hands the game more than this at once.
constexpr double kMaxRealFrameSeconds = 0.1;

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
  // A script is read before anything else happens, so a bad one changes nothing.
  engine::InputScriptResult script;
  if (!options.scriptPath.empty()) {
    std::error_code folderError;
    if (std::filesystem::is_directory(options.scriptPath, folderError)) {
      // A folder reads as an empty script on Linux: refused like a missing file.
      std::fprintf(stderr, "boltyard: %s: a folder, not an input script\n", options.scriptPath.c_str());
      return 2;
    }
    script = engine::LoadInputScript(options.scriptPath);
    if (!script.Ok()) {
      std::fprintf(stderr, "boltyard: %s: %s\n", options.scriptPath.c_str(), script.ErrorText().c_str());
      return 2;
    }
  }

  std::string dataDir = options.dataDir.empty() ? DefaultDataDir() : options.dataDir;
  std::error_code ec;
  std::filesystem::create_directories(dataDir, ec);
  if (ec || !std::filesystem::is_directory(dataDir)) {
    std::fprintf(stderr, "boltyard: cannot create the data folder %s: %s\n", dataDir.c_str(), ec.message().c_str());
    return 1;
  }

  const bool wantWindow = !options.headless && HasDisplay();
  const bool wantScreenshot = !options.screenshotPath.empty();
  engine::EngineOptions eo;
  eo.dataDir = dataDir;
  eo.contentDir = BOLTYARD_CONTENT_DIR;
  eo.seed = options.seedGiven ? options.seed : 1;
  eo.headless = !wantWindow;
  engine::Engine engine(eo);
  engine.Log().OpenFile(dataDir + "/log.txt");
  engine.Log().Info("boltyard starts; data folder " + dataDir);
  if (!options.headless && !HasDisplay()) engine.Log().Info("no display: running headless");

  // The window (or, for a screenshot without one, an offscreen view that draws only the
  // frame it is asked for) opens before the first scene, so the scene starts at its size.
  engine::Window& window = engine.Service<engine::Window>();
  bool realTime = false;
  if (wantWindow) {
    realTime = window.Open();
    if (!realTime) engine.Log().Info("the window did not open: running headless");
  }
  if (wantScreenshot && !window.IsOpen()) {
    engine::WindowSettings offscreen;
    offscreen.offscreen = true;
    offscreen.drawEveryFrame = false;
    window.Open(offscreen);
  }

  // Input, the interface's pointer pass and the mixer exist before the first frame: the first
  // scene's components may read a press, and opening an audio device takes a moment.
  engine::InstallPointerPicking(engine);
  engine.Service<engine::AudioMixer>();
  if (!options.scriptPath.empty()) {
    engine.Service<engine::Input>().AddSource(std::make_unique<engine::ScriptInputSource>(engine, std::move(script.events)));
  }

  game::RegisterGameTypes(engine);
  if (!engine.Service<engine::SceneManager>().LoadScene(0)) {
    std::fprintf(stderr, "boltyard: the start-up scene cannot be loaded from %s\n", eo.contentDir.c_str());
    return 1;
  }

  int64_t frames = 0;
  // A window without a limit runs until it is closed; a headless run always has one.
  const double limitSeconds = options.seconds ? *options.seconds : (options.frames || realTime ? 0.0 : kDefaultHeadlessSeconds);
  auto done = [&] {
    if (StopRequested().load() || engine.QuitRequested()) return true;
    if (options.frames) return frames >= *options.frames;
    if (limitSeconds <= 0) return false;
    return engine.GetTime().unscaledTime + 1e-9 >= limitSeconds;
  };
  using Clock = std::chrono::steady_clock;
  Clock::time_point last = Clock::now();
  while (!done()) {
    float dt = kFrameSeconds;
    if (realTime) {
      const Clock::time_point now = Clock::now();
      const double elapsed = std::chrono::duration<double>(now - last).count();
      last = now;
      if (frames > 0) dt = static_cast<float>(std::clamp(elapsed, 0.0, kMaxRealFrameSeconds));
    }
    if (limitSeconds > 0) dt = static_cast<float>(std::min<double>(dt, limitSeconds - engine.GetTime().unscaledTime));
    engine.Step(dt);
    ++frames;
  }

  // The screenshot shows the last frame as it was drawn, before the quit step changes anything.
  bool screenshotWritten = true;
  if (wantScreenshot) {
    screenshotWritten = window.SaveScreenshot(options.screenshotPath);  // logs why when it fails
  }
  engine.ApplicationQuit();
  window.Close();
  std::printf("boltyard: ran %lld frames, %.3f simulated seconds\n", static_cast<long long>(frames), engine.GetTime().unscaledTime);
  if (!screenshotWritten) return 1;
  return 0;
}

}  // namespace app
