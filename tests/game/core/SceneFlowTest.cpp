// The authored scenes as a new player meets them: start-up scene, record loader, level scene
// with its hub, and the quit step's save.
#include <gtest/gtest.h>

#include <httplib.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <random>
#include <regex>
#include <set>
#include <sstream>
#include <thread>

#include "engine/Engine.h"
#include "engine/content/Resources.h"
#include "engine/content/SceneManager.h"
#include "engine/net/WebRequests.h"
#include "engine/notifications/LocalNotifications.h"
#include "engine/PointerPicking.h"
#include "engine/ads/LocalAdService.h"
#include "engine/analytics/AttributionService.h"
#include "engine/analytics/FirstAnalytics.h"
#include "engine/analytics/SecondAnalytics.h"
#include "engine/input/Input.h"
#include "engine/remote/RemoteConfig.h"
#include "engine/ui/PressButton.h"
#include "game/core/RemoteConfigValues.h"
#include "game/services/MediationManager.h"
#include "engine/os/NetworkStatus.h"
#include "engine/os/UrlOpener.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Button.h"
#include "game/GameTypes.h"
#include "game/core/GameManager.h"
#include "game/core/StartOperations.h"
#include "game/core/ZefkoPrefabGorvane.h"
#include "game/services/RegionIdentifier.h"
#include "game/services/IntroAnimationController.h"
#include "game/services/SDKStarterJX.h"
#include "game/services/TirnSDKSettings.h"

namespace {

namespace fs = std::filesystem;

// The level scene is active by then: the 4 s intro, the start-up black-out, a few frames.
constexpr float kLevelReachedSeconds = 5.0f;

/// Sets a locale variable for one test and puts the old value back.
class ScopedEnv {
 public:
  // Copies the old value before setting the new one, because the pointer from getenv may no longer
  // be valid after setenv. A value of nullopt removes the variable for the test.
  ScopedEnv(const char* name, std::optional<std::string> value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    Set(value);
  }
  // An empty old_ means the variable was not set before, so it is removed again and not left
  // behind as an empty string.
  ~ScopedEnv() { Set(old_); }
  // A copy would restore the variable a second time, possibly while the first object still needs
  // its value.
  ScopedEnv(const ScopedEnv&) = delete;
  ScopedEnv& operator=(const ScopedEnv&) = delete;

 private:
  // Tells "not set" from "set to an empty string": nullopt unsets the variable, while any string,
  // even an empty one, is written over the present value.
  void Set(const std::optional<std::string>& value) {
    if (value) ::setenv(name_, value->c_str(), 1);
    else ::unsetenv(name_);
  }
  // Keeps the pointer and not a copy, so the name must outlive the object; the fixture passes
  // string literals.
  const char* name_;
  std::optional<std::string> old_;
};

// Each test has a data folder of its own, and Boot can be called more than once on it. That is how
// a test plays a second start that finds what the first one left on disk.
class SceneFlowTest : public ::testing::Test {
 protected:
  SceneFlowTest() {
    // A random number in the name keeps tests that run at the same time out of each other's
    // folder. The folder is not created here, so a test that writes to it before the game does
    // must create it.
    std::random_device rd;
    dir = fs::temp_directory_path() / ("boltyard-flow-" + std::to_string(rd()));
  }
  // A folder that was never created is no error for remove_all. The engine made by Boot is a local
  // of the test body, so it is gone before its folder is.
  ~SceneFlowTest() override { fs::remove_all(dir); }

  /// Scene 0 loaded; `prepare` runs first (network stand-in, the kit's addresses). Without it
  /// no network is reachable, so no region is looked up and no consent is asked.
  std::unique_ptr<engine::Engine> Boot(const std::function<void(engine::Engine&)>& prepare = {}) {
    // The order counts. Game types are registered before the scene that uses them is loaded, and
    // the network is switched off before prepare runs, so that prepare can switch it on again. The
    // scene comes last and therefore sees whatever prepare changed.
    engine::EngineOptions o;
    o.dataDir = dir.string();
    o.contentDir = BOLTYARD_CONTENT_DIR;
    auto e = std::make_unique<engine::Engine>(o);
    e->Log().SetStderrLevel(engine::LogLevel::Off);
    e->Log().SetCapture(true);
    game::RegisterGameTypes(*e);
    e->Service<engine::NetworkStatus>().OverrideReachable(false);
    if (prepare) prepare(*e);
    EXPECT_TRUE(e->Service<engine::SceneManager>().LoadScene(0));
    return e;
  }
  // The machine's locale must not decide these tests.
  ScopedEnv lcAll{"LC_ALL", std::nullopt};
  ScopedEnv lcMessages{"LC_MESSAGES", std::nullopt};
  // The C locale names no region. Consent tests write over LC_ALL and LANG directly during a test;
  // the machine's own values still return, because these members saved them when the fixture was
  // built.
  ScopedEnv lang{"LANG", std::string("C")};
  fs::path dir;
};

TEST_F(SceneFlowTest, StartUpHandsOverToTheLevelSceneWithAFreshHub) {
  auto e = Boot();
  e->StepSeconds(kLevelReachedSeconds);
  auto& scenes = e->Service<engine::SceneManager>();
  EXPECT_EQ(scenes.ActiveSceneIndex(), 1);
  EXPECT_EQ(scenes.LastLoadReport().errors.size(), 0u);
  auto* loader = e->FindObjectOfType<game::StartOperations>();
  ASSERT_NE(loader, nullptr) << "the record loader survives the scene load";
  auto* hub = e->FindObjectOfType<game::ZefkoPrefabGorvane>();
  ASSERT_NE(hub, nullptr) << "the level scene makes its hub from the resource";
  // Compares pointers: the hub must hold the very record the loader holds, not an equal copy.
  EXPECT_EQ(hub->gameData, loader->gameData) << "one shared record for the run";
  ASSERT_TRUE(hub->gameUI);
  EXPECT_TRUE(hub->gameUI->ActiveSelf());
  ASSERT_NE(game::GameManager::Instance(*e), nullptr);

  // Restarting the level gives a new hub and a new event hub; the record stays.
  engine::Ref<game::GameManager> oldHub = game::GameManager::Instance(*e);
  // oldHub is a Ref, which turns false when its object is destroyed, so it can still be tested
  // after the restart; a raw pointer would dangle.
  oldHub->RestartLevel();
  e->StepFrames(2);
  EXPECT_FALSE(oldHub);
  auto* fresh = game::GameManager::Instance(*e);
  ASSERT_NE(fresh, nullptr);
  EXPECT_FALSE(fresh->IsGameStarted);
  EXPECT_EQ(e->FindObjectsOfType<game::ZefkoPrefabGorvane>().size(), 1u);
}

// Walks one start-up along the clock: at 1.5 s and 3.8 s the intro runs, at 4.15 s the black-out
// has taken its place, and at 4.75 s the level scene is active. Moving the 4 s intro means moving
// these checks with it.
TEST_F(SceneFlowTest, TheLevelSceneWaitsForTheIntroAndTheStartUpBlackOut) {
  auto e = Boot();
  auto& scenes = e->Service<engine::SceneManager>();
  e->StepSeconds(1.5f);
  EXPECT_EQ(scenes.ActiveSceneIndex(), 0) << "loaded in the background, activation held";
  EXPECT_TRUE(e->Log().Contains("1- LoadSceneAsync"));
  EXPECT_EQ(e->GetTime().targetFrameRate, 120) << "the intro's rate holds over the start-up manager's 60";
  EXPECT_EQ(e->GetTime().vSyncCount, 0);
  // Both objects belong to the start-up scene, so the raw pointers are used only while scene 0 is
  // still active.
  engine::Object* blackOut = e->FindObject("BlackOut");
  engine::Object* intro = e->FindObject("Intro");
  ASSERT_NE(blackOut, nullptr);
  ASSERT_NE(intro, nullptr);
  EXPECT_TRUE(intro->ActiveSelf());
  e->StepSeconds(2.3f);  // 3.8 s: the intro still plays
  EXPECT_EQ(scenes.ActiveSceneIndex(), 0);
  EXPECT_FALSE(blackOut->ActiveSelf());
  EXPECT_TRUE(intro->ActiveSelf());
  e->StepSeconds(0.35f);  // 4.15 s: the starter has handed over to the black-out
  EXPECT_FALSE(intro->ActiveSelf());
  EXPECT_TRUE(blackOut->ActiveSelf());
  EXPECT_EQ(scenes.ActiveSceneIndex(), 0);
  e->StepSeconds(0.6f);  // its last event released the one held load
  EXPECT_EQ(scenes.ActiveSceneIndex(), 1);
  EXPECT_EQ(e->FindObjectsOfType<game::ZefkoPrefabGorvane>().size(), 1u) << "the level scene came once";
  EXPECT_EQ(e->GetTime().targetFrameRate, 120);
}

// The cover works through events: one turns the loading indicator on within the first 0.5 s, and
// the last, due by 0.8 s, loads the level. Checks on both sides of that last event show that the
// load waits for it.
TEST_F(SceneFlowTest, TheBlackFadeReloadsTheLevelOnlyAfterItsLastEvent) {
  auto e = Boot();
  e->StepSeconds(kLevelReachedSeconds);
  auto* hub = e->FindObjectOfType<game::ZefkoPrefabGorvane>();
  ASSERT_NE(hub, nullptr);
  ASSERT_TRUE(hub->black);
  // Held as a Ref so that the reload can be seen: it turns false when the old level's hub is
  // destroyed, while Instance already returns the new one.
  engine::Ref<game::GameManager> level = game::GameManager::Instance(*e);
  engine::Ref<engine::Object> loading = hub->black->loading;
  hub->black->BlackIn(1);
  e->StepSeconds(0.5f);
  EXPECT_TRUE(level) << "the cover is still closing";
  EXPECT_TRUE(loading->ActiveSelf()) << "the cover's event switched the loading indicator on";
  EXPECT_FALSE(e->Log().Contains("Go to Scene"));
  e->StepSeconds(0.3f);
  EXPECT_TRUE(e->Log().Contains("Go to Scene"));
  EXPECT_FALSE(level) << "the level scene was loaded anew";
  EXPECT_NE(game::GameManager::Instance(*e), nullptr);
}

TEST_F(SceneFlowTest, QuittingSavesTheRecordAndTheNextStartLoadsIt) {
  {
    // The inner block ends the first engine before the second opens the same folder, so the 7 can
    // reach the second start only through what was saved there.
    auto e = Boot();
    e->StepSeconds(kLevelReachedSeconds);
    e->FindObjectOfType<game::ZefkoPrefabGorvane>()->gameData->levelInd = 7;
    // The quit step does the saving; the test calls no save itself.
    e->ApplicationQuit();
  }
  auto e = Boot();
  e->StepSeconds(kLevelReachedSeconds);
  auto* hub = e->FindObjectOfType<game::ZefkoPrefabGorvane>();
  ASSERT_NE(hub, nullptr);
  EXPECT_EQ(hub->gameData->levelInd, 7);
  EXPECT_TRUE(e->Log().Contains("GameDataAA"));
}

}  // namespace

#include "engine/ui/Image.h"
#include "game/core/BlackAnimator.h"

namespace {

// Each start schedules ten notifications. If the second start did not cancel those of the first,
// twenty would be waiting in the shared data folder.
TEST_F(SceneFlowTest, AStartKilledBeforeAnySaveLeavesOneRetentionSetForTheNextStart) {
  {
    // The engine is destroyed at the end of this block without ApplicationQuit, so the set must
    // already have been stored when it was scheduled.
    auto e = Boot();
    e->StepSeconds(kLevelReachedSeconds);
    ASSERT_EQ(e->Service<engine::LocalNotifications>().Scheduled().size(), 10u);
    // Killed: no pause, no quit, nothing saved on the way out.
  }
  auto e = Boot();
  e->StepSeconds(kLevelReachedSeconds);
  const auto& scheduled = e->Service<engine::LocalNotifications>().Scheduled();
  std::map<std::string, int> perChannel;
  // Counting by channel shows which notifications make up the ten: ten channels with one each rule
  // out a doubled one that hides a missing one.
  for (const auto& n : scheduled) perChannel[n.channel] += 1;
  EXPECT_EQ(scheduled.size(), 10u) << "the first start's set was cancelled";
  EXPECT_EQ(perChannel.size(), 10u);
  for (const auto& [channel, count] : perChannel) EXPECT_EQ(count, 1) << channel;
}

TEST_F(SceneFlowTest, TheAnalyticsSwitchesOffStopTheServicesTheyStandFor) {
  struct Case {
    bool analytics, design;
  };
  // Three combinations with at least one switch off. The mixed pairs show that each switch stops
  // its own service and leaves the other running.
  for (const Case c : {Case{false, false}, Case{false, true}, Case{true, false}}) {
    SCOPED_TRACE(std::string("Analytics ") + (c.analytics ? "on" : "off") + ", DesignAnalytics " + (c.design ? "on" : "off"));
    // All cases use the same folder, so it is emptied first; a file written by an earlier case
    // would upset the exists checks below.
    fs::remove_all(dir);
    auto e = Boot([&](engine::Engine& engine) {
      // Changed inside prepare, before scene 0 loads, so the kit starts up with these switches
      // already set.
      auto settings = engine.Service<engine::Resources>().LoadAsset<game::TirnSDKSettings>(game::TirnSDKSettings::kResourcePath);
      ASSERT_NE(settings, nullptr);
      settings->Analytics = c.analytics;
      settings->DesignAnalytics = c.design;
    });
    e->StepSeconds(kLevelReachedSeconds + 1.0f);
    ASSERT_EQ(e->Service<engine::SceneManager>().ActiveSceneIndex(), 1) << "the level has started and sent its start";
    // Both sides are truth values: the record must be empty exactly when the switch is off, so one
    // line covers either setting.
    EXPECT_EQ(e->Service<engine::FirstAnalytics>().Record().empty(), !c.analytics);
    EXPECT_EQ(e->Service<engine::SecondAnalytics>().Record().empty(), !c.design);
    EXPECT_EQ(fs::exists(dir / "analytics" / "first.jsonl"), c.analytics);
    EXPECT_EQ(fs::exists(dir / "analytics" / "second.jsonl"), c.design);
  }
}

// Looks at 2 s, when some black must be left, and at 4.1 s, just past the end. The exact
// comparison there needs the fade to land on its final colour and not merely come close.
TEST(BlackAnimator, FadesItsImageToTransparentBlackInFourSeconds) {
  engine::Engine e;
  engine::Object* o = e.CreateObject("fade");
  auto* image = o->AddComponent<engine::ui::Image>();
  image->SetColor(engine::Color::Black());
  o->AddComponent<game::BlackAnimator>()->bgImage = image;
  e.StepSeconds(2.0f);
  EXPECT_GT(image->GetColor().a, 0.0f);
  e.StepSeconds(2.1f);
  EXPECT_EQ(image->GetColor(), engine::Color(0, 0, 0, 0));
}

// The kit's region services on loopback: "/" answers the probe, "/down" fails it, "/country/"
// answers `country` (or fails with `countryStatus`).
class KitServer {
 public:
  // Handlers are registered and the port is bound before the thread starts, so Url can be used as
  // soon as the constructor returns. Taking any free port lets several test runs share a machine.
  KitServer() {
    server_.Get("/", [](const httplib::Request&, httplib::Response& res) { res.set_content("ok", "text/plain"); });
    server_.Get("/down", [](const httplib::Request&, httplib::Response& res) { res.status = 503; });
    // Reads both members at request time, so a case can choose the answer after the server has
    // started.
    server_.Get("/country/", [this](const httplib::Request&, httplib::Response& res) {
      res.status = countryStatus.load();
      res.set_content(country, "text/plain");
    });
    port_ = server_.bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server_.listen_after_bind(); });
  }
  // stop makes the listening call return, so that join can finish. Destroying a thread that is
  // still joinable would end the whole program.
  ~KitServer() {
    server_.stop();
    thread_.join();
  }
  // The path is put straight after the port number, so it has to begin with a slash.
  std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }
  std::string country = "DE";  // set before the engine asks
  // Atomic because the test's thread writes it while the server's thread may read it. The country
  // string has no such protection, hence the rule to set it before any request goes out.
  std::atomic<int> countryStatus{200};

 private:
  httplib::Server server_;
  int port_ = 0;
  std::thread thread_;
};

// Three network states. Unreachable means the engine believes there is no network at all; Fails
// means there is one but the probe gets a 503; Answers lets the probe through, so the country
// lookup decides if its answer is usable.
enum class Probe { Unreachable, Fails, Answers };

// One player's surroundings and the expected outcome. The name also becomes part of the test's
// name, so it must be unique and made of letters, digits or underscores.
struct ConsentCase {
  const char* name;
  // Without a value LC_ALL stays as the fixture left it, that is unset, while LANG is removed.
  std::optional<std::string> lcAll, lang;
  Probe probe;
  int countryStatus;
  // What the lookup would answer. Cases that never reach the lookup carry a country that would
  // give the opposite result, so asking it by mistake fails the test.
  const char* country;
  bool isPanelShown;
};

// Used with parameters under this name and without them through the alias ConsentAnswerTest.
// GetParam works only in the first kind, so the shared helpers take the case as an argument.
class ConsentFlowTest : public SceneFlowTest, public ::testing::WithParamInterface<ConsentCase> {
 protected:
  // The server's answers are set before Boot, since requests may start once the scene runs. The
  // lambda is called within Boot, so capturing the case by reference is sound.
  std::unique_ptr<engine::Engine> BootConsent(const ConsentCase& c) {
    server.country = c.country;
    server.countryStatus = c.countryStatus;
    return Boot([&](engine::Engine& e) {
      e.Service<engine::NetworkStatus>().OverrideReachable(c.probe != Probe::Unreachable);
      // Every Load copies the shared resource, so the scene's kit sees these addresses.
      auto settings = e.Service<engine::Resources>().LoadAsset<game::TirnSDKSettings>(game::TirnSDKSettings::kResourcePath);
      // An ASSERT leaves just the function it stands in, here the lambda. Boot carries on after a
      // failure, but the test is still marked as failed.
      ASSERT_NE(settings, nullptr);
      ASSERT_TRUE(settings->GDPR) << "the shipped settings ask for consent";
      settings->connectivityProbeUrl = server.Url(c.probe == Probe::Fails ? "/down" : "/");
      settings->ipCountryUrl = server.Url("/country/");
      settings->webTimeoutSeconds = 10;
    });
  }
  /// Lets the region check finish: while a request is out, frames are a tenth of a
  /// millisecond (results arrive at a frame's start), so the intro's time does not run past it (a bound keeps a broken check from hanging the test).
  static void FinishRegionCheck(engine::Engine& e) {
    // The bound is real time, as the answers come from a real server thread. With at least 1 ms of
    // sleep per waiting frame, 20 s allow at most 20,000 frames of 0.0001 s, or 2 s of game time,
    // so waiting alone cannot use up the intro.
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    e.StepFrames(1);
    auto* region = e.FindObjectOfType<game::RegionIdentifier>();
    ASSERT_NE(region, nullptr);
    while (!region->IsDone() && std::chrono::steady_clock::now() < until) {
      if (e.Service<engine::WebRequests>().InFlight() > 0) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        e.StepFrames(1, 0.0001f);
      } else {
        // With no request out, the check can only move on through game time, so this frame has the
        // normal length.
        e.StepFrames(1);
      }
    }
    ASSERT_TRUE(region->IsDone());
    ASSERT_LT(e.GetTime().time, 3.5) << "the check ended well inside the intro";
  }
  // Takes a point on the game clock, not a duration: from 3.9 to 4.2 it steps 0.3 s.
  // FinishRegionCheck uses a varying amount of game time, so fixed durations after it would miss
  // the intended moments. The target must lie ahead of the present time.
  static void StepTo(engine::Engine& e, double seconds) {
    e.StepSeconds(static_cast<float>(seconds - e.GetTime().time));
  }
  static engine::Object* Panel(engine::Engine& e) { return e.FindObject("ConsentPanel"); }
  // The panel is gone once the start-up scene is, and a missing panel counts as not up. While it
  // exists, a switched-off parent hides it too, hence the check through the hierarchy.
  static bool IsPanelUp(engine::Engine& e) {
    engine::Object* panel = Panel(e);
    return panel && panel->ActiveInHierarchy();
  }
  // Returns the whole file as text, or an empty string if there is no such file yet.
  static std::string PrefsFile(const fs::path& dir) {
    std::ifstream in(dir / "prefs.json");
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
  }
  /// A German player without saved consent, past the intro: the panel is up.
  std::unique_ptr<engine::Engine> BootToGermanPanel() {
    // The probe fails, so the country lookup plays no part and the German locale alone brings up
    // the panel. 4.5 s lies past the 4 s intro.
    const ConsentCase german{"", std::nullopt, "de_DE.UTF-8", Probe::Fails, 200, "DE", true};
    SetLocale(german);
    auto e = BootConsent(german);
    FinishRegionCheck(*e);
    StepTo(*e, 4.5);
    return e;
  }
  // LC_ALL is written only when the case names it, because the fixture has already removed it.
  // LANG needs the else branch, because the fixture has set it to C. The fixture's ScopedEnv
  // members undo both afterwards.
  void SetLocale(const ConsentCase& c) {
    if (c.lcAll) ::setenv("LC_ALL", c.lcAll->c_str(), 1);
    if (c.lang) ::setenv("LANG", c.lang->c_str(), 1);
    else ::unsetenv("LANG");
  }
  // Built after the base fixture and stopped before it is torn down. Engines are locals of the
  // tests, so they are gone before the server stops.
  KitServer server;
};

// 3.9 s and 4.2 s lie on either side of the 4 s intro. At 8 s the level would long have been
// reached without a question, so a start-up scene that is still active means it is waiting for the
// answer.
TEST_P(ConsentFlowTest, ThePanelShowsAfterTheIntroOnlyWhereTheRegionNeedsConsent) {
  const ConsentCase& c = GetParam();
  SetLocale(c);
  auto e = BootConsent(c);
  FinishRegionCheck(*e);
  auto& scenes = e->Service<engine::SceneManager>();
  StepTo(*e, 3.9);
  EXPECT_FALSE(IsPanelUp(*e)) << "never during the intro";
  StepTo(*e, 4.2);
  EXPECT_EQ(IsPanelUp(*e), c.isPanelShown);
  StepTo(*e, 8.0);
  if (c.isPanelShown) {
    EXPECT_EQ(scenes.ActiveSceneIndex(), 0) << "the level waits for the answer";
    EXPECT_TRUE(IsPanelUp(*e));
    auto* starter = e->FindObjectOfType<game::SDKStarterJX>();
    ASSERT_NE(starter, nullptr);
    EXPECT_TRUE(starter->IsAskingConsent());
  } else {
    EXPECT_EQ(scenes.ActiveSceneIndex(), 1);
    EXPECT_EQ(e->FindObjectsOfType<game::ZefkoPrefabGorvane>().size(), 1u);
  }
}

// GoogleTest finds this by argument lookup and prints the name in place of the struct's raw bytes.
// It has to stay in the same namespace as ConsentCase.
void PrintTo(const ConsentCase& c, std::ostream* os) { *os << c.name; }

// The values run in the order of ConsentCase: name, LC_ALL, LANG, probe, lookup status, lookup
// country, panel expected. For example, SwissLocaleProbeFails offers DE from the lookup but
// expects no panel, which proves that the Swiss locale decided. The line break in one answer
// checks that space around the country code does no harm.
INSTANTIATE_TEST_SUITE_P(
    Regions, ConsentFlowTest,
    ::testing::Values(
        // No network: nothing is looked up, the player counts as in the United States.
        ConsentCase{"GermanLocaleNoNetwork", std::nullopt, "de_DE.UTF-8", Probe::Unreachable, 200, "DE", false},
        // The probe fails: the system region decides.
        ConsentCase{"GermanLocaleProbeFails", std::nullopt, "de_DE.UTF-8", Probe::Fails, 200, "US", true},
        ConsentCase{"SwissLocaleProbeFails", std::nullopt, "de_CH.UTF-8", Probe::Fails, 200, "DE", false},
        ConsentCase{"LcAllBeatsLang", "en_US.UTF-8", "de_DE.UTF-8", Probe::Fails, 200, "DE", false},
        ConsentCase{"LcAllBritish", "en_GB.UTF-8", "en_US.UTF-8", Probe::Fails, 200, "US", true},
        ConsentCase{"NoLocaleRegion", std::nullopt, "C", Probe::Fails, 200, "DE", false},
        // The IP answer beats the system region.
        ConsentCase{"IpGermanyOnUsLocale", std::nullopt, "en_US.UTF-8", Probe::Answers, 200, "DE\n", true},
        ConsentCase{"IpSwitzerlandOnGermanLocale", std::nullopt, "de_DE.UTF-8", Probe::Answers, 200, "CH", false},
        // The lookup fails or answers nonsense: the system region again.
        ConsentCase{"LookupFailsGermanLocale", std::nullopt, "de_DE.UTF-8", Probe::Answers, 500, "", true},
        ConsentCase{"LookupNonsenseGermanLocale", std::nullopt, "de_DE.UTF-8", Probe::Answers, 200, "<html>", true},
        ConsentCase{"LookupFailsUsLocale", std::nullopt, "en_US.UTF-8", Probe::Answers, 500, "DE", false}),
    [](const ::testing::TestParamInfo<ConsentCase>& p) { return std::string(p.param.name); });

using ConsentAnswerTest = ConsentFlowTest;

// The first run ends without ApplicationQuit, so the second start can know of the consent only
// from what the button press wrote to disk.
TEST_F(ConsentAnswerTest, AgreeingIsSavedBeforeTheLevelAndTheNextStartAsksNoMore) {
  const ConsentCase german{"", std::nullopt, "de_DE.UTF-8", Probe::Fails, 200, "DE", true};
  SetLocale(german);
  {
    auto e = BootConsent(german);
    FinishRegionCheck(*e);
    StepTo(*e, 4.5);
    ASSERT_TRUE(IsPanelUp(*e));
    auto& scenes = e->Service<engine::SceneManager>();
    engine::Object* agree = e->FindObject("Agree");
    ASSERT_NE(agree, nullptr);
    auto* button = agree->GetComponent<engine::ui::Button>();
    ASSERT_NE(button, nullptr);
    button->Click();  // through the scene's binding
    EXPECT_FALSE(IsPanelUp(*e));
    EXPECT_EQ(scenes.ActiveSceneIndex(), 0) << "the level scene is still on its way";
    EXPECT_EQ(e->Service<engine::Preferences>().GetInt("GDPR", 0), 1);
    // Reads the file itself, since GetInt could answer from memory. The pattern allows any spacing
    // around the colon, and its closing word boundary keeps a value such as 10 from passing as 1.
    EXPECT_TRUE(std::regex_search(PrefsFile(dir), std::regex("\"GDPR\"\\s*:\\s*1\\b")))
        << "on disk before the scene switch: " << PrefsFile(dir);
    e->StepSeconds(1.0f);
    EXPECT_EQ(scenes.ActiveSceneIndex(), 1);
    EXPECT_EQ(e->FindObjectsOfType<game::ZefkoPrefabGorvane>().size(), 1u) << "the level scene came once";
    EXPECT_EQ(e->FindObjectOfType<game::SDKStarterJX>(true), nullptr) << "the starter went with the start-up scene";
    EXPECT_EQ(Panel(*e), nullptr);
    EXPECT_EQ(e->FindObjectOfType<game::TextLink>(true), nullptr);
  }
  // Same folder and same German settings as before, so the saved consent is the one difference
  // that can keep the panel away.
  auto e = BootConsent(german);
  FinishRegionCheck(*e);
  StepTo(*e, 4.2);
  EXPECT_FALSE(IsPanelUp(*e)) << "agreed before";
  StepTo(*e, kLevelReachedSeconds);
  EXPECT_EQ(e->Service<engine::SceneManager>().ActiveSceneIndex(), 1);
}

TEST_F(ConsentAnswerTest, WithoutProbeAddressesTheSystemRegionDecidesAndNoOutageIsClaimed) {
  // Only the locale fields matter here: the test calls Boot directly and clears both addresses, so
  // the probe state and the country are never put to use.
  const ConsentCase german{"", std::nullopt, "de_DE.UTF-8", Probe::Answers, 200, "US", true};
  SetLocale(german);
  auto e = Boot([](engine::Engine& engine) {
    engine.Service<engine::NetworkStatus>().OverrideReachable(true);
    auto settings = engine.Service<engine::Resources>().LoadAsset<game::TirnSDKSettings>(game::TirnSDKSettings::kResourcePath);
    ASSERT_NE(settings, nullptr);
    settings->connectivityProbeUrl.clear();
    settings->ipCountryUrl.clear();
  });
  StepTo(*e, 4.5);
  EXPECT_TRUE(IsPanelUp(*e)) << "a German system region asks";
  // Having no address to ask must not be reported as a lost connection or a refused request; the
  // log names the missing addresses instead.
  EXPECT_FALSE(e->Log().Contains("There is no internet connection"));
  EXPECT_FALSE(e->Log().Contains("refused"));
  EXPECT_TRUE(e->Log().Contains("no probe or IP lookup address is set"));
}

TEST_F(ConsentAnswerTest, TheKitStartsNothingBeforeAgreeingAndEverythingAfterThePress) {
  // A remote answer waits in the data folder: fetched, it would be seen at once.
  fs::create_directories(dir);
  // The value 7 is the marker: it must not be seen while the panel is up, and must have reached
  // RemoteConfigValues at the end.
  std::ofstream(dir / "remote-config.json") << "{\"INT_StartLevel\": 7}\n";
  const ConsentCase german{"", std::nullopt, "de_DE.UTF-8", Probe::Fails, 200, "DE", true};
  SetLocale(german);
  auto e = BootConsent(german);
  // Lets pointer events fed to Input reach the panel's button; the earlier test calls Click on the
  // button directly.
  engine::InstallPointerPicking(*e);
  FinishRegionCheck(*e);
  StepTo(*e, 8.0);
  ASSERT_TRUE(IsPanelUp(*e));
  auto& ads = e->Service<engine::LocalAdService>();
  auto& remote = e->Service<engine::RemoteConfig>();
  // Run at two moments, with the trace text telling which one failed. It looks the services' state
  // up anew on each call, so the second run checks the state after the press and not a saved
  // result.
  const auto nothingYet = [&](const char* when) {
    SCOPED_TRACE(when);
    EXPECT_FALSE(ads.IsInitialized()) << "no advertising service";
    EXPECT_FALSE(ads.IsReady(engine::AdKind::Interstitial)) << "no advert loaded";
    EXPECT_FALSE(remote.IsFetching());
    EXPECT_FALSE(remote.HasFetched("INT_StartLevel")) << "no remote configuration";
    EXPECT_TRUE(e->Service<engine::FirstAnalytics>().Record().empty());
    EXPECT_TRUE(e->Service<engine::SecondAnalytics>().Record().empty());
    EXPECT_TRUE(e->Service<engine::AttributionService>().Record().empty());
    EXPECT_FALSE(e->Log().Contains("MediationManager: consent")) << "no consent claimed";
    EXPECT_EQ(e->FindObjectOfType<game::MediationManager>(), nullptr) << "the kit's managers are asleep";
  };
  nothingYet("the panel is up");

  // The player agrees, through the pointer on the panel's button.
  const auto at = engine::ui::ScreenCenterOf(*e, "KitStart/Consent/ConsentPanel/Box/Agree");
  ASSERT_TRUE(at);
  auto& in = e->Service<engine::Input>();
  // Press and release are fed in separate frames so that the state in between can be checked: the
  // answer counts on release, not when the finger goes down.
  in.Feed(engine::InputEvent::Press(*at));
  e->StepFrames(1);
  nothingYet("the finger is still down");
  in.Feed(engine::InputEvent::Release(*at));
  // A few frames give the click time to wake the managers and the remote configuration time to
  // arrive.
  e->StepFrames(3);
  EXPECT_FALSE(IsPanelUp(*e));
  EXPECT_TRUE(ads.IsInitialized()) << "the advertising service starts after the answer";
  EXPECT_TRUE(remote.HasFetched("INT_StartLevel")) << "and the remote configuration is fetched";
  EXPECT_TRUE(e->Log().Contains("MediationManager: consent given or not needed"));
  EXPECT_FALSE(e->Log().Contains("MediationManager: consent not given"));
  e->StepSeconds(1.0f);
  EXPECT_EQ(e->Service<engine::SceneManager>().ActiveSceneIndex(), 1);
  EXPECT_EQ(game::RemoteConfigValues::Of(*e).INT_StartLevel, 7);
}

TEST_F(ConsentAnswerTest, ThePrivacyLinkReachesTheOpenerAsOneArgumentAndTheOpenerIsReaped) {
  auto e = BootToGermanPanel();
  // The helper's own assertions end only the helper, so the test checks here that it really got an
  // engine with the panel up.
  ASSERT_TRUE(e && IsPanelUp(*e));
  // A stand-in opener that writes down what it was given; a shell would also run the `touch`.
  const fs::path opener = dir / "opener.sh";
  fs::create_directories(dir);  // nothing of the game has written there while the panel is up
  // The script appends its first argument and its argument count, parted by a bar, so a line
  // ending in |1 shows that the address came as a single argument.
  std::ofstream(opener) << "#!/bin/sh\nprintf '%s|%s\\n' \"$1\" \"$#\" >> '" << (dir / "opened").string() << "'\n";
  fs::permissions(opener, fs::perms::owner_all);
  auto& urls = e->Service<engine::UrlOpener>();
  urls.SetOpenerProgram(opener.string());
  urls.SetOpensWhenHeadless(true);
  auto* link = e->FindObjectOfType<game::TextLink>();
  ASSERT_NE(link, nullptr);
  // Three clicks: the address authored in the scene, one with characters that a shell would act
  // on, and a file address that must be turned away before an opener starts.
  link->OnPointerClick({});
  link->link = "https://boltyard.example.com/a;touch${IFS}" + (dir / "ran").string();
  link->OnPointerClick({});
  link->link = "file:///etc/passwd";
  link->OnPointerClick({});
  // Openers run as separate processes and write the file in their own time, so it is read only
  // after none is running. The 20 s bound keeps a stuck opener from hanging the test.
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (urls.RunningOpeners() > 0 && std::chrono::steady_clock::now() < until) {
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  EXPECT_EQ(urls.RunningOpeners(), 0) << "every opener was reaped";
  std::ifstream in(dir / "opened");
  // A set makes the comparison independent of which opener wrote first.
  std::set<std::string> opened;
  for (std::string line; std::getline(in, line);) opened.insert(line);
  // The two openers may finish in either order; each got its address as its one argument, and
  // the file address never reached an opener.
  const std::set<std::string> expected = {"https://boltyard.example.com/privacy|1",
                                          "https://boltyard.example.com/a;touch${IFS}" + (dir / "ran").string() + "|1"};
  EXPECT_EQ(opened, expected);
  // A shell would have taken the part after the semicolon as a command of its own and created this
  // file.
  EXPECT_FALSE(fs::exists(dir / "ran")) << "no shell read the address";
  EXPECT_TRUE(IsPanelUp(*e)) << "the link leaves the question open";
}

}  // namespace
