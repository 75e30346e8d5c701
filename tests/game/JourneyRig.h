#pragma once
// The rig of the tests that walk a player's journey through the shipped level scene: a fresh
// data folder, the publisher kit's mediation on a keep-alive object, short rewarded videos, and
// an offscreen window where one opens, so that BOLTYARD_SHOTS can keep a picture of each step.

#include <cstdlib>
#include <fstream>
#include <functional>
#include <string>

#include "engine/content/Resources.h"
#include "engine/content/SceneManager.h"
#include "engine/window/PixelImage.h"
#include "engine/window/Window.h"
#include "game/core/RemoteConfigValues.h"
#include "game/services/MediationManager.h"
#include "tests/game/SceneRig.h"

namespace gametest {

class JourneyRig : public SceneRig {
 protected:
  explicit JourneyRig(const std::string& tag) : SceneRig(tag) {}

  /// The level scene at `level`, with the level-end multiplier as the remote values give it and
  /// `prepare`'s changes to the record, stepped until the level has started.
  void StartJourney(int level, bool multiplier, const std::function<void(game::GameDatasGorvane&)>& prepare = {}) {
    if (multiplier) std::ofstream(dir / "remote-config.json") << R"({"ShowLevelEndMultiplier": true})";
    std::ofstream(dir / "ads.json") << R"({"videoSeconds": 0.5})";
    e = MakeGameEngine(dir);
    engine::WindowSettings s;
    s.offscreen = true;
    s.drawEveryFrame = false;
    window = e->Service<engine::Window>().Open(s);
    engine::Object* kit = e->CreateObject("TirnSDK");
    kit->SetKeepAlive(true);
    kit->AddComponent<game::MediationManager>();
    data = e->Service<engine::Resources>().LoadAsset<game::GameDatasGorvane>("Data/GameDatasGorvane");
    ASSERT_NE(data, nullptr);
    data->levelInd = level;
    if (prepare) prepare(*data);
    // The remote values as the kit's fetch hands them over.
    game::RemoteConfigValues::Of(*e).ShowLevelEndMultiplier = multiplier;
    ASSERT_TRUE(e->Service<engine::SceneManager>().LoadScene(1));
    WaitForLevel(level);
  }

  /// The next frame, kept under BOLTYARD_SHOTS as `name`.png when a window is open.
  void Shot(const char* name) {
    if (!window) return;
    e->Step(kFrame);
    if (const char* keep = std::getenv("BOLTYARD_SHOTS")) e->Service<engine::Window>().Capture().WritePng(std::string(keep) + "/" + name + ".png");
  }
  /// Steps until the level scene at `level` has started, then past its start fade.
  void WaitForLevel(int level) {
    for (int i = 0; i < 600 && !(Builder() && Builder()->Started() && data->levelInd == level && Ui()); ++i) e->Step(kFrame);
    ASSERT_NE(Builder(), nullptr);
    Step(2.3f);
  }

  bool window = false;
};

}  // namespace gametest
