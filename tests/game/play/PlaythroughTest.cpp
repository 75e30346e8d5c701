// The real game from its start-up scene, played by the aiming finger and the buttons each
// screen needs, as a new player meets it: the first win and its payout into the next hand,
// a failed level retried from game over, a boss level with the world map after it, the later
// levels' doors, turret points and waves of five, and roads that climb and fall.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/autoplay/AimPoint.h"
#include "app/autoplay/Autoplayer.h"
#include "app/autoplay/ScreenButtons.h"
#include "engine/Engine.h"
#include "engine/PointerPicking.h"
#include "engine/content/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/json/Json.h"
#include "engine/os/NetworkStatus.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Screen.h"
#include "engine/storage/Preferences.h"
#include "game/core/GameDatasGorvane.h"
#include "game/core/GameManager.h"
#include "game/core/HandEnums.h"
#include "game/core/ZefkoPrefabGorvane.h"
#include "game/levels/ManagerJX.h"
#include "game/levels/Barrow.h"
#include "game/levels/MapParent.h"
#include "game/levels/PlayerController.h"
#include "game/levels/PlayerPoints.h"
#include "game/levels/TurretController.h"
#include "game/robots/EnemyInfoNew.h"
#include "game/robots/EnemyMove.h"
#include "game/screens/FillHandController.h"
#include "game/screens/UIManagerGorvane.h"
#include "tests/game/GameTestEngine.h"

namespace {

namespace fs = std::filesystem;
constexpr float kFrame = 1.0f / 60.0f;

class Playthrough : public ::testing::Test {
 protected:
  Playthrough() : dir(gametest::FreshDataDir("playthrough")) {}
  ~Playthrough() override {
    e.reset();
    fs::remove_all(dir);
  }

  /// A start of the program on the test's data folder: the start-up scene, no network, the
  /// finger on the input.
  void Boot(autoplay::AutoplayOptions options = {}) {
    e.reset();
    e = gametest::MakeGameEngine(dir);
    e->Service<engine::NetworkStatus>().OverrideReachable(false);
    engine::InstallPointerPicking(*e);
    player = &autoplay::Autoplayer::Install(*e, options);
    ASSERT_TRUE(e->Service<engine::SceneManager>().LoadScene(0));
  }
  void Quit() {
    e->ApplicationQuit();
    e.reset();
    player = nullptr;
  }
  game::ManagerJX* Builder() const { return game::ManagerJX::Instance(*e); }
  game::UIManagerGorvane* Ui() const { return Builder() ? Builder()->_gameUIManager.Get() : nullptr; }
  game::GameDatasGorvane* Record() const {
    auto* hub = e->FindObjectOfType<game::ZefkoPrefabGorvane>();
    return hub ? hub->gameData.get() : nullptr;
  }
  bool Shown(const engine::Ref<engine::Object>& o) const { return o && o->ActiveInHierarchy(); }
  /// Steps until `done` holds or `seconds` of unscaled time have passed; whether it held.
  bool StepUntil(const std::function<bool()>& done, double seconds) {
    const double end = e->GetTime().unscaledTime + seconds;
    while (!done()) {
      if (e->GetTime().unscaledTime >= end) return false;
      e->Step(kFrame);
    }
    return true;
  }
  /// A level scene other than `before`'s has started, with its interface.
  bool StepUntilLevelStarts(engine::Ref<game::ManagerJX> before, double seconds) {
    return StepUntil([&] { return !before && Builder() && Builder()->Started() && Ui() && Record(); }, seconds);
  }
  bool HasPressed(const std::string& suffix) const {
    const auto& p = player->Pressed();
    return std::any_of(p.begin(), p.end(), [&](const std::string& path) { return autoplay::PathEndsWith(path, suffix); });
  }
  /// The record as the last quit saved it.
  engine::Json SavedRecord() {
    engine::EngineOptions o;
    o.dataDir = dir.string();
    engine::Engine reader(o);
    reader.Log().SetStderrLevel(engine::LogLevel::Off);
    const std::string text = reader.Service<engine::Preferences>().GetString("GameDatas");
    engine::JsonParseResult parsed = engine::Json::Parse(text);
    EXPECT_TRUE(parsed.Ok()) << parsed.error << " in: " << text.substr(0, 200);
    return parsed.value;
  }

  /// A record saved at `level`, as a player who got there finds it at the next start.
  void StartAt(int level) {
    Boot();
    ASSERT_TRUE(StepUntilLevelStarts({}, 30));
    Record()->levelInd = level;
    Quit();
    Boot();
    ASSERT_TRUE(StepUntilLevelStarts({}, 30));
    ASSERT_EQ(Record()->levelInd, level);
  }

  fs::path dir;
  std::unique_ptr<engine::Engine> e;
  autoplay::Autoplayer* player = nullptr;
};

TEST_F(Playthrough, FirstRunWinsLevelOnePoursTheBoltsIntoTheNextHandAndGoesOnToLevelTwo) {
  Boot();
  ASSERT_TRUE(StepUntilLevelStarts({}, 30)) << "the start-up scene hands over to the level";
  game::GameDatasGorvane* data = Record();
  ASSERT_EQ(data->levelInd, 1);
  ASSERT_EQ(data->boltCount, 100) << "a first run's wallet";
  const size_t drill = static_cast<size_t>(game::HandEnums::Drill);
  const float paidBefore = data->machineHandData[drill].amountSpendPrice;

  game::UIManagerGorvane* ui = Ui();
  ASSERT_TRUE(StepUntil([&] { return ui->HasOutcome(); }, 180)) << "level 1 ends";
  ASSERT_TRUE(ui->levelCompletedBeforeMachine) << "level 1 is won";
  EXPECT_FALSE(ui->gameOver);
  EXPECT_GT(player->Strikes(), 0);

  game::FillHandController* fill = ui->fillHandControllerNormal.Get();
  ASSERT_NE(fill, nullptr);
  ASSERT_TRUE(StepUntil([&] { return Shown(engine::Ref<engine::Object>(&fill->GetObject())) && fill->earnedBoltCount > 0; }, 30))
      << "the win screen's fill-hand panel opens with the payout";
  const float payout = fill->earnedBoltCount;
  ASSERT_TRUE(StepUntil([&] { return data->levelInd == 2; }, 30)) << "the panel's no-thanks raises the index";
  EXPECT_TRUE(HasPressed("WinScreen/FillHand/NoThanks"));
  EXPECT_FLOAT_EQ(data->machineHandData[drill].amountSpendPrice, paidBefore + payout + 100) << "the payout, then the wallet";
  EXPECT_EQ(paidBefore, 0.0f);
  EXPECT_EQ(data->boltCount, 0) << "wallet";
  EXPECT_EQ(data->collectedBoltCountInGame, 0) << "tally";

  ASSERT_TRUE(StepUntil([&] { return Shown(ui->labMap); }, 10)) << "the lab map follows level 1";
  engine::Ref<game::ManagerJX> level1 = Builder();
  ASSERT_TRUE(StepUntilLevelStarts(level1, 30)) << "its button loads the next level";
  EXPECT_TRUE(HasPressed("LabMap/Panel/Next"));
  EXPECT_EQ(Record()->levelInd, 2);

  Quit();
  EXPECT_EQ(SavedRecord()["levelInd"].AsInt(), 2);
}

TEST_F(Playthrough, AProcessKilledAfterAWinStartsAgainWithTheLevelAndTheBoltsItWon) {
  const fs::path expected = dir / "expected.txt";
  const pid_t pid = ::fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    // The player wins level 1 and takes the payout; then the process dies, with no pause or quit.
    Boot();
    game::UIManagerGorvane* ui = StepUntilLevelStarts({}, 30) ? Ui() : nullptr;
    if (ui && StepUntil([&] { return ui->HasOutcome(); }, 180) && ui->levelCompletedBeforeMachine &&
        StepUntil([&] { return Record()->levelInd == 2; }, 60)) {
      const game::GameDatasGorvane& d = *Record();
      float paid = 0;
      for (const auto& h : d.machineHandData) paid += h.amountSpendPrice;
      std::ofstream(expected) << d.levelInd << " " << d.boltCount << " " << paid << "\n";
    }
    ::kill(::getpid(), SIGKILL);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(pid, &status, 0), pid);
  ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "status " << status;
  std::ifstream in(expected);
  int level = 0;
  float bolts = -1, paid = -1;
  ASSERT_TRUE(in >> level >> bolts >> paid) << "level 1 was won and paid out before the kill";

  Boot();
  ASSERT_TRUE(StepUntilLevelStarts({}, 30));
  const game::GameDatasGorvane& d = *Record();
  EXPECT_EQ(d.levelInd, level);
  EXPECT_FLOAT_EQ(d.boltCount, bolts);
  float paidNow = 0;
  for (const auto& h : d.machineHandData) paidNow += h.amountSpendPrice;
  EXPECT_FLOAT_EQ(paidNow, paid) << "the bolts poured into the hands";
}

TEST_F(Playthrough, ALevelThatStrikesNothingFailsAndIsRetriedFromGameOver) {
  autoplay::AutoplayOptions noStrikes;
  noStrikes.aim = false;
  Boot(noStrikes);
  ASSERT_TRUE(StepUntilLevelStarts({}, 30));
  ASSERT_TRUE(StepUntil([&] { return game::GameManager::Instance(*e)->IsGameStarted; }, 10)) << "the tap to play";
  game::UIManagerGorvane* ui = Ui();
  ASSERT_TRUE(StepUntil([&] { return ui->HasOutcome(); }, 120)) << "the robots reach the player";
  EXPECT_TRUE(ui->gameOver);
  EXPECT_FALSE(ui->levelCompletedBeforeMachine);
  EXPECT_EQ(player->Strikes(), 0);

  engine::Ref<game::ManagerJX> failed = Builder();
  ASSERT_TRUE(StepUntilLevelStarts(failed, 60)) << "game over's retry loads the level anew";
  EXPECT_TRUE(HasPressed("GameOver/Panel/Retry"));
  EXPECT_FALSE(HasPressed("GameOver/Panel/Skip"));
  EXPECT_EQ(Record()->levelInd, 1) << "the same level";
  EXPECT_FALSE(game::GameManager::Instance(*e)->IsGameStarted) << "waiting for its tap to play";
}

TEST_F(Playthrough, ABossLevelGoesThroughItsPanelAndTheWorldMapToTheNextLevel) {
  StartAt(5);

  engine::Ref<game::UIManagerGorvane> ui = Ui();
  engine::Ref<game::ManagerJX> boss = Builder();
  ASSERT_TRUE(StepUntil([&] { return ui->HasOutcome(); }, 240)) << "the boss level ends";
  ASSERT_TRUE(ui->levelCompletedAfterBoss) << "the boss is beaten";
  EXPECT_FALSE(ui->gameOver);
  bool mapShown = false;
  ASSERT_TRUE(StepUntil([&] {
    mapShown = mapShown || e->FindObjectOfType<game::MapParent>() != nullptr;
    return !boss && Builder() && Builder()->Started() && Ui();
  }, 120)) << "the next level starts";
  EXPECT_TRUE(mapShown) << "the world map after the boss";
  EXPECT_TRUE(HasPressed("BossWinScreen/Panel/NextWorld") || HasPressed("BossWinScreen/FillHand/NoThanks"));
  EXPECT_EQ(Record()->levelInd, 6);
}

// A player with bolts enough for the next hand opens the market at the start of level 6: the
// deposit finishes the hand, the unlock panel and its golden offer answer the finger over the
// market, and the market closes again before the level is played.
TEST_F(Playthrough, AMarketVisitThatFinishesAHandIsLeftAndTheLevelPlayed) {
  Boot();
  ASSERT_TRUE(StepUntilLevelStarts({}, 30));
  Record()->levelInd = 6;
  Record()->boltCount = 700;
  Quit();
  autoplay::AutoplayOptions visits;
  visits.marketVisits = 1;
  Boot(visits);
  ASSERT_TRUE(StepUntilLevelStarts({}, 30));
  const size_t drill = static_cast<size_t>(game::HandEnums::Drill);
  ASSERT_FALSE(Record()->machineHandData[drill].isUnlocked);
  game::UIManagerGorvane* ui = Ui();
  ASSERT_TRUE(StepUntil([&] { return game::GameManager::Instance(*e)->IsGameStarted; }, 90))
      << "the market is left and the level starts; pressed last: " << (player->Pressed().empty() ? "" : player->Pressed().back());
  EXPECT_EQ(player->MarketVisitsBegun(), 1);
  EXPECT_TRUE(HasPressed("MarketButton/Button"));
  EXPECT_TRUE(HasPressed("UnlockPanel/GoldenOffer/NoThanks") || HasPressed("UnlockPanel/GoldenOffer/GoldenVideo"))
      << "the golden offer was answered";
  EXPECT_TRUE(HasPressed("Market/Panel/Close"));
  EXPECT_TRUE(Record()->machineHandData[drill].isUnlocked) << "the wallet finished the hand";
  EXPECT_TRUE(StepUntil([&] { return ui->HasOutcome(); }, 180)) << "and the level is played to its end";
}

// A finger that plays as a player does wins these: the door opens to a punch on its button, the
// turret's drag aim brings its bullets onto the wave, and a wave of five at a later stop is in
// front of the player, not behind.
TEST_F(Playthrough, DoorsTurretPointsAndWavesOfFiveAreWon) {
  enum class Meets { Turret, Door, WavesOfFive };
  struct Case {
    int level;
    Meets meets;
  };
  const Case cases[] = {{3, Meets::Turret}, {21, Meets::Door}, {22, Meets::WavesOfFive}};
  for (const Case& c : cases) {
    SCOPED_TRACE("level " + std::to_string(c.level));
    StartAt(c.level);
    engine::Ref<game::UIManagerGorvane> ui = Ui();
    bool manned = false, doorOpened = false;
    ASSERT_TRUE(StepUntil([&] {
      game::PlayerPoints* path = game::PlayerPoints::Instance(*e);
      manned = manned || (path && path->isTurret);
      for (game::Barrow* prop : e->FindObjectsOfType<game::Barrow>()) doorOpened = doorOpened || prop->isDoorOpen;
      return ui->HasOutcome();
    }, 240)) << "the level ends";
    EXPECT_TRUE(ui->levelCompletedBeforeMachine) << "won";
    EXPECT_FALSE(ui->gameOver);
    if (c.meets == Meets::Turret) {
      EXPECT_TRUE(manned) << "the turret point was met";
    }
    if (c.meets == Meets::Door) {
      EXPECT_TRUE(doorOpened);
    }
    Quit();
  }
}

// On a road that climbs or falls the player walks each ramp on its floor (his feet neither sink
// into it nor float above it) to the stop beyond, where the wave stands at that stop's height
// and the finger strikes it down; the level is won. A climb, a climb after a bend, and a climb
// and a fall to a boss's arena.
TEST_F(Playthrough, ARampIsWalkedOnItsFloorToTheStopBeyondWhoseWaveIsStruckThere) {
  for (int level : {12, 17, 20}) {
    SCOPED_TRACE("level " + std::to_string(level));
    StartAt(level);
    engine::Ref<game::UIManagerGorvane> ui = Ui();
    game::PlayerPoints* path = game::PlayerPoints::Instance(*e);
    ASSERT_NE(path, nullptr);
    engine::Transform* floor = path->GetTransform().Parent() ? path->GetTransform().Parent()->Find("Floor") : nullptr;
    ASSERT_NE(floor, nullptr);
    auto& physics = e->Service<engine::PhysicsWorld>();
    float worst = 0, highest = 0, lowest = 0;
    int struckAway = 0, killed = 0;
    ASSERT_TRUE(StepUntil([&] {
      game::PlayerController* body = game::PlayerController::Instance(*e);
      if (!body || !ui) return true;
      const engine::Vec3 at = body->GetTransform().Position();
      std::optional<float> top;
      for (const engine::RaycastHit& h : physics.RaycastAll(engine::Ray{at + engine::Vec3{0, 3, 0}, engine::Vec3::Down()})) {
        if (h.collider && h.collider->GetTransform().IsChildOf(*floor) && (!top || h.point.y > *top)) top = h.point.y;
      }
      // From the win on the body is carried to the machine by a tween that ignores the floor.
      if (top && !ui->HasOutcome()) worst = std::max(worst, std::fabs(at.y - *top));
      highest = std::max(highest, at.y);
      lowest = std::min(lowest, at.y);
      const game::PointControl* point = path->CurrentPoint();
      if (path->killedEnemyCount > killed && path->isArrivePoint && point && point->isStop && std::fabs(at.y) > 0.3f) {
        struckAway += path->killedEnemyCount - killed;
      }
      killed = path->killedEnemyCount;
      return ui->HasOutcome();
    }, 240)) << "the level ends";
    EXPECT_TRUE(ui->levelCompletedBeforeMachine || ui->levelCompletedAfterBoss) << "won";
    EXPECT_FALSE(ui->gameOver);
    EXPECT_LT(worst, 0.05f) << "the body left the floor while it walked";
    EXPECT_GE(highest - lowest, 1.0f) << "the road neither climbs nor falls";
    EXPECT_GE(struckAway, 3) << "robots struck at a stop above the start";
    Quit();
  }
}

// A turret's bullets fly on past its wave, down the road. Held on the far end of the road at each
// turret point, its fire takes only robots of the wave it fights: no later wave waits in its line
// of fire, where the kills would end the turret's wave with its own robots still walking at the
// player (who would walk on with them at his back).
TEST_F(Playthrough, ATurretFiringDownTheRoadTakesOnlyItsOwnWave) {
  for (int level : {8, 16, 23, 28}) {
    SCOPED_TRACE("level " + std::to_string(level));
    StartAt(level);
    game::PlayerPoints* path = nullptr;
    const bool reached = StepUntil([&] {
      path = game::PlayerPoints::Instance(*e);
      return path && path->isTurret;
    }, 120);
    ASSERT_TRUE(reached) << "the finger plays to the turret point; point " << (path ? path->playerPosIndex : -1) << ", kills "
                         << (path ? path->killedEnemyCount : -1);
    // From here the test's own finger aims; the finger still answers the turret's screens.
    player->Options().aim = false;
    game::TurretController* turret = nullptr;
    ASSERT_TRUE(StepUntil([&] {
      turret = path->turretTransform ? path->turretTransform->GetComponentInChildren<game::TurretController>() : nullptr;
      return turret && turret->isTurretReady && !turret->isDone;
    }, 30)) << "the turret takes aim";
    const int wave = path->killedEnemyCount;  // the turret's robots wake at this count
    const engine::Transform& base = *turret->GetTransform().Parent();
    engine::Ref<game::EnemyInfoNew> target;
    std::vector<engine::Ref<game::EnemyInfoNew>> others;
    float best = -1e9f;
    for (game::EnemyInfoNew* robot : e->FindObjectsOfType<game::EnemyInfoNew>()) {
      if (robot->isDead || !robot->GetObject().ActiveInHierarchy() || !robot->hipsRigidBody || !robot->enemyMove) continue;
      if (robot->enemyMove->enemyId != wave) others.emplace_back(robot);
      // Far down the road and near its middle, where a held aim sends its bullets.
      const engine::Vec3 at = base.InverseTransformPoint(robot->hipsRigidBody->GetTransform().Position());
      const float score = at.z - 2 * std::abs(at.x);
      if (at.z > 0 && score > best) {
        best = score;
        target = robot;
      }
    }
    ASSERT_TRUE(target) << "a robot ahead of the turret";
    const auto& screen = e->Service<engine::Screen>();
    auto& input = e->Service<engine::Input>();
    input.Feed(engine::InputEvent::Press({screen.Width() * 0.5f, screen.Height() * 0.5f}));
    e->Step(kFrame);
    e->Step(kFrame);
    for (int frame = 0; frame < 5 * 60 && target && !target->isDead && !turret->isDone; ++frame) {
      if (std::optional<engine::Vec2> at = autoplay::TurretFingerFor(*turret, target->hipsRigidBody->GetTransform().Position())) {
        input.Feed(engine::InputEvent::Move(*at));
      }
      e->Step(kFrame);
    }
    for (const auto& robot : others) {
      ASSERT_TRUE(robot);
      EXPECT_FALSE(robot->isDead) << "a robot of wave " << robot->enemyMove->enemyId << " fell to the turret of the wave at "
                                  << wave;
    }
    Quit();
  }
}

}  // namespace
