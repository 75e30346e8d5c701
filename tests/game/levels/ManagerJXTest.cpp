// The level builder: which template and sky a level gets, the start events and the attempt
// count, the timeline from the level scene's start, and the connection check against a local
// server.
#include <gtest/gtest.h>
#include <httplib.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <thread>

#include "engine/Engine.h"
#include "engine/analytics/FirstAnalytics.h"
#include "engine/analytics/SecondAnalytics.h"
#include "engine/content/Resources.h"
#include "engine/content/SceneManager.h"
#include "engine/net/WebRequests.h"
#include "engine/render/RenderSettings.h"
#include "engine/ui/PressButton.h"
#include "game/bonus_car/BonusCarManager.h"
#include "game/GameTypes.h"
#include "tests/game/GameTestEngine.h"
#include "game/core/GameManager.h"
#include "game/core/RemoteConfigValues.h"
#include "game/core/ZefkoPrefabGorvane.h"
#include "game/levels/ManagerJX.h"
#include "game/levels/PlayerPoints.h"
#include "game/meta/ChestManager.h"
#include "game/robots/EnemyInfoNew.h"
#include "game/robots/EnemyMove.h"
#include "game/screens/UIManagerGorvane.h"

namespace {

namespace fs = std::filesystem;
using game::ManagerJX;

// Two fixtures share the work. The first calls the builder's choice functions directly on a
// hand-made hub and checks tables of templates and skies. The second loads the real level scene
// through Boot(), which sets the shared game record and remote values before the scene starts,
// then steps scaled time and reads events, flags and screens. The connection tests extend it with
// a local HTTP server whose answers they control, so the builder's requests run for real.
constexpr float kFrame = 1.0f / 60.0f;

// --- The template-choice and sky tables: the builder's pure choices -------------------------

class ManagerJXChoiceTest : public ::testing::Test {
 protected:
  // No frame is ever stepped here, so the builder does not start a level; only its choice
  // functions run, reading the hub and record wired up below.
  ManagerJXChoiceTest() {
    e.Log().SetStderrLevel(engine::LogLevel::Off);
    engine::Object* hubObject = e.CreateObject("hub");
    hub = hubObject->AddComponent<game::ZefkoPrefabGorvane>();
    hub->gameData = std::make_shared<game::GameDatasGorvane>();
    builder = e.CreateObject("builder")->AddComponent<ManagerJX>();
    builder->_zefkoPrefab = hub;
    // Seven materials make the indexes 0 to 6 valid, and 6 is the highest the sky table expects.
    for (int i = 0; i < 7; ++i) builder->skyboxMaterials.push_back(std::make_shared<engine::Material>("sky"));
  }
  engine::Engine e;
  game::ZefkoPrefabGorvane* hub = nullptr;
  ManagerJX* builder = nullptr;
};

// Bonus runs fall on levels 4, 9, 14, 19 and so on, and the two types take turns: with
// turretBonusFirst off, 4 gives type 1 and 9 gives type 2, and turning it on swaps them. With
// bonuses in the first five levels disabled, level 4 is played as a normal level and hides the
// bonus offer, while level 19 is not affected.
TEST_F(ManagerJXChoiceTest, TemplateChoiceTable) {
  struct Row {
    int n;
    bool openNormalLevel;
    int lastBonusLevelId;
    bool turretBonusFirst;
    bool showBonusInFirst5;
    const char* path;
    bool isBonus;
    bool hidesOffer;
  };
  const Row rows[] = {
      {1, false, 0, false, true, "Levels/Level1", false, false},
      {5, false, 0, true, true, "Levels/Level5", false, false},
      {4, false, 0, false, false, "Levels/Level4", false, true},
      {4, false, 0, true, false, "Levels/Level4", false, true},
      {4, false, 0, false, true, "Levels/BonusLevelType1", true, false},
      {4, false, 0, true, true, "Levels/BonusLevelType2", true, false},
      {14, false, 0, false, true, "Levels/BonusLevelType1", true, false},
      {24, false, 0, true, true, "Levels/BonusLevelType2", true, false},
      {9, false, 0, false, true, "Levels/BonusLevelType2", true, false},
      {9, false, 0, true, true, "Levels/BonusLevelType1", true, false},
      {19, false, 0, false, false, "Levels/BonusLevelType2", true, false},
      {34, false, 0, true, true, "Levels/BonusLevelType1", true, false},
      // Back at a bonus index after its bonus run: the normal level of that index.
      {9, true, 0, false, true, "Levels/Level9", false, false},
      {9, false, 9, false, true, "Levels/Level9", false, false},
      {14, false, 9, false, true, "Levels/BonusLevelType1", true, false},
  };
  // A reference to the engine's own values, so each row's settings are what the builder reads.
  auto& remote = game::RemoteConfigValues::Of(e);
  for (const Row& r : rows) {
    hub->gameData->openNormalLevel = r.openNormalLevel;
    hub->gameData->lastBonusLevelId = r.lastBonusLevelId;
    remote.TurretBonusFirst = r.turretBonusFirst;
    remote.ShowBonusLevelInFirst5Levels = r.showBonusInFirst5;
    const ManagerJX::TemplateChoice c = builder->ChooseTemplate(r.n);
    SCOPED_TRACE("n=" + std::to_string(r.n) + " open=" + std::to_string(r.openNormalLevel) +
                 " last=" + std::to_string(r.lastBonusLevelId) + " T=" + std::to_string(r.turretBonusFirst) +
                 " S=" + std::to_string(r.showBonusInFirst5));
    EXPECT_EQ(c.path, r.path);
    EXPECT_EQ(c.isBonus, r.isBonus);
    EXPECT_EQ(c.hideBonusOffer, r.hidesOffer);
  }
}

// Bonus levels take sky 2 with fog on; the same index replayed as a normal level falls back to its
// group's sky, so 9 goes from sky 2 with fog to sky 1 without. Skies for levels 6, 8 and 10 leave
// the fog as it was.
TEST_F(ManagerJXChoiceTest, SkyTable) {
  struct Row {
    int levelInd;
    bool openNormalLevel;
    int sky;
    int fog;  // 1 on, 0 off, -1 unchanged
  };
  const Row rows[] = {
      {1, false, 0, 0},  {3, false, 0, 0},  {4, false, 2, 1}, {4, true, 0, 0},   {5, false, 1, 0},
      {6, false, 6, -1}, {8, false, 6, -1}, {9, false, 2, 1}, {9, true, 1, 0},   {10, false, 6, -1},
      {11, false, 2, 0}, {14, true, 2, 0},  {15, false, 3, 0}, {29, false, 2, 1}, {30, false, 6, 0},
  };
  for (const Row& r : rows) {
    hub->gameData->openNormalLevel = r.openNormalLevel;
    const ManagerJX::SkyChoice s = builder->ChooseSky(r.levelInd);
    SCOPED_TRACE("L=" + std::to_string(r.levelInd) + " open=" + std::to_string(r.openNormalLevel));
    EXPECT_EQ(s.index, r.sky);
    EXPECT_EQ(s.fog, r.fog);
  }
}

// --- The authored level scene, loaded directly -----------------------------------------------

class LevelSceneTest : public ::testing::Test {
 protected:
  LevelSceneTest() : dir(gametest::FreshDataDir("level")) {}
  ~LevelSceneTest() override {
    // The engine was made on this folder, so it is released before the folder is deleted.
    e.reset();
    fs::remove_all(dir);
  }

  /// A fresh engine on the content, with the shared record set up by `prepare` before the
  /// level scene loads; steps until the level builder has started.
  template <class F>
  void Boot(F prepare) {
    // Replaces any engine from an earlier call, so a table test can boot afresh for each row.
    e = gametest::MakeGameEngine(dir);
    // This is the shared record the level scene will read too. It is changed here, before
    // LoadScene, because the builder picks its template and counts the attempt while starting.
    data = e->Service<engine::Resources>().LoadAsset<game::GameDatasGorvane>("Data/GameDatasGorvane");
    // A failed ASSERT only leaves this helper, not the test that called it.
    ASSERT_NE(data, nullptr);
    prepare(*data, game::RemoteConfigValues::Of(*e));
    ASSERT_TRUE(e->Service<engine::SceneManager>().LoadScene(1));
    // The builder does not exist until the scene has loaded, so this waits up to ten frames for it
    // to appear and start. The two checks after it tell which of those failed.
    for (int i = 0; i < 10 && !(builder() && builder()->Started()); ++i) e->Step(kFrame);
    ASSERT_NE(builder(), nullptr);
    ASSERT_TRUE(builder()->Started());
    // The builder's waits count from the clock it read in its Start, which the frame then
    // moved on by its own length.
    t0 = e->GetTime().time - e->GetTime().deltaTime;
  }
  void Boot() {
    Boot([](game::GameDatasGorvane&, game::RemoteConfigValues&) {});
  }
  // Looked up on each call rather than kept, since a restart reloads the scene and with it the
  // builder.
  ManagerJX* builder() const { return ManagerJX::Instance(*e); }
  game::UIManagerGorvane* ui() const { return builder() ? builder()->_gameUIManager.Get() : nullptr; }
  /// Steps until `seconds` of scaled time have passed since the builder started.
  void StepTo(double seconds) {
    while (e->GetTime().time - t0 + 1e-9 < seconds) e->Step(kFrame);
  }
  // Gives the earliest entry of that name, or null. The pointer leads into the service's record,
  // so it should be read before more frames are stepped or the record is cleared.
  const engine::FirstAnalytics::Entry* First(std::string_view name) const {
    for (const auto& entry : e->Service<engine::FirstAnalytics>().Record()) {
      if (entry.name == name) return &entry;
    }
    return nullptr;
  }
  // The kind is compared as well, because other kinds of entry, such as progression, share the
  // same record.
  const engine::SecondAnalytics::Entry* Design(std::string_view name) const {
    for (const auto& entry : e->Service<engine::SecondAnalytics>().Record()) {
      if (entry.kind == "design" && entry.name == name) return &entry;
    }
    return nullptr;
  }

  fs::path dir;
  std::unique_ptr<engine::Engine> e;
  std::shared_ptr<game::GameDatasGorvane> data;
  double t0 = 0;
};

TEST_F(LevelSceneTest, TheFirstPlayOfLevelOneSendsItsStartEventsAndCountsTheAttempt) {
  Boot([](game::GameDatasGorvane& d, game::RemoteConfigValues&) {
    d.levelInd = 1;
    d.levelPlayCounts.clear();  // a saved list shorter than the level index grows first
  });
  const auto* first = First("level_01_started");
  ASSERT_NE(first, nullptr);
  EXPECT_TRUE(first->params.empty());
  // The interface's own start event (the hands the player has) may come first.
  const auto& second = e->Service<engine::SecondAnalytics>().Record();
  size_t at = 0;
  while (at < second.size() && second[at].name != "level_01_started") ++at;
  // The entry after the match is read too, so it must exist.
  ASSERT_LT(at + 1, second.size());
  EXPECT_EQ(second[at].kind, "design");
  // The attempt sent is the count before this play, hence 0, while the stored count has already
  // gone up to 1 below.
  EXPECT_EQ(second[at].fields, (engine::AnalyticsParams{{"levelId", "01"}, {"attempt", "0"}}));
  EXPECT_EQ(second[at + 1].kind, "progression");
  EXPECT_EQ(second[at + 1].status, "Start");
  EXPECT_EQ(second[at + 1].level, "1");
  // The list is indexed by level, so level 1 needs two entries, 0 and 1.
  ASSERT_EQ(data->levelPlayCounts.size(), 2u);
  EXPECT_EQ(data->levelPlayCounts[1], 1);
  EXPECT_FALSE(data->playingBonusLevel);
  EXPECT_NE(game::PlayerPoints::Instance(*e), nullptr) << "the template is in the scene";

  // The next play of the same level (a retry reloads the scene) counts on.
  game::GameManager::Instance(*e)->RestartLevel();
  // Clears the first play's events, so the search below can only find the one sent by the retry.
  e->Service<engine::SecondAnalytics>().ClearRecord();
  e->StepFrames(3);
  const auto* again = Design("level_01_started");
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(again->fields[1], (std::pair<std::string, std::string>{"attempt", "1"}));
  EXPECT_EQ(data->levelPlayCounts[1], 2);
}

TEST_F(LevelSceneTest, TemplatesLoadAsChosenAndMissingOnesFallBack) {
  struct Row {
    int levelInd;
    bool turretBonusFirst;
    const char* event;
    bool bonus;
    bool errorLogged;
  };
  const Row rows[] = {
      {4, false, "level_04_started_bonus", true, false},  // the on-foot bonus run
      {9, false, "level_09_started_bonus", true, false},  // the car run (no path of its own)
      {7, false, "level_07_started", false, false},       // a designed level
      {31, false, "level_31_started", false, true},       // past the designed levels: the first level
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.event);
    Boot([&](game::GameDatasGorvane& d, game::RemoteConfigValues& remote) {
      // The level index, the normal-level switch and the last bonus id together decide between
      // bonus and normal, so all are set for each row rather than left to the saved record.
      d.levelInd = r.levelInd;
      d.openNormalLevel = false;
      d.lastBonusLevelId = 0;
      remote.TurretBonusFirst = r.turretBonusFirst;
    });
    EXPECT_NE(First(r.event), nullptr);
    EXPECT_EQ(data->playingBonusLevel, r.bonus);
    // Only the level 9 row plays the car run, and it is the one row that is not required to have a
    // player path.
    const bool car = r.levelInd == 9;
    EXPECT_EQ(game::BonusCarManager::Instance(*e) != nullptr, car);
    game::PlayerPoints* path = game::PlayerPoints::Instance(*e);
    if (!car) {
      ASSERT_NE(path, nullptr) << "the level can be played";
      EXPECT_EQ(path->isBonusLevel, r.bonus);
    }
    // The text is only the beginning of the message, so it matches whatever template is named
    // after it. Level 31 is the row that must log it, and it still has to be playable.
    EXPECT_EQ(e->Log().Contains("ManagerJX: no", engine::LogLevel::Error), r.errorLogged);
  }
}

TEST_F(LevelSceneTest, ASkyPastTheDesignersListTakesTheLastOne) {
  // Level 41 picks a sky index beyond the scene's list, which must cost a warning and not an empty
  // sky.
  Boot([](game::GameDatasGorvane& d, game::RemoteConfigValues&) { d.levelInd = 41; });
  const auto& skies = builder()->skyboxMaterials;
  ASSERT_FALSE(skies.empty());
  EXPECT_EQ(e->Service<engine::RenderSettings>().skybox, skies.back());
  EXPECT_TRUE(e->Log().Contains("no sky material", engine::LogLevel::Warning));
}

TEST_F(LevelSceneTest, TheLoadingTimelineFromTheLevelScenesStart) {
  Boot();
  int raised = 0;
  // Counts how often the robots' set-up event is raised; it is attached after the builder has
  // started but well before 2.6 s.
  builder()->runAfterPlayerPoints.Add(nullptr, [&] { ++raised; });
  game::PlayerPoints* path = game::PlayerPoints::Instance(*e);
  ASSERT_NE(path, nullptr);
  game::GameManager* hub = game::GameManager::Instance(*e);
  ASSERT_NE(hub, nullptr);

  // StepTo stops on the first frame at or past the mark, so with frames of 1/60 s this lands near
  // 0.683 s and the next near 0.733 s, one on each side of 0.7.
  StepTo(0.68);
  EXPECT_FALSE(path->isSetup);
  StepTo(0.72);
  EXPECT_TRUE(path->isSetup) << "the path is read 0.7 s in";

  StepTo(1.9);
  ui()->TapToPlayClicked();
  EXPECT_FALSE(hub->IsGameStarted) << "a tap before 2 s is ignored";
  StepTo(2.1);
  ui()->TapToPlayClicked();
  EXPECT_TRUE(hub->IsGameStarted) << "a tap after 2 s starts the level";

  StepTo(2.58);
  EXPECT_EQ(raised, 0);
  StepTo(2.62);
  EXPECT_EQ(raised, 1) << "the robots finish their set-up 2.6 s in";
  StepTo(5.0);
  EXPECT_EQ(raised, 1) << "once per level";
}

TEST_F(LevelSceneTest, TheLevelClocksRunUntilAScreenTakesOver) {
  Boot();
  StepTo(1.0);
  EXPECT_NEAR(data->levelGameOverSeconds, 1.0, 0.05);
  // Kept for comparison: once levelFinished is set, another second of play must not move either
  // clock.
  const float completed = data->levelCompletedSeconds;
  builder()->levelFinished = true;
  StepTo(2.0);
  EXPECT_NEAR(data->levelGameOverSeconds, 1.0, 0.05);
  EXPECT_FLOAT_EQ(data->levelCompletedSeconds, completed);
}

/// Kills, in hierarchy order, the first `count` living robots of the path.
void KillRobots(engine::Engine& e, int count) {
  game::PlayerPoints* path = game::PlayerPoints::Instance(e);
  ASSERT_NE(path, nullptr);
  for (int i = 0; i < count; ++i) {
    ASSERT_FALSE(path->enemyList.empty());
    // Takes the front each time because a killed robot leaves the list at once. If it stayed, the
    // loop would hit the same robot again and the counts in the tests would be wrong.
    game::EnemyMove* robot = path->enemyList.front().Get();
    ASSERT_NE(robot, nullptr);
    robot->GetObject().GetComponent<game::EnemyInfoNew>()->EnemyMakeDead();
  }
}

TEST_F(LevelSceneTest, TheFirstLevelPlaysFromItsFirstStopToItsWin) {
  Boot([](game::GameDatasGorvane& d, game::RemoteConfigValues&) { d.levelInd = 1; });
  game::GameManager* hub = game::GameManager::Instance(*e);
  int wins = 0;
  // Counted rather than flagged, so that a second win would be noticed at the end.
  hub->GameWin.Add(nullptr, [&] { ++wins; });
  StepTo(2.2);
  ui()->TapToPlayClicked();
  ASSERT_TRUE(hub->RunGame());
  game::PlayerPoints* path = game::PlayerPoints::Instance(*e);
  ASSERT_EQ(path->enemyList.size(), 5u);
  // The targets are running totals of kills, not sizes of waves: two kills open the way to the
  // stop, and three more make five and lead to the win point.
  ASSERT_EQ(path->targetCountForNextPos, (std::vector<int>{2, 5}));

  KillRobots(*e, 2);  // the first wave: the player walks past point 1 to the stop at point 2
  // Four seconds leave time to walk to the stop, and the next wave must wake when the player gets
  // there.
  e->StepSeconds(4.0f);
  EXPECT_EQ(path->playerPosIndex, 2);
  EXPECT_TRUE(path->isArrivePoint);
  for (const auto& robot : path->enemyList) EXPECT_TRUE(robot->isReadyForMove) << "the second wave woke";
  EXPECT_NE(First("level_01_point_2"), nullptr);

  KillRobots(*e, 3);  // the final wave: on to the win point
  e->StepSeconds(4.0f);
  EXPECT_EQ(path->playerPosIndex, 3);
  EXPECT_EQ(wins, 1);
  EXPECT_NE(First("level_01_point_99"), nullptr);
  EXPECT_TRUE(e->Log().Contains("Interface: LevelCompletedNewUI")) << "level 1 opens its win screen at once";
  // The player is standing on the win point now; staying there must not win again.
  e->StepSeconds(3.0f);
  EXPECT_EQ(wins, 1);
}

TEST_F(LevelSceneTest, TheOnFootBonusRunIsWonAfterItsKillTarget) {
  Boot([](game::GameDatasGorvane& d, game::RemoteConfigValues& remote) {
    d.levelInd = 4;
    d.openNormalLevel = false;
    remote.ShowBonusLevelInFirst5Levels = true;
    remote.TurretBonusFirst = false;
  });
  ASSERT_TRUE(data->playingBonusLevel);
  StepTo(2.2);
  ui()->TapToPlayClicked();
  // Read from the path itself, so the test follows the template if its target changes.
  const int target = game::PlayerPoints::Instance(*e)->targetCountForNextPos.front();
  // One short of the target, followed by a wait longer than the delay of the win screen, proves
  // that it is the last kill that opens it.
  KillRobots(*e, target - 1);
  e->StepSeconds(1.3f);
  EXPECT_FALSE(e->Log().Contains("Interface: LevelCompletedBonusLevelNewUI")) << "one kill short of the target";
  KillRobots(*e, 1);
  // The screen must still be closed 1.1 s after the last kill and open at 1.3 s.
  e->StepSeconds(1.1f);
  EXPECT_FALSE(e->Log().Contains("Interface: LevelCompletedBonusLevelNewUI"));
  e->StepSeconds(0.2f);
  EXPECT_TRUE(e->Log().Contains("Interface: LevelCompletedBonusLevelNewUI"));
  e->StepSeconds(3.0f);
  EXPECT_EQ(game::PlayerPoints::Instance(*e)->playerPosIndex, 1) << "the player still walks on";
  EXPECT_EQ(First("level_04_point_99"), nullptr) << "but a bonus run's points do nothing on arrival";
}

// The choice is made on the key count at the moment of the click, not on the one at level start: 2
// keys growing to 3 open the room, and 3 falling to 2 do not.
TEST_F(LevelSceneTest, TheWinButtonsOpenTheChestRoomOnTheCurrentThreeKeys) {
  struct Row {
    int keysAtStart;
    int keysAtWin;  // the win screen may have banked this level's key meanwhile
    bool chestRoom;
  };
  const Row rows[] = {{2, 3, true}, {3, 3, true}, {3, 2, false}, {0, 0, false}};
  for (const Row& r : rows) {
    SCOPED_TRACE(std::to_string(r.keysAtStart) + " keys at the start, " + std::to_string(r.keysAtWin) + " at the win");
    Boot([&](game::GameDatasGorvane& d, game::RemoteConfigValues&) { d.keyCount = r.keysAtStart; });
    auto* chest = e->FindObjectOfType<game::ChestManager>(true);  // the interface's chest room
    ASSERT_NE(chest, nullptr);
    int machineSteps = 0;
    // Counts how often the flow goes on after the win screen. Without the room that happens on the
    // click; with it, only once the room is left.
    game::GameManager::Instance(*e)->CallAfterWinScreen.Add(nullptr, [&] { ++machineSteps; });
    StepTo(2.5);  // the body has read the key count
    data->keyCount = r.keysAtWin;
    builder()->NoThanksClickedWinScreen();
    EXPECT_EQ(chest->isActive, r.chestRoom);
    EXPECT_EQ(machineSteps, r.chestRoom ? 0 : 1);
    EXPECT_EQ(data->keyCount, r.keysAtWin) << "no key is taken back";
    if (r.chestRoom) {
      // Leaving the room goes on along the handler's road: the win screen is already done.
      chest->LoseItClicked();
      EXPECT_EQ(machineSteps, 1);
      // Leaving the room is what uses up the three keys; opening it left them alone.
      EXPECT_EQ(data->keyCount, 0);
    }
  }
}

// --- The connection check ---------------------------------------------------------------------

/// A probe endpoint on the loopback address whose answer the test switches.
class ProbeServer {
 public:
  ProbeServer() {
    // The pattern takes every path, so one handler answers all three probe addresses and hits
    // counts them together.
    server_.Get(".*", [this](const httplib::Request&, httplib::Response& res) {
      ++hits;
      res.status = status.load();
      res.set_content("ok", "text/plain");
    });
    // The port is bound before the thread starts, so Url() is right as soon as the constructor
    // returns, and a free port is taken whatever else is running.
    port_ = server_.bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server_.listen_after_bind(); });
  }
  ~ProbeServer() {
    // stop() makes the listening call return; without it join() would wait for ever, and the
    // thread has to end before the server it uses is destroyed.
    server_.stop();
    thread_.join();
  }
  std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }
  // Both counters are shared between the server's thread and the test's, so they are atomic.
  std::atomic<int> status{200};
  std::atomic<int> hits{0};

 private:
  httplib::Server server_;
  int port_ = 0;
  std::thread thread_;
};

// Adds the local server and the settings that switch the check on. The server belongs to the
// derived part, so it is destroyed before the base fixture drops the engine.
class ConnectionCheckTest : public LevelSceneTest {
 protected:
  void BootChecked(int levelInd, int playedWithoutInternet, bool checkNew = true) {
    Boot([&](game::GameDatasGorvane& d, game::RemoteConfigValues& remote) {
      d.levelInd = levelInd;
      d.internetCheckOn = true;
      d.playedWithoutInternetCount = playedWithoutInternet;
      remote.InternetCheckNew = checkNew;
    });
    // Set after the scene has started, which is still in time because the check comes about 2 s
    // into the level.
    builder()->countryProbeUrl = server.Url("/country/");
    builder()->searchProbeUrl = server.Url("/");
    builder()->timeProbeUrl = server.Url("/api/timezone/America");
  }
  void WriteOsSettings(const std::string& json) { std::ofstream(dir / "os-settings.json") << json; }
  /// Steps frames (in real time too, so the server can answer) until `done` or a generous bound.
  template <class F>
  bool StepUntil(F done) {
    // Wall-clock time, not game time: the answer comes from another thread, and game time may be
    // paused while it is awaited.
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!done()) {
      if (std::chrono::steady_clock::now() > until) return false;
      e->Step(kFrame);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
  }
  /// The first service got `name` with "LevelId", the second with "levelId", both `levelId`.
  void ExpectLevelIdEvent(const std::string& name, const std::string& levelId) {
    SCOPED_TRACE(name);
    const auto* first = First(name);
    ASSERT_NE(first, nullptr);
    // Compares the whole parameter list, so an extra field or another spelling of the key fails;
    // the two services differ in the first letter's case.
    EXPECT_EQ(first->params, (engine::AnalyticsParams{{"LevelId", levelId}}));
    const auto* second = Design(name);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->fields, (engine::AnalyticsParams{{"levelId", levelId}}));
  }
  // Null until the interface exists, so the tests assert on it before using it.
  engine::Object* Menu() const { return ui() ? ui()->checkInternetMenu.Get() : nullptr; }

  ProbeServer server;
};

// The plays without connection must exceed half the level index: at level 6 that is 3, so 3 plays
// are not enough and 4 are. The other rows fail on the level or on the remote switch alone.
TEST_F(ConnectionCheckTest, TheCheckRunsOnlyPastLevelTwoWithEnoughPlaysWithoutConnection) {
  struct Row {
    bool checkNew;
    int levelInd;
    int played;
    bool runs;
  };
  const Row rows[] = {
      {true, 2, 5, false},   // level index not above 2
      {true, 6, 3, false},   // 3 is not more than 6 × 0.5
      {true, 6, 4, true},
      {false, 6, 10, false},  // the remote switch is off
  };
  for (const Row& r : rows) {
    SCOPED_TRACE("levelInd=" + std::to_string(r.levelInd) + " played=" + std::to_string(r.played));
    BootChecked(r.levelInd, r.played, r.checkNew);
    // Goes past the moment of the check, so a missing event means it was skipped and not merely
    // late.
    e->StepSeconds(2.5f);
    EXPECT_EQ(First("InternetCheckControlling") != nullptr, r.runs);
  }
}

TEST_F(ConnectionCheckTest, AirplaneModeStopsTheGameAndShowsTheMenu) {
  struct Row {
    const char* settings;
    bool airplane;
  };
  // The version decides which table is read: 16 looks in "system" and 30 in "global". The rows
  // that fill both tables with opposite values show that the other table is ignored.
  const Row rows[] = {
      {R"({"SDK_INT": 30, "global": {"airplane_mode_on": 1}})", true},
      {R"({"SDK_INT": 16, "system": {"airplane_mode_on": 1}, "global": {"airplane_mode_on": 0}})", true},
      {R"({"SDK_INT": 30, "system": {"airplane_mode_on": 1}, "global": {"airplane_mode_on": 0}})", false},
      {R"({"system": {"airplane_mode_on": 1}})", true},  // no version reads as 0: the system table
      {R"(not json)", false},                            // a failed read counts as off
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.settings);
    WriteOsSettings(r.settings);
    // Level 6 with 4 plays passes the entry rule of the check, so the setting alone decides the
    // result.
    BootChecked(6, 4);
    e->StepSeconds(2.2f);
    if (r.airplane) {
      ExpectLevelIdEvent("InternetCheckPopupShowed", "06");
      ExpectLevelIdEvent("InternetCheckPopupShowed_Airplane", "06");
      ExpectLevelIdEvent("AirplaneModeIsOn", "06");
      // The menu comes with a stopped clock, so the level does not play on behind it.
      EXPECT_EQ(e->TimeScale(), 0.0f);
      ASSERT_NE(Menu(), nullptr);
      EXPECT_TRUE(Menu()->ActiveSelf());
    } else {
      ExpectLevelIdEvent("InternetCheckControlling", "06");
      EXPECT_EQ(First("AirplaneModeIsOn"), nullptr);
      EXPECT_EQ(e->TimeScale(), 1.0f);
    }
    e->SetTimeScale(1);
  }
}

TEST_F(ConnectionCheckTest, AnAnsweringProbeLeavesTheLevelAlone) {
  BootChecked(6, 4);
  e->StepSeconds(2.1f);
  // A hit is counted when the request arrives, before its answer is back, so the test also waits
  // until no request is in flight.
  ASSERT_TRUE(StepUntil([&] { return server.hits.load() >= 1 && e->Service<engine::WebRequests>().InFlight() == 0; }));
  // Gives the builder a few frames to act on the answer before the test claims that nothing
  // happened.
  e->StepFrames(3);
  ExpectLevelIdEvent("InternetCheckControlling", "06");
  EXPECT_EQ(server.hits.load(), 1) << "one probe that answers is enough";
  EXPECT_EQ(First("InternetCheckPopupShowed"), nullptr);
  EXPECT_EQ(e->TimeScale(), 1.0f);
  ASSERT_NE(Menu(), nullptr);
  EXPECT_FALSE(Menu()->ActiveSelf());
}

TEST_F(ConnectionCheckTest, TwoFailedProbesShowTheMenuAndItsRetryResumes) {
  // The probe is reached but answers with an error status, which has to count as a failure just
  // like no answer.
  server.status = 500;  // an answer, but not a working connection
  BootChecked(6, 4);
  e->StepSeconds(2.1f);
  // Waits for the event that ends the failed check; by then both probes must have been sent, the
  // second only because the first failed.
  ASSERT_TRUE(StepUntil([&] { return First("InternetCheckPopup") != nullptr; }));
  EXPECT_EQ(server.hits.load(), 2);
  ExpectLevelIdEvent("InternetCheckPopupShowed", "06");
  ExpectLevelIdEvent("InternetCheckPopup", "06");
  EXPECT_EQ(e->TimeScale(), 0.0f) << "paused as in the airplane case, so the retry finds a paused game";
  ASSERT_NE(Menu(), nullptr);
  ASSERT_TRUE(Menu()->ActiveSelf());

  // A retry that fails changes nothing.
  ASSERT_TRUE(engine::ui::PressButton(*e, "ZefkoPrefabGorvane/GameUI/CheckInternetMenu/Panel/Retry"));
  // The flag is up while the retry is in flight, so its falling marks the end of the attempt,
  // whether it worked or not.
  EXPECT_TRUE(ui()->internetChecking);
  ASSERT_TRUE(StepUntil([&] { return !ui()->internetChecking; }));
  EXPECT_EQ(e->TimeScale(), 0.0f);
  EXPECT_TRUE(Menu()->ActiveSelf());

  // One that answers resumes the level.
  server.status = 200;
  ASSERT_TRUE(engine::ui::PressButton(*e, "ZefkoPrefabGorvane/GameUI/CheckInternetMenu/Panel/Retry"));
  ASSERT_TRUE(StepUntil([&] { return !ui()->internetChecking; }));
  // One good answer is enough to start the clock again and close the menu.
  EXPECT_EQ(e->TimeScale(), 1.0f);
  EXPECT_FALSE(Menu()->ActiveSelf());
}

}  // namespace
