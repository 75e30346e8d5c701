// The level path: waves by cumulative kill targets, arrivals by point flags, the look rule,
// robots put on hold and resumed, pauses, turret swaps and templates with few or no waves.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/tween/TweenManager.h"
#include "game/GameTypes.h"
#include "game/arms/LeftArmControllerNew.h"
#include "game/arms/RightArmControllerNew.h"
#include "game/core/GameManager.h"
#include "game/core/ObjectManagerNew.h"
#include "game/core/ZefkoPrefabGorvane.h"
#include "game/levels/Barrow.h"
#include "game/levels/PlayerController.h"
#include "game/levels/PlayerPoints.h"
#include "game/levels/PointControl.h"
#include "game/robots/EnemyInfoNew.h"
#include "game/robots/EnemyMove.h"
#include "game/robots/RobotParentSingleton.h"

namespace {

using engine::Vec3;
using game::EnemyMove;
using game::PlayerPoints;
using game::PointControl;

// Height of each robot's hips above its root. The root stands at y 0, so a look point at y 1 comes
// from hips and one at y 0 from robot bodies; the look tests tell the two apart by this.
constexpr float kHipsHeight = 1.0f;

/// A level template built in code: hub, registry, player body, arms, a path and robots.
class PlayerPointsTest : public ::testing::Test {
 public:
  // Everything is built in the constructor, not in SetUp, so a test can also create a level as a
  // plain local variable and have it complete. Tests add points, robots and kill targets
  // afterwards, then call Begin.
  PlayerPointsTest() {
    e.Log().SetStderrLevel(engine::LogLevel::Off);
    e.Log().SetCapture(true);
    game::RegisterGameTypes(e);

    engine::Object* hubObject = e.CreateObject("hub");
    hub = hubObject->AddComponent<game::GameManager>();
    record = std::make_shared<game::GameDatasGorvane>();
    // Level 2 is one on which a bolt chest is placed; tests that need another level overwrite the
    // record before Begin.
    record->levelInd = 2;
    auto* prefab = hubObject->AddComponent<game::ZefkoPrefabGorvane>();
    prefab->gameData = record;
    prefab->currentLevelInd = 2;
    // These listeners count how often each event is raised, so a test can tell an event raised
    // once from one raised twice.
    hub->WinBeforeMachine.Add(nullptr, [this] { ++winBeforeMachine; });
    hub->GameWin.Add(nullptr, [this] { ++gameWins; });
    hub->PlayerRun.Add(nullptr, [this] { ++playerRuns; });

    om = e.CreateObject("objects")->AddComponent<game::ObjectManagerNew>();
    om->rotateHelper = e.CreateObject("rotateHelper");
    om->lookAtHelperJX = e.CreateObject("lookAtHelper");
    for (bool right : {true, false}) {
      engine::Object* arm = e.CreateObject(right ? "rightArm" : "leftArm");
      engine::Object* hand = e.CreateObject(right ? "rightHand" : "leftHand", &arm->GetTransform());
      // The hand's capsule is what hits robots; the door test reads whether it is enabled to see
      // if punching is allowed.
      hand->AddComponent<engine::CapsuleCollider>();
      (right ? om->rightArm : om->leftArm) = arm;
      (right ? om->rightHand : om->leftHand) = hand;
      (right ? om->rightArmPivot : om->leftArmPivot) = e.CreateObject(right ? "rightPivot" : "leftPivot");
    }
    rightArm = om->rightArm->AddComponent<game::RightArmControllerNew>();
    leftArm = om->leftArm->AddComponent<game::LeftArmControllerNew>();
    engine::Object* confettiTemplate = e.CreateObject("confettiTemplate");
    // The template stays hidden, so a confetti object that a test finds active must be the one the
    // path made and showed.
    confettiTemplate->SetActive(false);
    om->confettiFinish = confettiTemplate;
    engine::Object* chestTemplate = e.CreateObject("boltChestTemplate");
    // The chest carries a Barrow because opening it is observed through that component's log line.
    chestTemplate->AddComponent<game::Barrow>();
    chestTemplate->SetActive(false);
    om->chestForBolt = chestTemplate;

    playerObject = e.CreateObject("player");
    playerObject->AddComponent<engine::BoxCollider>();
    playerObject->AddComponent<game::PlayerController>();

    pathObject = e.CreateObject("path");
    path = pathObject->AddComponent<PlayerPoints>();
    // MoveFinished is raised on arrivals that hand work to the arms, such as a fighting stop or a
    // door, while MoveStarted is raised for each walk. Comparing the two counts shows which points
    // were passed without stopping.
    path->MoveFinished.Add(nullptr, [this] { ++moveFinished; });
    path->MoveStarted.Add(nullptr, [this] { ++moveStarted; });
    robotParent = e.CreateObject("robots");
    robotParent->AddComponent<game::RobotParentSingleton>();
  }

  // Points become children of the path in call order, so the n-th call is the point with
  // playerPosIndex n, counted from 0. The component is returned so that the caller can set its
  // flags; a point left without flags is walked through.
  PointControl* AddPoint(Vec3 position) {
    engine::Object* o = e.CreateObject("point" + std::to_string(points.size()), &pathObject->GetTransform());
    o->GetTransform().SetPosition(position);
    points.push_back(o->AddComponent<PointControl>());
    return points.back();
  }

  /// root → 0 character (EnemyMove, EnemyInfoNew), 1 ragdoll with the hips, 2..4 placeholders
  /// (3 is the health bar, hidden until the robot's wave wakes).
  EnemyMove* AddRobot(Vec3 position, int enemyId) {
    // The order of creation below fixes the child indices that HipsOf and HealthBarOf rely on.
    // Adding or moving a child here means changing those two as well.
    engine::Object* root = e.CreateObject("robot" + std::to_string(robots.size()), &robotParent->GetTransform());
    root->GetTransform().SetPosition(position);
    engine::Object* character = e.CreateObject("character", &root->GetTransform());
    engine::Object* ragdoll = e.CreateObject("ragdoll", &root->GetTransform());
    engine::Object* hips = e.CreateObject("mixamorig:Hips", &ragdoll->GetTransform());
    hips->GetTransform().SetLocalPosition({0, kHipsHeight, 0});
    auto* body = hips->AddComponent<engine::Rigidbody>();
    // A kinematic body without gravity keeps the hips where they are placed, so the expected look
    // points can be computed from the positions given to the robots.
    body->isKinematic = true;
    body->useGravity = false;
    for (const char* name : {"placeholder", "healthBar", "placeholder"}) e.CreateObject(name, &root->GetTransform());
    root->GetTransform().GetChild(3)->GetObject().SetActive(false);
    auto* move = character->AddComponent<EnemyMove>();
    // The id is the number of kills at which this robot's wave wakes: 0 for the first wave, and
    // the previous cumulative target for later ones. With targets 3, 7, 12 the waves carry ids 0,
    // 3 and 7.
    move->enemyId = enemyId;
    character->AddComponent<game::EnemyInfoNew>();
    robots.push_back(move);
    return move;
  }

  /// Starts, sets up and (unless told not to) starts playing the level.
  void Begin(bool play = true) {
    // The player stands on the first point, so the level begins already arrived at index 0; a path
    // without points leaves the player at the origin.
    playerObject->GetTransform().SetPosition(points.empty() ? Vec3{} : points.front()->GetTransform().Position());
    // One frame runs before Setup so that the components have had their start-up. Points, robots
    // and targets have to be in place by now, since Setup gathers them into the path's lists.
    e.Step(1.0f / 60.0f);
    path->Setup();
    if (play) hub->StartPlaying();
  }
  void Kill(int n) {
    // Reports the robot at the front of the list, which the path then removes, so repeated kills
    // go through the robots in order. With the list empty it reports null, which still raises the
    // kill count.
    for (int i = 0; i < n; ++i) path->CheckEnemyCount(path->enemyList.empty() ? nullptr : path->enemyList.front().Get());
  }
  /// Steps frames until `done` holds or `seconds` have passed; whether it held.
  template <class F>
  bool RunUntil(F done, float seconds = 5.0f) {
    // The condition is tested before each step, so one that already holds costs no frame. The test
    // after the loop catches a condition that the last step made true.
    for (float t = 0; t < seconds; t += 1.0f / 60.0f) {
      if (done()) return true;
      e.Step(1.0f / 60.0f);
    }
    return done();
  }
  Vec3 PlayerPosition() const { return playerObject->GetTransform().Position(); }
  // The EnemyMove sits on the character, so this climbs to the robot's root and goes down through
  // the ragdoll (child 1) to the hips. The index follows the order of AddRobot, not the path's
  // list, so it stays valid after kills.
  Vec3 HipsOf(int k) const { return robots[static_cast<size_t>(k)]->GetTransform().Parent()->GetChild(1)->GetChild(0)->Position(); }
  engine::Object* HealthBarOf(int k) const {
    return &robots[static_cast<size_t>(k)]->GetTransform().Parent()->GetChild(3)->GetObject();
  }
  // Both parts are needed: playerPosIndex already names the next point when the walk begins, and
  // isArrivePoint turns true when the player gets there.
  bool ArrivedAt(int index) const { return path->playerPosIndex == index && path->isArrivePoint; }

  // Declared first, so it is constructed before and destroyed after the other members, which are
  // mostly plain pointers to objects the engine holds.
  engine::Engine e;
  game::GameManager* hub = nullptr;
  std::shared_ptr<game::GameDatasGorvane> record;
  game::ObjectManagerNew* om = nullptr;
  game::RightArmControllerNew* rightArm = nullptr;
  game::LeftArmControllerNew* leftArm = nullptr;
  engine::Object* playerObject = nullptr;
  engine::Object* pathObject = nullptr;
  engine::Object* robotParent = nullptr;
  PlayerPoints* path = nullptr;
  std::vector<PointControl*> points;
  std::vector<EnemyMove*> robots;
  int winBeforeMachine = 0, gameWins = 0, playerRuns = 0, moveFinished = 0, moveStarted = 0;
};

/// One more level inside a table test: each case gets its own engine.
struct Level : PlayerPointsTest {
  // The test base class leaves TestBody pure virtual; this empty body makes the fixture a type
  // that can be created inside another test.
  void TestBody() override {}
};

// Compares axis by axis, so the tolerance bounds each coordinate and not the distance. A mismatch
// is reported without ending the test.
void ExpectNear(Vec3 actual, Vec3 expected, const char* what, float tolerance = 1e-3f) {
  EXPECT_NEAR(actual.x, expected.x, tolerance) << what;
  EXPECT_NEAR(actual.y, expected.y, tolerance) << what;
  EXPECT_NEAR(actual.z, expected.z, tolerance) << what;
}

// --- Waves --------------------------------------------------------------------------------------

TEST_F(PlayerPointsTest, ThreeWavesWalkStopByStopAndWinOnce) {
  for (int k = 0; k < 3; ++k) AddPoint({0, 0, 4.0f * k})->isStop = true;
  AddPoint({0, 0, 12})->isWinScreen = true;
  // The targets are cumulative kills, not wave sizes: 3, 7 and 12 give waves of 3, 4 and 5 robots,
  // matching the ids handed out on the next line.
  path->targetCountForNextPos = {3, 7, 12};
  for (int k = 0; k < 12; ++k) AddRobot({float(k) - 6, 0, 40}, k < 3 ? 0 : (k < 7 ? 3 : 7));
  Begin();
  ASSERT_EQ(path->enemyList.size(), 12u);
  EXPECT_EQ(path->enemyCountInLive, 12);

  Kill(2);
  e.StepSeconds(1.0f);
  EXPECT_EQ(path->playerPosIndex, 0) << "the first wave is not over at 2 kills";
  EXPECT_EQ(path->stepCount, 0);

  Kill(1);
  EXPECT_EQ(path->stepCount, 1) << "the first wave ends at 3 kills";
  EXPECT_EQ(playerRuns, 1);
  EXPECT_FALSE(path->isLookEnemy);
  e.StepSeconds(0.5f);
  EXPECT_EQ(path->playerPosIndex, 0) << "the walk on waits 0.6 s";
  EXPECT_EQ(path->stepCountOld, 0);
  ASSERT_TRUE(RunUntil([&] { return ArrivedAt(1); }));
  EXPECT_EQ(path->stepCountOld, 0) << "stepCountOld follows 2 s after the change";
  // Arrival is reported once the player is within this distance, while the last bit of the walk
  // still runs. The exact position is therefore checked later, after more time has passed.
  EXPECT_LT(Vec3::Distance(PlayerPosition(), points[1]->GetTransform().Position()), PlayerPoints::kArriveDistance);
  EXPECT_TRUE(path->isLookEnemy);
  EXPECT_EQ(moveFinished, 1);
  EXPECT_EQ(path->enemyList.size(), 9u);
  for (EnemyMove* robot : robots) {
    if (robot->enemyId == 3) {
      EXPECT_TRUE(robot->isReadyForMove) << "the second wave wakes at its stop";
    } else if (robot->enemyId == 7) {
      EXPECT_FALSE(robot->isReadyForMove) << "the third wave still sleeps";
    }
  }
  EXPECT_TRUE(HealthBarOf(3)->ActiveSelf());
  EXPECT_FALSE(HealthBarOf(7)->ActiveSelf());
  EXPECT_FALSE(path->confetti) << "3 kills is not the final wave's start";
  // The 0.5 s already waited, the walk and these 1.5 s together pass 2 s since the third kill, so
  // stepCountOld must have caught up whatever the walk's length.
  e.StepSeconds(1.5f);
  EXPECT_EQ(path->stepCountOld, 1);
  ExpectNear(PlayerPosition(), points[1]->GetTransform().Position(), "the walk lands exactly on the stop");

  Kill(4);
  ASSERT_TRUE(RunUntil([&] { return ArrivedAt(2); }));
  ASSERT_TRUE(path->confetti) << "arriving at the third stop with 7 kills makes the final-wave confetti";
  EXPECT_FALSE(path->confetti->ActiveSelf());
  EXPECT_EQ(path->stepCount, 2);

  Kill(5);
  EXPECT_EQ(path->stepCount, 2) << "no wave after the last";
  // Just past the 0.6 s delay between a wave's last kill and what follows it, so the confetti is
  // seen as soon as it is due.
  e.StepSeconds(0.65f);
  EXPECT_TRUE(path->confetti->ActiveSelf()) << "the final wave's end shows the confetti (no boss)";
  ASSERT_TRUE(RunUntil([&] { return ArrivedAt(3); }));
  EXPECT_EQ(gameWins, 1);
  // The player keeps standing on the win point for these seconds, which would expose a win raised
  // again on later frames.
  e.StepSeconds(3.0f);
  EXPECT_EQ(gameWins, 1) << "the win point raises GameWin once";
  EXPECT_TRUE(path->enemyList.empty());
  EXPECT_TRUE(path->enemyHipsList.empty());
}

TEST(PlayerPointsWaves, TemplatesWithOneOrNoWavesPlayWithoutFault) {
  struct Case {
    const char* name;
    std::vector<int> targets;
    bool walksOn;
  };
  // With one target there is no earlier target to look back to, and with none there is no current
  // target at all. Both cases must get through set-up, the per-frame look rule and kill reports.
  const Case cases[] = {
      {"single wave", {2}, true},
      {"no waves", {}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Level l;
    l.AddPoint({0, 0, 0})->isStop = true;
    l.AddPoint({0, 0, 4})->isStop = true;
    l.AddPoint({0, 0, 8})->isWinScreen = true;
    l.path->targetCountForNextPos = c.targets;
    l.AddRobot({0, 0, 20}, 0);
    l.AddRobot({1, 0, 20}, 0);
    l.Begin();
    l.e.StepSeconds(0.5f);  // the look rule runs every frame
    l.Kill(2);
    // The list is empty by now, so this passes null; the count goes to 3, beyond the last target
    // of 2, and must not end a wave again.
    l.Kill(1);  // a stray report past the last robot only counts
    EXPECT_EQ(l.path->killedEnemyCount, 3);
    l.e.StepSeconds(3.0f);
    if (c.walksOn) {
      EXPECT_TRUE(l.ArrivedAt(1)) << "the one wave's end sends the player to the next stop";
    } else {
      EXPECT_EQ(l.path->playerPosIndex, 0) << "no waves: nothing ends";
    }
    // In both cases the player is still short of the win point at index 2: stopped at point 1 with
    // a wave, never sent off without one.
    EXPECT_EQ(l.gameWins, 0);
  }
}

// --- Arrivals -----------------------------------------------------------------------------------

TEST_F(PlayerPointsTest, ADoorWaitsForOpenDoorAndTheNextStopWakesItsWave) {
  AddPoint({0, 0, 0})->isStop = true;
  AddPoint({0, 0, 4})->isDoor = true;
  AddPoint({0, 0, 8})->isStop = true;
  AddPoint({0, 0, 12})->isWinScreen = true;
  path->targetCountForNextPos = {1, 2};
  AddRobot({0, 0, 30}, 0);
  EnemyMove* second = AddRobot({2, 0, 30}, 1);
  Begin();
  // Set by hand so that the check after arrival proves the door cleared it; left at its default,
  // that check could pass without anything happening.
  rightArm->isHitDead = true;
  Kill(1);
  ASSERT_TRUE(RunUntil([&] { return ArrivedAt(1); }));
  EXPECT_EQ(moveFinished, 1);
  EXPECT_FALSE(rightArm->isHitDead);
  EXPECT_FALSE(om->rightHand->GetComponent<engine::CapsuleCollider>()->Enabled()) << "no punching at a door";
  e.StepSeconds(3.0f);
  EXPECT_EQ(path->playerPosIndex, 1) << "a door holds the player until it is opened";
  // The kill count is already 1 and equals this robot's id, yet it sleeps: a door does not wake a
  // wave, the stop after it does.
  EXPECT_FALSE(second->isReadyForMove);

  path->OpenDoor();
  e.StepSeconds(0.9f);
  EXPECT_EQ(path->playerPosIndex, 1) << "the door takes 1 s to open";
  ASSERT_TRUE(RunUntil([&] { return ArrivedAt(2); }));
  EXPECT_TRUE(second->isReadyForMove) << "the robot whose enemyId is the kill count wakes";
  EXPECT_TRUE(HealthBarOf(1)->ActiveSelf());
  EXPECT_TRUE(om->rightHand->GetComponent<engine::CapsuleCollider>()->Enabled());
  EXPECT_TRUE(playerObject->GetComponent<engine::BoxCollider>()->Enabled());
}

TEST(PlayerPointsArrivals, AWalkThroughPointIsPassedAndPointOnePlacesTheChestOffMachineLevels) {
  struct Case {
    int level;
    bool chest;
  };
  for (const Case c : {Case{1, false}, Case{5, false}, Case{10, false}, Case{2, true}, Case{7, true}}) {
    SCOPED_TRACE(testing::Message() << "level " << c.level);
    Level l;
    l.record->levelInd = c.level;
    l.AddPoint({0, 0, 0})->isStop = true;
    // No flag is set on this point, which is what makes it a walk-through; it also has index 1,
    // the place where the chest is decided.
    l.AddPoint({0, 0, 4});  // walk-through
    l.AddPoint({0, 0, 8})->isWinScreen = true;
    l.path->targetCountForNextPos = {1};
    l.AddRobot({0, 0, 30}, 0);
    l.Begin();
    l.Kill(1);
    ASSERT_TRUE(l.RunUntil([&] { return l.gameWins > 0; }));
    EXPECT_EQ(l.moveFinished, 0) << "neither the walk-through nor the win point hands work to the arms";
    // One walk goes from point 0 to 1 and a second from 1 to 2, hence at least two.
    EXPECT_GE(l.moveStarted, 2) << "the walk-through point sends the player on";
    EXPECT_EQ(bool(l.path->lootBoxChest), c.chest);
    if (c.chest) {
      // The chest hangs under the win point although it is made at point 1. The offset is local,
      // so with the win point at z 8 it stands at z 13.5.
      EXPECT_EQ(l.path->lootBoxChest->GetTransform().Parent(), &l.points[2]->GetTransform());
      ExpectNear(l.path->lootBoxChest->GetTransform().LocalPosition(), {0, 0, 5.5f}, "chest");
      EXPECT_TRUE(l.e.Log().Contains("Barrow: BoltChestOpening")) << "the win opens the bolt chest";
      // With a chest the level does not go straight to the machine, so the event has not been
      // raised at the moment of the win.
      EXPECT_EQ(l.winBeforeMachine, 0);
    } else {
      EXPECT_EQ(l.winBeforeMachine, 1) << "machine levels go to the machine at once";
      EXPECT_FALSE(l.e.Log().Contains("Barrow: BoltChestOpening"));
    }
  }
}

TEST(PlayerPointsWaves, AWaveEndCollectsOnlyARealKeyAtTheNextPoint) {
  // Each case removes one condition for collecting: the prop's component, the key flag, or the
  // point itself. The last one guards against reading past the end of the path.
  enum class Next { KeyWithProp, KeyWithoutProp, HostageWithProp, NoNextPoint };
  struct Case {
    const char* name;
    Next next;
    bool collected;
  };
  const Case cases[] = {
      {"key point with its prop", Next::KeyWithProp, true},
      {"key point without a prop", Next::KeyWithoutProp, false},
      {"hostage point", Next::HostageWithProp, false},
      {"no point after the wave", Next::NoNextPoint, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Level l;
    l.AddPoint({0, 0, 0})->isStop = true;
    if (c.next != Next::NoNextPoint) {
      PointControl* next = l.AddPoint({0, 0, 4});
      next->isStop = true;
      next->isKey = c.next != Next::HostageWithProp;
      next->isHostage = c.next == Next::HostageWithProp;
      // The child exists in every case that has a next point and only its Barrow may be missing,
      // so the case without a prop tests a search for the component, not for the child.
      engine::Object* prop = l.e.CreateObject("key", &next->GetTransform());
      if (c.next != Next::KeyWithoutProp) prop->AddComponent<game::Barrow>();
    }
    l.path->targetCountForNextPos = {1, 2};
    l.AddRobot({0, 0, 30}, 0);
    l.AddRobot({0, 0, 30}, 1);
    l.Begin();
    l.Kill(1);
    // Long enough for the 0.6 s wave-end step, where the key would be collected.
    l.e.StepSeconds(1.0f);
    EXPECT_EQ(l.e.Log().Contains("Barrow: CollectKey"), c.collected);
  }
}

TEST_F(PlayerPointsTest, ABonusRunWinsAfterItsTargetAndIgnoresArrivals) {
  path->isBonusLevel = true;
  AddPoint({0, 0, 0})->isStop = true;
  AddPoint({0, 0, 4})->isStop = true;
  path->targetCountForNextPos = {5};
  for (int k = 0; k < 5; ++k) AddRobot({float(k), 0, 30}, k < 2 ? 0 : 2);
  Begin();
  Kill(5);
  // Two waits of 1.1 s and 0.2 s bracket the 1.2 s delay: at 1.1 s the win must still be pending,
  // at 1.3 s it must have come.
  e.StepSeconds(1.1f);
  EXPECT_FALSE(e.Log().Contains("the bonus run is won"));
  e.StepSeconds(0.2f);
  EXPECT_TRUE(e.Log().Contains("the bonus run is won")) << "1.2 s after the fifth kill";
  ASSERT_TRUE(RunUntil([&] { return ArrivedAt(1); }));
  e.StepSeconds(0.5f);
  EXPECT_EQ(moveFinished, 0) << "arrivals do nothing on a bonus run";
}

// --- Look rule ----------------------------------------------------------------------------------

class PlayerPointsLookTest : public PlayerPointsTest {
 public:
  /// Player and point at the hips' height, so distances and angles are horizontal.
  void Place(const std::vector<Vec3>& robotRoots, std::vector<int> targets) {
    // The player starts on this point, so raising it to hip height leaves no vertical part in the
    // distance to the hips: robots placed 6 units away are exactly 6 units from the player.
    AddPoint({0, kHipsHeight, 0})->isStop = true;
    AddPoint({0, kHipsHeight, 20})->isWinScreen = true;
    path->targetCountForNextPos = std::move(targets);
    for (Vec3 p : robotRoots) AddRobot(p, 0);
    // Play is not started and the look tests step no further frames, so each later run of the rule
    // is one that the test makes itself.
    Begin(false);  // the look rule runs once in Setup
  }
  Vec3 LookPosition() const { return path->lookTransform->GetTransform().Position(); }
};

// Angles are measured from the road's direction, +z, with positive ones toward +x. AtAngle(8, 15)
// gives about (2.07, 0, 7.73), and a pair at 15 and -15 degrees stands 30 degrees apart as seen
// from the origin.
Vec3 AtAngle(float distance, float degrees) {
  const float r = degrees * engine::kDeg2Rad;
  return {distance * std::sin(r), 0, distance * std::cos(r)};
}

struct LookLevel : PlayerPointsLookTest {
  void TestBody() override {}
};

TEST(PlayerPointsLookRule, TheLookTargetFollowsTheWavesSizeAndDistance) {
  // Marker is the shared helper object moved to a computed point, where it stays until it is
  // placed again. Hips and Robot mean the target is that object itself, so the look follows it as
  // it moves.
  enum class Target { Marker, Hips, Robot };
  struct Case {
    const char* name;
    std::vector<Vec3> robots;
    std::vector<int> targets;
    // Runs of the rule on top of the one in Setup, for results that settle on a later run or must
    // survive repeated ones.
    int extraRuns;
    bool playerOnHips;  // the player moves onto the hips after set-up
    Target target;
    int index;  // Hips/Robot: which one; Marker: unused
    // Used for Marker rows alone; the others compare object identity and leave it null.
    std::function<Vec3(const PlayerPointsTest&)> expected;
  };
  // Positions are chosen so that a wrong rule gives another point. Four far hips average (0, 1,
  // 9.5); counting the fifth robot would move z to 10. In the 3 to 2 row the hips are near (3.38,
  // 1, 7.25) and (-1.27, 1, 2.72), so the weighted point is about (0.59, 1, 4.53), closer to the
  // robot at 3 units. The pairs 30 and 50 degrees apart lie on either side of the angle at which
  // the look gives up the midpoint.
  const std::vector<Case> cases = {
      {"four far: mean of hips", {{-6, 0, 8}, {-2, 0, 9}, {2, 0, 10}, {6, 0, 11}}, {4}, 0, false, Target::Marker, 0,
       [](const PlayerPointsTest& t) { return (t.HipsOf(0) + t.HipsOf(1) + t.HipsOf(2) + t.HipsOf(3)) / 4.0f; }},
      {"five far: mean of the first four hips", {{-6, 0, 8}, {-2, 0, 9}, {2, 0, 10}, {6, 0, 11}, {0, 0, 12}}, {5}, 0, false,
       Target::Marker, 0,
       [](const PlayerPointsTest& t) { return (t.HipsOf(0) + t.HipsOf(1) + t.HipsOf(2) + t.HipsOf(3)) / 4.0f; }},
      {"three, one near: mean of robots", {{0, 0, 3}, {-4, 0, 9}, {4, 0, 9}}, {3}, 0, false, Target::Marker, 0,
       [](const PlayerPointsTest& t) {
         // The bodies average (0, 0, 7); the hips would give the same x and z but y 1, so the
         // height shows which of the two was used.
         return (t.robots[0]->GetTransform().Position() + t.robots[1]->GetTransform().Position() +
                 t.robots[2]->GetTransform().Position()) / 3.0f;
       }},
      {"two far 30 deg apart: midpoint", {AtAngle(8, 15), AtAngle(6, -15)}, {2}, 1, false, Target::Marker, 0,
       [](const PlayerPointsTest& t) { return (t.HipsOf(0) + t.HipsOf(1)) / 2.0f; }},
      {"two far 50 deg apart: nearer hips", {AtAngle(8, 25), AtAngle(6, -25)}, {2}, 1, false, Target::Hips, 1, nullptr},
      {"two, one near: 3 to 2 toward the nearer", {AtAngle(8, 25), AtAngle(3, -25)}, {2}, 0, false, Target::Marker, 0,
       [](const PlayerPointsTest& t) { return (t.HipsOf(1) * 3.0f + t.HipsOf(0) * 2.0f) / 5.0f; }},
      {"two on the player: midpoint, no NaN", {{2, 0, 0}, {2, 0, 0}}, {2}, 1, true, Target::Marker, 0,
       [](const PlayerPointsTest& t) { return (t.HipsOf(0) + t.HipsOf(1)) / 2.0f; }},
      {"one: its hips", {{3, 0, 12}}, {1}, 0, false, Target::Marker, 0,
       [](const PlayerPointsTest& t) { return t.HipsOf(0); }},
      {"four to kill but two listed: first robot kept", {{0, 0, 9}, {2, 0, 9}}, {4}, 2, false, Target::Robot, 0, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LookLevel l;
    l.Place(c.robots, c.targets);
    // Done after Place, because Begin puts the player on the first point. Both robots share one
    // spot, so the extra run sees two distances of zero, where normalising a direction would
    // divide by zero.
    if (c.playerOnHips) l.playerObject->GetTransform().SetPosition(l.HipsOf(0));
    for (int i = 0; i < c.extraRuns; ++i) l.path->FindLookAtPoint();
    // Ends the test when there is no target, since the cases below compare or read through it.
    ASSERT_TRUE(l.path->lookTransform);
    switch (c.target) {
      case Target::Marker: {
        EXPECT_EQ(l.path->lookTransform.Get(), l.om->lookAtHelperJX.Get());
        const Vec3 got = l.LookPosition();
        EXPECT_FALSE(std::isnan(got.x) || std::isnan(got.y) || std::isnan(got.z));
        ExpectNear(got, c.expected(l), "look point");
        break;
      }
      case Target::Hips:
        EXPECT_EQ(l.path->lookTransform.Get(), l.path->enemyHipsList[static_cast<size_t>(c.index)].Get());
        break;
      case Target::Robot:
        EXPECT_EQ(l.path->lookTransform.Get(), &l.robots[static_cast<size_t>(c.index)]->GetObject());
        break;
    }
  }
}

TEST_F(PlayerPointsLookTest, FourFarRobotsLookAtTheirHipsUntilOneComesNearThenAtTheirBodiesOnce) {
  Place({{-6, 0, 8}, {-2, 0, 9}, {2, 0, 10}, {6, 0, 11}}, {4});
  const Vec3 hipsMean = (HipsOf(0) + HipsOf(1) + HipsOf(2) + HipsOf(3)) / 4.0f;
  ExpectNear(LookPosition(), hipsMean, "all far");
  path->FindLookAtPoint();
  ExpectNear(LookPosition(), hipsMean, "still all far");

  // Moving the root carries the character and the hips along. The bodies now average (1.25, 0,
  // 8.25), against (0, 1, 9.5) for the hips before.
  robots[0]->GetTransform().Parent()->SetPosition({-1, 0, 3});
  path->FindLookAtPoint();
  Vec3 bodyMean;
  for (EnemyMove* r : robots) bodyMean += r->GetTransform().Position();
  bodyMean = bodyMean / 4.0f;
  ExpectNear(LookPosition(), bodyMean, "one near: the robots' own mean");
  EXPECT_TRUE(path->isKucuk5);

  // A fresh mean would now have z 6.5 instead of 8.25, so a marker that was placed again would be
  // noticed.
  robots[1]->GetTransform().Parent()->SetPosition({-2, 0, 2});
  path->FindLookAtPoint();
  ExpectNear(LookPosition(), bodyMean, "placed once: it stays while they come on");
}

TEST_F(PlayerPointsLookTest, AHoldingHandFreezesTheLookUntilItLetsGo) {
  Place({{3, 0, 12}}, {1});
  const Vec3 first = LookPosition();
  // The path picks the hold up from the arm when the look rule runs, so the rule is called after
  // each change of this flag.
  rightArm->isHold = true;
  robots[0]->GetTransform().Parent()->SetPosition({-3, 0, 12});
  path->FindLookAtPoint();
  EXPECT_TRUE(path->rightHolding);
  ExpectNear(LookPosition(), first, "held");
  rightArm->isHold = false;
  path->FindLookAtPoint();
  EXPECT_FALSE(path->rightHolding);
  // The robot moved from x 3 to x -3 during the hold; the first run after it jumps to the robot's
  // present place, not to where it was when the hold began.
  ExpectNear(LookPosition(), HipsOf(0), "let go");
}

// --- Robots on hold, pauses, turrets -------------------------------------------------------------

TEST_F(PlayerPointsTest, PlayAllEnemyResumesExactlyTheRobotsStopAllEnemyStopped) {
  AddPoint({0, 0, 0})->isStop = true;
  AddPoint({0, 0, 4})->isStop = true;
  // The first wave needs three kills, so the single kill below leaves it running and the fourth
  // robot, with id 3, is not due.
  path->targetCountForNextPos = {3, 5};
  EnemyMove* a = AddRobot({0, 0, 30}, 0);
  EnemyMove* b = AddRobot({1, 0, 30}, 0);
  EnemyMove* c = AddRobot({2, 0, 30}, 0);
  EnemyMove* later = AddRobot({3, 0, 30}, 3);
  Begin();
  // The robots are woken directly, so the test does not depend on when the path would do it.
  a->CheckEnemyMove();
  b->CheckEnemyMove();
  c->CheckEnemyMove();
  Kill(1);  // a: the kill count no longer equals the wave's enemyId
  // Already standing when the pause comes, so the pause does not stop it and must not note it for
  // resuming.
  c->StopWalking();  // c is held by something else and must stay held

  path->StopAllEnemy();
  EXPECT_FALSE(b->isReadyForMove) << "stopped even though the kill count moved on";
  path->PlayAllEnemy();
  EXPECT_TRUE(b->isReadyForMove);
  EXPECT_FALSE(c->isReadyForMove) << "only the robots this pause stopped walk again";
  EXPECT_FALSE(later->isReadyForMove) << "a later wave is not woken";

  // Stopped by hand after the resume: if the path still remembered this robot, a second
  // PlayAllEnemy would wrongly set it walking.
  b->StopWalking();
  path->PlayAllEnemy();
  EXPECT_FALSE(b->isReadyForMove) << "forgotten after the resume";

  b->CheckEnemyMove();
  path->StopAllEnemy();
  path->CheckEnemyCount(b);  // dies while stopped
  path->PlayAllEnemy();
  EXPECT_FALSE(b->isReadyForMove) << "a robot killed while stopped is not resumed";
}

TEST_F(PlayerPointsTest, APauseStopsTheWalkButNotThePendingWaveEnd) {
  AddPoint({0, 0, 0})->isStop = true;
  AddPoint({0, 0, 4})->isStop = true;
  path->targetCountForNextPos = {1, 2};
  AddRobot({0, 0, 30}, 0);
  AddRobot({0, 0, 30}, 1);
  Begin();
  Kill(1);
  // The pause falls between the kill and the 0.6 s wave-end step. Waiting 2.5 s also covers the 2
  // s after which stepCountOld follows, so both delays are shown to run on unscaled time while the
  // walk does not.
  e.SetTimeScale(0);
  e.StepSeconds(2.5f);
  EXPECT_EQ(path->playerPosIndex, 1) << "the wave-end step ran during the pause";
  EXPECT_FALSE(path->isArrivePoint);
  EXPECT_EQ(path->stepCountOld, 1);
  ExpectNear(PlayerPosition(), {0, 0, 0}, "no walking while paused");
  e.SetTimeScale(1);
  ASSERT_TRUE(RunUntil([&] { return ArrivedAt(1); }));
}

TEST_F(PlayerPointsTest, ThePlayerTurnsTowardTheLookTargetInPhysicsStepsOnly) {
  AddPoint({0, 0, 0})->isStop = true;
  AddPoint({0, 0, 4})->isStop = true;
  path->targetCountForNextPos = {1};
  // Equal x and z from a player at the origin give a yaw of 45 degrees. The hips are 1 above the
  // player, so a turn that took height into account would show up as pitch.
  AddRobot({10, 0, 10}, 0);  // 45 degrees to the right of the road
  Begin();
  e.SetTimeScale(0);
  e.StepSeconds(1.0f);
  EXPECT_NEAR(playerObject->GetTransform().EulerAngles().y, 0.0f, 1e-3f) << "no turning while paused";
  e.SetTimeScale(1);
  e.StepSeconds(2.0f);
  const Vec3 euler = playerObject->GetTransform().EulerAngles();
  EXPECT_NEAR(euler.y, 45.0f, 0.5f) << "faces the robot's hips";
  // Euler angles may come back as nearly 360 instead of slightly below 0; DeltaAngle brings them
  // to a signed difference, so both count as no pitch.
  EXPECT_NEAR(std::fabs(engine::math::DeltaAngle(0, euler.x)), 0.0f, 1e-3f) << "yaw only, no pitch toward the hips";

  path->isLookEnemy = false;  // the wave is over: back along the road
  e.StepSeconds(3.0f);
  EXPECT_NEAR(engine::math::DeltaAngle(0, playerObject->GetTransform().EulerAngles().y), 0.0f, 0.5f);
}

TEST_F(PlayerPointsTest, TheBossPointSendsTheBossAlongItsJumpPointsIntoTheArena) {
  AddPoint({0, 0, 0})->isStop = true;
  AddPoint({0, 0, 4})->isBoss = true;
  engine::Object* jumps = e.CreateObject("bossJumps");
  const std::vector<Vec3> jumpAt = {{0, 2, 10}, {0, 3, 12}, {0, 0.5f, 14}};
  for (Vec3 p : jumpAt) e.CreateObject("jump", &jumps->GetTransform())->GetTransform().SetPosition(p);
  // Hangs under the third jump point, the last one, and starts hidden, so seeing it active proves
  // the boss got to the end.
  engine::Object* landing = e.CreateObject("landing", jumps->GetTransform().GetChild(2));
  landing->SetActive(false);
  path->bossJumpPointsParent = jumps;
  path->targetCountForNextPos = {1, 2};
  AddRobot({0, 0, 20}, 0);
  // Added last on purpose, because the path takes the last robot as the boss; its id 1 makes it
  // due after the first robot's death.
  EnemyMove* boss = AddRobot({0, 0, 30}, 1);
  boss->GetComponent<game::EnemyInfoNew>()->isBoos = true;
  engine::Object* bossParticle = e.CreateObject("bossParticle");
  bossParticle->SetActive(false);
  om->bossParticle = bossParticle;
  Begin();
  ASSERT_EQ(path->enemyInfoNewBoss.Get(), boss->GetComponent<game::EnemyInfoNew>()) << "the last robot is the boss";
  ASSERT_EQ(path->bossJumpPointsList.size(), 3u);

  Kill(1);
  ASSERT_TRUE(RunUntil([&] { return ArrivedAt(1); }));
  EXPECT_EQ(moveFinished, 1);
  EXPECT_EQ(path->lookTransform.Get(), &boss->GetObject()) << "the one robot left";
  // With time stopped no physics steps run, so two seconds of frames must not advance the jump.
  e.SetTimeScale(0);
  e.StepSeconds(2.0f);
  EXPECT_EQ(path->bossPosIndex, 0) << "the jump waits in physics steps";
  e.SetTimeScale(1);
  EXPECT_FALSE(boss->isReadyForMove) << "the boss waits for its jump";
  // The index counts the points already reached, so 3 means that all three are done.
  ASSERT_TRUE(RunUntil([&] { return path->bossPosIndex == 3; }, 3.0f));
  // This is the character's own transform, not the robot's root: moving the root or another robot
  // would fail here.
  ExpectNear(boss->GetTransform().Position(), jumpAt[2], "the boss itself went along the jump points", 0.1f);
  EXPECT_TRUE(landing->ActiveSelf());
  EXPECT_TRUE(boss->isReadyForMove);
  EXPECT_NEAR(boss->bossPosY, 0.45f, 1e-5f);

  path->BossDead();
  EXPECT_TRUE(bossParticle->ActiveSelf());
}

TEST_F(PlayerPointsTest, TurretSwapsShowTheChosenModelAndIgnoreTheOneShown) {
  record->turretIndex = 0;
  PointControl* turretPoint = AddPoint({0, 0, 0});
  turretPoint->isStop = turretPoint->isTurret = true;
  // The models are the children of this object, and a turret index is the position among them.
  engine::Object* models = e.CreateObject("models", &turretPoint->GetTransform());
  std::vector<engine::Object*> model;
  for (int k = 0; k < 3; ++k) {
    model.push_back(e.CreateObject("turret" + std::to_string(k), &models->GetTransform()));
    // All start hidden, so the one that is active after Begin was shown by the set-up.
    model.back()->SetActive(false);
  }
  AddPoint({0, 0, 4})->isStop = true;
  path->targetCountForNextPos = {1};
  AddRobot({0, 0, 30}, 0);
  Begin();
  ASSERT_EQ(path->turretTransform.Get(), model[0]) << "the record's turret waits at the point";
  EXPECT_TRUE(model[0]->ActiveSelf());

  path->TurretChoosedAfter(0);
  // Time enough for a swap to be over, so one started by mistake would have moved or hidden the
  // model by the checks below.
  e.StepSeconds(0.5f);
  EXPECT_TRUE(model[0]->ActiveSelf()) << "choosing the shown turret changes nothing";
  EXPECT_FLOAT_EQ(model[0]->GetTransform().LocalPosition().y, 0.0f);

  auto shown = [&] {
    std::vector<bool> on;
    for (auto* m : model) on.push_back(m->ActiveSelf());
    return on;
  };
  path->TurretChoosedAfter(2);
  e.StepSeconds(0.6f);
  EXPECT_EQ(shown(), (std::vector<bool>{false, false, true}));
  EXPECT_EQ(path->turretTransform.Get(), model[2]);
  EXPECT_NEAR(model[2]->GetTransform().LocalPosition().y, 0.0f, 1e-4f) << "risen back into place";
  EXPECT_EQ(path->turretIndex, 0) << "the record's choice is kept";

  // The record's index is still 0 while model 2 is on show. The choice has to be compared with the
  // model shown; compared with the record it would be ignored here.
  path->TurretChoosedAfter(0);
  e.StepSeconds(0.6f);
  EXPECT_EQ(shown(), (std::vector<bool>{true, false, false})) << "the first turret can be chosen again";

  path->TurretChoosedAfter(7);  // no such model
  e.StepSeconds(0.6f);
  EXPECT_EQ(shown(), (std::vector<bool>{true, false, false}));
}

TEST_F(PlayerPointsTest, ATurretIndexBeyondTheModelsShowsNoTurret) {
  // Only one model exists, at index 0, so the saved index points past the end. Set-up has to
  // finish all the same, leaving the turret empty and a warning in the log.
  record->turretIndex = 5;
  PointControl* turretPoint = AddPoint({0, 0, 0});
  turretPoint->isStop = turretPoint->isTurret = true;
  engine::Object* models = e.CreateObject("models", &turretPoint->GetTransform());
  e.CreateObject("turret0", &models->GetTransform())->SetActive(false);
  AddPoint({0, 0, 4})->isStop = true;
  path->targetCountForNextPos = {1};
  AddRobot({0, 0, 30}, 0);
  Begin();
  EXPECT_FALSE(path->turretTransform);
  EXPECT_TRUE(path->isSetup);
  EXPECT_TRUE(e.Log().Contains("no model 5", engine::LogLevel::Warning));
}

}  // namespace
