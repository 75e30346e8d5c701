// The interstitials of the level scene: each placement over each outcome of the local ad
// service and the pacing timer, ending in its continuation exactly once, with its advert events
// and its failures counted.
#include <gtest/gtest.h>

#include <httplib.h>

#include <filesystem>
#include <fstream>
#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/Engine.h"
#include "engine/analytics/FirstAnalytics.h"
#include "engine/analytics/SecondAnalytics.h"
#include "engine/content/Resources.h"
#include "engine/net/WebRequests.h"
#include "engine/os/NetworkStatus.h"
#include "engine/ui/PressButton.h"
#include "game/core/GameDatasGorvane.h"
#include "game/core/GameManager.h"
#include "game/core/RemoteConfigValues.h"
#include "game/levels/ManagerJX.h"
#include "game/screens/UIManagerGorvane.h"
#include "game/services/AdvertisementManager.h"
#include "game/services/MediationManager.h"
#include "tests/game/GameTestEngine.h"

namespace {

namespace fs = std::filesystem;
constexpr float kFrame = 1.0f / 60.0f;
constexpr int kLevel = 8;  // neither a boss, a bonus, a lab nor a rate-us level

struct Placement {
  const char* placement;
  const char* suffix;
  bool isBoss;  // without a video the older boss screen opens instead of the continuation
};
const Placement kPlacements[] = {
    {"I_LevelFailed", "_LevelFailed", false},
    {"I_LevelCompletedInGame", "_LevelCompleted", false},
    {"I_LevelCompleted", "_LevelCompleted", false},
    {"I_LevelCompletedBoss", "_LevelCompletedBoss", true},
};

struct Outcome {
  const char* name;
  const char* ads;
  bool isPaced;           // the pacing timer runs when the interstitial is asked for
  bool playsVideo;        // the continuation waits for the video's end
  bool isCountedOffline;  // `playedWithoutInternetCount` grows
  bool isNotReady;        // the not-ready path (its own continuation)
  std::vector<std::string> actions;
  const char* family;  // the last event of the placement's family
};
const Outcome kOutcomes[] = {
    {"shown", R"({"videoSeconds": 1})", false, true, false, false, {"Request", "Loaded", "Show"}, "InterstitialAdFinished"},
    {"unavailable", R"({"interstitial": "unavailable"})", false, false, true, true, {"Request", "FailedShow"},
     "InterstitialAdNotReady"},
    {"fail-show", R"({"interstitial": "fail-show"})", false, false, true, false, {"Request", "Loaded", "Show"},
     "InterstitialAdFailed"},
    {"paced", R"({"videoSeconds": 1})", true, false, true, false, {"Request", "Loaded"}, "InterstitialAdFailed"},
};

class InterstitialsTest : public ::testing::Test {
 protected:
  InterstitialsTest() : dir(gametest::FreshDataDir("int")) {}
  ~InterstitialsTest() override {
    e.reset();
    fs::remove_all(dir);
  }

  void Boot(const Outcome& o) {
    e.reset();
    winBeforeMachine = 0;
    std::ofstream(dir / "ads.json") << o.ads;
    e = gametest::MakeGameEngine(dir);
    data = e->Service<engine::Resources>().LoadAsset<game::GameDatasGorvane>("Data/GameDatasGorvane");
    ASSERT_NE(data, nullptr);
    data->levelInd = kLevel;
    auto& remote = game::RemoteConfigValues::Of(*e);
    remote.INT_StartLevel = 0;
    remote.ShowINTInGame = false;
    remote.INTAfterRV = false;
    builder = gametest::StartLevelScene(*e);
    ASSERT_NE(builder, nullptr);
    ui = builder->_gameUIManager;
    ASSERT_TRUE(ui);
    // The kit's adapter lives in the start-up scene, which this test skips.
    e->CreateObject("TirnSDK")->AddComponent<game::MediationManager>();
    Step(0.2f);
    if (game::GameManager* manager = game::GameManager::Instance(*e)) {
      manager->WinBeforeMachine.Add(nullptr, [this] { ++winBeforeMachine; });
    }
    if (o.isPaced) e->Service<game::AdvertisementManager>().SetInterstitialTimer(30);
    Step(0.1f);
  }
  void Step(float seconds) {
    for (float t = 0; t < seconds; t += kFrame) e->Step(kFrame);
  }
  /// Asks for the placement's interstitial the way its own requester does.
  void Request(const std::string& placement) {
    if (placement == "I_LevelFailed") {
      ui->GameOver(false);
      Step(1.5f);
      ui->RetryBtn();
    } else if (placement == "I_LevelCompletedInGame") {
      builder->ShowInterstitialInGameCalledByRusko();
    } else if (placement == "I_LevelCompleted") {
      ui->LevelCompletedBeforeMachine();
    } else {
      ui->LevelCompletedAfterBoss();
    }
  }
  /// How often the placement's continuation has run (read while the level scene stands: the
  /// continuations themselves end it).
  int Continued(const std::string& placement) const {
    if (placement == "I_LevelFailed") return ui.Get() ? ui->fadeCount : 0;
    if (placement == "I_LevelCompletedInGame") return winBeforeMachine;
    return data->levelInd - kLevel;  // both wins go on to the next level
  }
  std::vector<std::string> AdActions(const std::string& placement) const {
    std::vector<std::string> out;
    for (const auto& entry : e->Service<engine::SecondAnalytics>().Record()) {
      if (entry.kind == "ad" && entry.placement == placement) out.push_back(entry.action);
    }
    return out;
  }
  int Count(const std::string& name) const {
    int n = 0;
    for (const auto& entry : e->Service<engine::FirstAnalytics>().Record()) n += entry.name == name;
    return n;
  }

  fs::path dir;
  std::unique_ptr<engine::Engine> e;
  std::shared_ptr<game::GameDatasGorvane> data;
  game::ManagerJX* builder = nullptr;
  engine::Ref<game::UIManagerGorvane> ui;
  int winBeforeMachine = 0;
};

TEST_F(InterstitialsTest, EveryPlacementContinuesOnceOverEveryOutcome) {
  for (const Placement& p : kPlacements) {
    for (const Outcome& o : kOutcomes) {
      SCOPED_TRACE(std::string(p.placement) + " / " + o.name);
      Boot(o);
      const int offline = data->playedWithoutInternetCount;
      Request(p.placement);
      const bool opensBossScreen = p.isBoss && o.isNotReady;
      if (opensBossScreen) {
        Step(0.2f);
        EXPECT_TRUE(ui->levelCompletedAnimatorAfterBoss && ui->levelCompletedAnimatorAfterBoss->ActiveInHierarchy())
            << "the older boss screen instead";
      }
      // Frame by frame: when the continuation first ran, and how often before its fade ends the scene.
      const double asked = e->GetTime().unscaledTime;
      double continuedAfter = -1;
      int continued = 0;
      for (int frame = 0; frame < 150 && ui; ++frame) {
        continued = std::max(continued, Continued(p.placement));
        if (continued > 0 && continuedAfter < 0) continuedAfter = e->GetTime().unscaledTime - asked;
        e->Step(kFrame);
      }
      EXPECT_EQ(continued, opensBossScreen ? 0 : 1);
      if (continued > 0) {
        if (o.playsVideo) {
          EXPECT_GE(continuedAfter, 0.9) << "nothing goes on while the video plays";
        } else {
          EXPECT_LT(continuedAfter, 0.3) << "without a video the flow goes on at once";
        }
      }
      EXPECT_EQ(data->playedWithoutInternetCount, offline + (o.isCountedOffline ? 1 : 0));
      EXPECT_EQ(AdActions(p.placement), o.actions);
      EXPECT_EQ(Count(std::string(o.family) + p.suffix), 1);
      EXPECT_EQ(Count(o.family), 1);
    }
  }
}

TEST_F(InterstitialsTest, ANotReadyInterstitialStartsTheConnectivityProbe) {
  // The country service on loopback: "/country/" answers, "/down" fails.
  httplib::Server server;
  server.Get("/country/", [](const httplib::Request&, httplib::Response& res) { res.set_content("DE", "text/plain"); });
  server.Get("/down", [](const httplib::Request&, httplib::Response& res) { res.status = 503; });
  const int port = server.bind_to_any_port("127.0.0.1");
  std::thread serving([&] { server.listen_after_bind(); });
  const std::string base = "http://127.0.0.1:" + std::to_string(port);
  for (const bool answers : {true, false}) {
    SCOPED_TRACE(answers ? "the service answers" : "the service fails");
    Boot(kOutcomes[1]);  // no interstitial to show
    e->Service<engine::NetworkStatus>().OverrideReachable(true);
    ui->countryProbeUrl = base + (answers ? "/country/" : "/down");
    ui->GameOver(false);
    Step(1.5f);
    ASSERT_TRUE(engine::ui::PressButton(*e, "ZefkoPrefabGorvane/GameUI/GameOver/Panel/Retry"));
    EXPECT_EQ(Count("InterstitialAdNotReady_LevelFailed"), 1);
    // The answer arrives at a frame's start; short frames keep the fade from ending the level first.
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (Count("InternetActive") + Count("InternetPassive") == 0 && std::chrono::steady_clock::now() < until) {
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
      e->Step(0.0001f);
    }
    EXPECT_EQ(Count("InternetActive"), answers ? 1 : 0);
    EXPECT_EQ(Count("InternetPassive"), answers ? 0 : 1);
  }
  server.stop();
  serving.join();
}

}  // namespace
