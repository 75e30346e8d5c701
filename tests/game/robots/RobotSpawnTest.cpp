// Templates, spawn points, walking, the boxer's punches and the tutorial robot.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <set>

#include "engine/Random.h"
#include "engine/json/Json.h"
#include "engine/physics/RagdollBuilder.h"
#include "engine/physics/Rigidbody.h"
#include "game/levels/PlayerController.h"
#include "game/robots/RobotSpawnerManager.h"
#include "game/robots/RobotSpawnerNew.h"
#include "game/robots/RobotTypes.h"
#include "game/robots/TutorialRobotControl.h"
#include "tests/game/robots/RobotTestRig.h"

namespace robots_test {
namespace {

using game::BossType;
using game::RobotColor;
using game::RobotType;

// Fixed colours go through exact rows, while random ones are compared as sets of paths, since one
// draw says nothing about the range. The same seeded generator serves both parts, so a failure
// repeats from run to run.
TEST(RobotResourcePathTest, EveryKindNamesItsTemplateAndRandomColoursStayInTheirRange) {
  engine::Random rng(7);
  struct Row {
    RobotType type;
    RobotColor color;
    BossType boss;
    const char* path;
  };
  // Boss files are numbered one below the enum: BossType::Type2 with Yellow gives
  // Robots/Boss_Type1_Yellow. For the other kinds the boss argument has no say in the expected
  // path, and the golden boss has a single template, so its colour is dropped from the name.
  const std::vector<Row> rows = {
      {RobotType::Type1_Normal, RobotColor::Green, BossType::Type1, "Robots/RobotNormal_Green"},
      {RobotType::Type2_Cube, RobotColor::Yellow, BossType::Type1, "Robots/RobotCube_Yellow"},
      {RobotType::Type3_Cylinder, RobotColor::Blue, BossType::Type1, "Robots/RobotCylinder_Blue"},
      {RobotType::Wheeler, RobotColor::Orange, BossType::Type1, "Robots/RobotWheeler_Orange"},
      {RobotType::Drone, RobotColor::Purple, BossType::Type1, "Robots/Drone_Purple"},
      {RobotType::Boss, RobotColor::Yellow, BossType::Type2, "Robots/Boss_Type1_Yellow"},
      {RobotType::Boss, RobotColor::Orange, BossType::Type3, "Robots/Boss_Type2_Orange"},
      {RobotType::GoldenBoss, RobotColor::Red, BossType::Type1, "Robots/GoldenBoss"},
  };
  for (const Row& r : rows) EXPECT_EQ(game::RobotResourcePath(r.type, r.color, r.boss, rng), r.path);

  const std::vector<std::pair<RobotType, std::string>> kinds = {
      {RobotType::Type1_Normal, "Robots/RobotNormal_"}, {RobotType::Type2_Cube, "Robots/RobotCube_"},
      {RobotType::Type3_Cylinder, "Robots/RobotCylinder_"}, {RobotType::Wheeler, "Robots/RobotWheeler_"},
      {RobotType::Drone, "Robots/Drone_"}, {RobotType::Boss, "Robots/Boss_Type0_"}};
  for (const auto& [type, prefix] : kinds) {
    std::set<std::string> seen;
    // 300 draws make it practically certain that each colour turns up. With six colours, the
    // chance of missing one would be about 6 * (5/6)^300, far below one in a billion.
    for (int i = 0; i < 300; ++i) seen.insert(game::RobotResourcePath(type, RobotColor::Random, BossType::Type1, rng));
    std::set<std::string> allowed;
    // MaxColorOf gives the last colour itself, not a count, hence the <= here. A kind whose last
    // colour is 2 has three allowed paths.
    for (int c = 0; c <= game::MaxColorOf(type); ++c) allowed.insert(prefix + game::RobotColorName(static_cast<RobotColor>(c)));
    // Set equality checks both directions: a colour outside the range shows up as an extra path,
    // and a colour that is never drawn as a missing one.
    EXPECT_EQ(seen, allowed) << prefix;
  }
  // Two generators with the same seed, one per call, so that both calls see the same first draw
  // whatever order the arguments are evaluated in.
  engine::Random a(42), b(42);
  EXPECT_EQ(game::RobotResourcePath(RobotType::Type1_Normal, RobotColor::Random, BossType::Type1, a),
            game::RobotResourcePath(RobotType::Type1_Normal, RobotColor::Random, BossType::Type1, b))
      << "the draw follows the seeded source";
}

TEST(RobotWalkTest, StepLengthsFollowDistanceAndKind) {
  using K = game::EnemyMove::Kind;
  struct Row {
    K kind;
    float distance;
    float step;
  };
  const float cruise = 0.01f;
  // An ordinary robot slows in bands as it closes in: 0.036 at 12, 0.024 at 10, its own cruising
  // step at 5 and 0.003 at 1.5. A turret enemy at 12 takes half the ordinary step there, 0.018,
  // and the boxer does not advance at all.
  const std::vector<Row> rows = {
      {{}, 12, 0.036f}, {{}, 10, 0.024f}, {{}, 5, cruise}, {{}, 1.5f, 0.003f},
      {{.isGoldenBoss = true}, 10, 0.025f}, {{.isGoldenBoss = true}, 7, 0.02f}, {{.isGoldenBoss = true}, 4, 0.01f}, {{.isGoldenBoss = true}, 2, 0.002f},
      {{.isTurretEnemy = true}, 12, 0.018f}, {{.isHostageEnemy = true}, 12, 0.01f}, {{.isBoxerBoss = true}, 5, 0},
  };
  for (const Row& r : rows) EXPECT_FLOAT_EQ(game::EnemyMove::StepLength(r.kind, r.distance, cruise), r.step) << r.distance;
}

// Lists the templates as resource paths, without folder prefix or extension, ready for
// Resources::Load. The iteration is not recursive, so templates in subfolders such as Robots/Base
// are left out.
std::vector<std::string> TemplatePaths() {
  std::vector<std::string> out;
  const fs::path dir = fs::path(BOLTYARD_CONTENT_DIR) / "Resources" / "Robots";
  for (const auto& f : fs::directory_iterator(dir)) {
    if (f.path().extension() == ".json") out.push_back("Robots/" + f.path().stem().string());
  }
  // Directory order is unspecified. Sorting gives each template the same index, and so the same
  // slot in the row, on each run.
  std::sort(out.begin(), out.end());
  return out;
}

class RobotTemplateTest : public RobotRig {};

TEST_F(RobotTemplateTest, EveryShippedTemplateHasTheWholeLayoutAndSetsUpWithoutErrors) {
  const auto paths = TemplatePaths();
  // A floor on the count keeps the loops below from passing on an empty or half-filled folder. It
  // is a minimum, so adding templates does not break the test.
  ASSERT_GE(paths.size(), 31u);
  std::vector<game::EnemyInfoNew*> robots;
  Boot([&] {
    // The index serves as the slot, which puts the robots 3 units apart, and keeps robots[i]
    // paired with paths[i] for the checks after the boot.
    for (size_t i = 0; i < paths.size(); ++i) robots.push_back(Make(paths[i], static_cast<int>(i)));
  });
  for (size_t i = 0; i < paths.size(); ++i) {
    SCOPED_TRACE(paths[i]);
    game::EnemyInfoNew* r = robots[i];
    ASSERT_NE(r, nullptr);
    // The message is evaluated only when the expectation fails, that is when the list has an
    // entry, so front() is not called on an empty list.
    EXPECT_TRUE(r->MissingLayout().empty()) << r->MissingLayout().front();
    EXPECT_NE(r->hipsRigidBody.Get(), nullptr);
    EXPECT_NE(r->robotRagdollController.Get(), nullptr);
    // Drones and wheelers are built differently and are exempt from the ten body meshes and the
    // face material.
    if (!r->isDrone && !r->isWheeler) {
      EXPECT_EQ(r->enemyMeshList.size(), 10u);
      EXPECT_NE(r->faceMaterial, nullptr);
    }
    EXPECT_FALSE(r->isDead);
  }
  // The log covers the whole boot, so an error from the level itself fails this test too, not only
  // one from the templates. Warnings are allowed.
  for (const auto& line : e->Log().Captured()) EXPECT_LT(line.level, engine::LogLevel::Error) << line.text;
}

TEST_F(RobotTemplateTest, ATemplateMissingItsPartsIsReportedAndStillPlays) {
  game::EnemyInfoNew* bare = nullptr;
  Boot([&] {
    engine::Object* root = e->CreateObject("Bare");
    // The root gets this one child, at index 0, so child 1 is the first part found lacking, which
    // is what the expected log line names.
    engine::Object* character = e->CreateObject("Character", &root->GetTransform());
    character->AddComponent<game::EnemyMove>()->enemyId = 99;
    bare = character->AddComponent<game::EnemyInfoNew>();
  });
  EXPECT_TRUE(e->Log().Contains("lacks root child 1", engine::LogLevel::Error));
  // Three clicks of 40 bring the bare robot down: the first two return false and the last returns
  // true. The cut, hold and stun calls in between go through a robot without its parts and must
  // not kill it early.
  EXPECT_FALSE(bare->DamageClick(40, nullptr));
  bare->CutEnemy(6, false);
  bare->HoldDamageActive(nullptr, false, 10);
  bare->HoldEnemyDown();
  bare->ElectricalStun();
  EXPECT_FALSE(bare->DamageClick(40, nullptr));
  EXPECT_TRUE(bare->DamageClick(40, nullptr));
  // Two more seconds of frames let the updates run on the dead robot, parts still lacking, before
  // its state is read.
  Run(2.0f);
  EXPECT_TRUE(bare->isDead);
}

TEST_F(RobotTemplateTest, TheLevelsRobotsComeFromTheirSpawnPointsAndCoverTheLastKillTarget) {
  Boot([] {});
  auto* path = game::PlayerPoints::Instance(*e);
  ASSERT_NE(path, nullptr);
  ASSERT_FALSE(path->targetCountForNextPos.empty());
  // The last entry is the kill count that ends the final wave. With fewer robots than that in the
  // level, the wave could not be finished.
  EXPECT_GE(static_cast<int>(path->enemyList.size()), path->targetCountForNextPos.back());
  EXPECT_FALSE(e->Log().Contains("RobotSpawnerNew", engine::LogLevel::Error));
  // Every level template's spawn points name templates that exist.
  auto& res = e->Service<engine::Resources>();
  for (const char* level : {"Levels/Level1", "Levels/BonusLevelType1"}) {
    SCOPED_TRACE(level);
    engine::Object* original = res.Load(level);
    ASSERT_NE(original, nullptr);
    // The copy is placed far below the running level and switched off at once, so it takes no part
    // in play. That is why the searches below pass true, to include inactive objects.
    engine::Object* copy = res.Instantiate(original, {0, -500, 0}, engine::Quat::Identity());
    copy->SetActive(false);
    auto points = copy->GetComponentsInChildren<game::RobotSpawnerNew>(true);
    auto* levelPath = copy->GetComponentInChildren<game::PlayerPoints>(true);
    ASSERT_NE(levelPath, nullptr);
    EXPECT_GE(static_cast<int>(points.size()), levelPath->targetCountForNextPos.back());
    for (auto* p : points) {
      // A spawn point may ask for a random colour, so one path would test just one of its possible
      // templates. Ten draws sample several of them.
      for (int draw = 0; draw < 10; ++draw) EXPECT_NE(res.Load(p->ResourcePath()), nullptr) << p->GetObject().Name();
    }
    e->Destroy(copy);
  }
}

TEST_F(RobotTemplateTest, ASpawnPointWithoutItsPartsIsSkippedAndTheOthersSpawn) {
  Boot([&] {
    engine::Object* manager = e->CreateObject("ExtraSpawners");
    auto* spawners = manager->AddComponent<game::RobotSpawnerManager>();
    e->CreateObject("NotASpawnPoint", &manager->GetTransform());
    engine::Object* missing = e->CreateObject("MissingTemplate", &manager->GetTransform());
    auto* bad = missing->AddComponent<game::RobotSpawnerNew>();
    bad->robotType = RobotType::Type2_Cube;
    bad->robotColor = RobotColor::Red;  // cubes come in three colours only
    engine::Object* good = e->CreateObject("Good", &manager->GetTransform());
    good->GetTransform().SetPosition({20, 0, -20});
    auto* ok = good->AddComponent<game::RobotSpawnerNew>();
    ok->robotType = RobotType::Type1_Normal;
    ok->enemyId = 99;
    ok->hasHelmet = true;
    ok->helmet = game::HelmetType::Viking;
    // Called by hand once the children are in place, so its result can be checked right here:
    // three spawn point objects plus the one robot that could be made.
    spawners->SetUp();
    EXPECT_EQ(manager->GetTransform().ChildCount(), 4) << "the new robot, under the spawn points' parent";
  });
  EXPECT_TRUE(e->Log().Contains("'NotASpawnPoint' has no RobotSpawnerNew", engine::LogLevel::Error));
  EXPECT_TRUE(e->Log().Contains("RobotCube_Red", engine::LogLevel::Error));
  // Children keep their creation order: the plain object is 0, the missing template 1, the good
  // point 2, and so the robot is 3.
  auto* made = e->FindObject("ExtraSpawners")->GetTransform().GetChild(3)->GetObject().GetComponentInChildren<game::EnemyInfoNew>();
  ASSERT_NE(made, nullptr);
  EXPECT_TRUE(made->hasHelmet);
  EXPECT_GE(made->healtValue, 110);
  EXPECT_LT(made->healtValue, 130);
  EXPECT_EQ(made->canvasOfset.y, 1.9f);
}

TEST_F(RobotTemplateTest, FirstWaveRobotsWalkAtThePlayerAtTheirCruisingStep) {
  // The boot ends 0.2 s after the tap at 2.2 s instead of at the default 3 s, so the walk is
  // measured from near its start.
  Boot([] {}, 2.4);
  auto* path = game::PlayerPoints::Instance(*e);
  game::EnemyMove* robot = path->enemyList.front().Get();
  ASSERT_TRUE(robot->isReadyForMove);
  const engine::Vec3 a = robot->GetTransform().Position();
  Run(1.0f);
  const engine::Vec3 b = robot->GetTransform().Position();
  // At 50 physics steps a second, a cruising step of 0.01 covers 0.5 in one second, give or take
  // three steps. A step taken per drawn frame would cover about 0.6 and fail.
  EXPECT_NEAR(engine::Vec3::Distance(a, b), robot->startEnemySpeed * 50.0f, robot->startEnemySpeed * 3.0f) << "one step per physics step";
  EXPECT_LT(engine::Vec3::Distance(b, game::PlayerController::Instance(*e)->GetTransform().Position()),
            engine::Vec3::Distance(a, game::PlayerController::Instance(*e)->GetTransform().Position()));
  // A later wave stands until its turn.
  EXPECT_FALSE(path->enemyList.back()->isReadyForMove);
}

TEST_F(RobotTemplateTest, TheBoxerPunchesFiveTimesOnItsSchedule) {
  game::EnemyInfoNew* boxer = nullptr;
  Boot([&] { boxer = Make("Robots/Boss_Type2_Orange", 0); });
  ASSERT_TRUE(boxer->enemyMove->isBoxerBoss);
  boxer->WalkTime();
  EXPECT_EQ(boxer->enemyAnimator->GetInteger("EnemyStatus"), 176);
  const double t0 = e->GetTime().time;
  std::vector<double> punches, recoveries;
  // Starts at the status WalkTime has just set, so that only a change from it is recorded.
  int last = 176;
  while (e->GetTime().time - t0 < 17) {
    e->Step(kFrame);
    const int s = boxer->enemyAnimator->GetInteger("EnemyStatus");
    // Records the frame on which the status changes, not each frame that shows it, so a punch held
    // for a second counts once.
    if (s != last && s == 177) punches.push_back(e->GetTime().time - t0);
    if (s != last && s == 178) recoveries.push_back(e->GetTime().time - t0);
    last = s;
  }
  // The pauses between punches grow by a second each time: 2, 3, 4, then 5. The last recovery
  // falls at about 15.2 s, inside the 17 s watched.
  const std::vector<double> want = {0.2, 2.2, 5.2, 9.2, 14.2};
  // Both counts must match before the loop, which indexes the two lists by the length of the
  // expected one.
  ASSERT_EQ(punches.size(), want.size());
  ASSERT_EQ(recoveries.size(), want.size());
  for (size_t i = 0; i < want.size(); ++i) {
    EXPECT_NEAR(punches[i], want[i], 0.05) << i;
    EXPECT_NEAR(recoveries[i] - punches[i], 1.0, 0.05) << i;
  }
  EXPECT_NE(boxer->boxHandRight.Get(), nullptr) << "the glove was made";
  boxer->WalkTime();  // the puppet is active now: nothing more
  EXPECT_EQ(boxer->enemyAnimator->GetInteger("EnemyStatus"), last);
}

// Runs on a bare engine with a ragdoll built in code. No level is loaded, so nothing starts the
// game and the demonstration keeps looping.
TEST(TutorialRobotTest, TheDemonstrationLoopsEveryOnePointSevenSecondsUntilTheGameStarts) {
  engine::Engine e;
  e.Log().SetStderrLevel(engine::LogLevel::Off);
  auto body = engine::RagdollBuilder::Build(e, engine::RagdollBuilder::Humanoid(), {0, 0, 0});
  auto pose = engine::RagdollBuilder::BuildPose(e, engine::RagdollBuilder::Humanoid(), {0, 0, 0});
  engine::RagdollPuppet* puppet = engine::RagdollBuilder::AttachPuppet(body, pose);
  engine::Object* holder = e.CreateObject("TutorialRobot");
  auto* tutorial = holder->AddComponent<game::TutorialRobotControl>();
  tutorial->hipsRigidbody = body.parts[0]->GetComponent<engine::Rigidbody>();
  tutorial->ragdollController = puppet;
  // The component needs a first step to record where the hips start; hipsStartPos is read only
  // after it.
  e.Step(kFrame);
  const engine::Vec3 start = tutorial->hipsStartPos;
  struct Check {
    double at;
    engine::RagdollPuppet::State state;
  };
  // The checks bracket the changes: the fall comes between 0.4 and 0.8 s and the recovery between
  // 1.6 and 1.8 s. The check at 2.5 s is the one at 0.8 s plus a full loop of 1.7 s.
  for (const Check& c : std::vector<Check>{{0.4, engine::RagdollPuppet::State::Alive}, {0.8, engine::RagdollPuppet::State::Dead},
                                           {1.6, engine::RagdollPuppet::State::Dead}, {1.8, engine::RagdollPuppet::State::Alive},
                                           {2.5, engine::RagdollPuppet::State::Dead}}) {
    while (e.GetTime().time < c.at) e.Step(kFrame);
    EXPECT_EQ(puppet->state, c.state) << c.at;
    // The exact comparison holds because both sides are the same literal, never a computed time.
    if (c.at == 0.8) {
      EXPECT_GT(tutorial->hipsRigidbody->GetTransform().Position().y, start.y) << "thrown up";
    }
  }
}

}  // namespace
}  // namespace robots_test
