// The OS settings stand-in: what each settings file gives the three reads.
#include <gtest/gtest.h>

#include <filesystem>
#include <climits>
#include <fstream>
#include <memory>
#include <optional>
#include <random>
#include <string>

#include "engine/Engine.h"
#include "engine/os/NativeBridge.h"

namespace {

namespace fs = std::filesystem;
using engine::Engine;
using engine::LogLevel;
using engine::NativeBridge;

// Runs the settings bridge against real files in a temporary folder that each test gets for
// itself. SetUp points an engine's data folder there and captures its log, tests write
// os-settings.json through Write, and the bridge fetched from the engine is then asked for values.
// Bad content shows up in two ways, as an empty optional and as a captured warning, so the tests
// check both. The bridge keeps what it loaded, so a changed file counts only after Reload.
class NativeBridgeFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    std::random_device rd;
    dir_ = fs::temp_directory_path() / ("boltyard-os-" + std::to_string(rd()) + "-" + std::to_string(rd()));
    ASSERT_TRUE(fs::create_directories(dir_));
    engine::EngineOptions options;
    options.dataDir = dir_.string();
    engine_ = std::make_unique<Engine>(options);
    engine_->Log().SetCapture(true);
    engine_->Log().SetStderrLevel(LogLevel::Off);
  }
  void TearDown() override {
    // The engine goes first, so it never runs on a folder that has been deleted.
    engine_.reset();
    // With an error code, a failed clean-up does not throw out of the teardown.
    std::error_code ec;
    fs::remove_all(dir_, ec);
  }
  // The temporary stream closes at the end of the statement, so the text is on disk before the
  // next read.
  void Write(const std::string& text) { std::ofstream(dir_ / "os-settings.json", std::ios::binary | std::ios::trunc) << text; }
  int Warnings() const {
    int n = 0;
    for (const auto& line : engine_->Log().Captured()) n += line.level == LogLevel::Warning;
    return n;
  }

  fs::path dir_;
  std::unique_ptr<Engine> engine_;
};

TEST_F(NativeBridgeFiles, ReadsFollowTheFile) {
  const std::optional<int> none;
  struct Case {
    const char* name;
    const char* text;  // null: no file
    std::optional<int> sdk, systemAirplane, globalAirplane;
    bool warns;
  };
  // A broken document loses everything, even the 30 before the cut, while a bad value loses only
  // its own read: with "system": 1 the other two still give 29 and 1. 2147483648 is one past
  // INT_MAX and gives nothing instead of wrapping.
  const Case cases[] = {
      {"missing file", nullptr, none, none, none, false},
      {"good values", R"({"SDK_INT": 30, "system": {"airplane_mode_on": 0}, "global": {"airplane_mode_on": 1}})", 30, 0,
       1, false},
      {"negative and extreme ints", R"({"SDK_INT": -2147483648, "global": {"airplane_mode_on": 2147483647}})", 
       INT_MIN, none, INT_MAX, false},
      {"absent keys", R"({"system": {}, "global": {"other": 1}})", none, none, none, false},
      {"malformed", R"({"SDK_INT": 30,)", none, none, none, true},
      {"not an object", R"([30])", none, none, none, true},
      {"empty file", "", none, none, none, true},
      {"text instead of int", R"({"SDK_INT": "30", "system": {"airplane_mode_on": 0}})", none, 0, none, true},
      {"fraction", R"({"SDK_INT": 30, "global": {"airplane_mode_on": 0.5}})", 30, none, none, true},
      {"bool", R"({"system": {"airplane_mode_on": true}})", none, none, none, true},
      {"past the int range", R"({"SDK_INT": 2147483648})", none, none, none, true},
      {"table not an object", R"({"SDK_INT": 29, "system": 1, "global": {"airplane_mode_on": 1}})", 29, none, 1, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::error_code ec;
    fs::remove(dir_ / "os-settings.json", ec);
    if (c.text) Write(c.text);
    // Cleared before the service is fetched, because the first fetch creates it and already reads
    // the file.
    engine_->Log().ClearCaptured();
    auto& bridge = engine_->Service<NativeBridge>();
    // All rows share one engine, so from the second row on only Reload brings in the new file.
    bridge.Reload();
    EXPECT_EQ(bridge.GetBuildVersionInt("SDK_INT"), c.sdk);
    EXPECT_EQ(bridge.GetSystemSettingInt("airplane_mode_on"), c.systemAirplane);
    EXPECT_EQ(bridge.GetGlobalSettingInt("airplane_mode_on"), c.globalAirplane);
    // The tables are separate: a key of one is never read from the other or the top level.
    EXPECT_EQ(bridge.GetBuildVersionInt("airplane_mode_on"), std::nullopt);
    // Checks only whether there was a warning; the count is printed on failure.
    EXPECT_EQ(Warnings() > 0, c.warns) << Warnings();
    if (c.warns) {
      EXPECT_TRUE(engine_->Log().Contains("os-settings.json", LogLevel::Warning));
    }
  }
}

TEST_F(NativeBridgeFiles, ABadKeyWarnsOnceHoweverOftenItIsRead) {
  Write(R"({"system": {"airplane_mode_on": "on"}})");
  auto& bridge = engine_->Service<NativeBridge>();
  for (int i = 0; i < 10; ++i) EXPECT_EQ(bridge.GetSystemSettingInt("airplane_mode_on"), std::nullopt);
  EXPECT_EQ(Warnings(), 1);
  EXPECT_TRUE(engine_->Log().Contains("system.airplane_mode_on", LogLevel::Warning));
}

TEST_F(NativeBridgeFiles, TheFileIsReadWhenTheServiceIsMadeAndOnReload) {
  Write(R"({"SDK_INT": 28})");
  auto& bridge = engine_->Service<NativeBridge>();
  EXPECT_EQ(bridge.GetBuildVersionInt("SDK_INT"), 28);
  Write(R"({"SDK_INT": 33})");
  EXPECT_EQ(bridge.GetBuildVersionInt("SDK_INT"), 28);
  bridge.Reload();
  EXPECT_EQ(bridge.GetBuildVersionInt("SDK_INT"), 33);
  // A deleted file drops the loaded 33 on reload, and does so without a warning.
  fs::remove(dir_ / "os-settings.json");
  bridge.Reload();
  EXPECT_EQ(bridge.GetBuildVersionInt("SDK_INT"), std::nullopt);
  EXPECT_EQ(Warnings(), 0);
}

TEST(NativeBridge, WithoutADataFolderEveryReadFails) {
  Engine e;
  // Capture starts before the service exists, so a warning from its creation would be caught too.
  e.Log().SetCapture(true);
  auto& bridge = e.Service<NativeBridge>();
  EXPECT_EQ(bridge.GetBuildVersionInt("SDK_INT"), std::nullopt);
  EXPECT_EQ(bridge.GetGlobalSettingInt("airplane_mode_on"), std::nullopt);
  EXPECT_TRUE(e.Log().Captured().empty());
}

}  // namespace
