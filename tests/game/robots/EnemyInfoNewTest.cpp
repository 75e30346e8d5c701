// A robot's damage, death and bolts, on robots made from the shipped templates inside the
// authored level scene.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/ui/Image.h"
#include "game/arms/ArmControllerNew.h"
#include "tests/game/robots/RobotTestRig.h"

namespace robots_test {
namespace {

using game::EnemyInfoNew;

// Each row gives one robot its starting health and sends the strikes through DamageClick in order.
// diesOnLast is compared both with the return value of the final strike and with isDead
// afterwards.
struct DamageRow {
  const char* name;
  const char* path;
  float health;
  std::vector<float> strikes;
  float healthAfter;
  bool diesOnLast;
};

class EnemyDamageTest : public RobotRig {};

// The expected healths carry the rules. A normal robot loses the strike as given, a drone or
// wheeler twenty times as much (100 - 40 * 20 = -700), a boss half (100 - 20 = 80) and the golden
// boss double (100 - 40 = 60). The limit of 15 is inclusive: 55 - 40 = 15 kills, while 55.5 - 40 =
// 15.5 does not.
TEST_F(EnemyDamageTest, StrikesFollowTheKindTableAndKillAtFifteen) {
  const std::vector<DamageRow> rows = {
      {"normal, three strikes of 40", "Robots/RobotNormal_Orange", 100, {40, 40}, 20, false},
      {"normal, the third strike", "Robots/RobotNormal_Orange", 100, {40, 40, 40}, -20, true},
      {"normal ends at exactly 15", "Robots/RobotNormal_Blue", 55, {40}, 15, true},
      {"normal ends at 15.5", "Robots/RobotNormal_Blue", 55.5f, {40}, 15.5f, false},
      {"drone, one strike", "Robots/Drone_Orange", 100, {40}, -700, true},
      {"wheeler, one strike", "Robots/RobotWheeler_Blue", 100, {40}, -700, true},
      {"boss at 20", "Robots/Boss_Type0_Orange", 20, {40}, 0, true},
      {"boss at 100", "Robots/Boss_Type1_Yellow", 100, {40}, 80, false},
      {"golden boss loses twice", "Robots/GoldenBoss", 100, {20}, 60, false},
  };
  std::vector<EnemyInfoNew*> robots;
  Boot([&] {
    for (size_t i = 0; i < rows.size(); ++i) robots.push_back(Make(rows[i].path, static_cast<int>(i), rows[i].health));
  });
  for (size_t i = 0; i < rows.size(); ++i) {
    SCOPED_TRACE(rows[i].name);
    EnemyInfoNew* r = robots[i];
    ASSERT_NE(r, nullptr);
    // Each strike overwrites this, so it ends up holding the answer of the final strike only.
    bool last = false;
    for (float s : rows[i].strikes) last = r->DamageClick(s, nullptr);
    // Health is not clamped at zero, which is why -20 and -700 are expected as they stand.
    EXPECT_FLOAT_EQ(r->healtValue, rows[i].healthAfter);
    EXPECT_EQ(last, rows[i].diesOnLast);
    EXPECT_EQ(r->isDead, rows[i].diesOnLast);
  }
}

// Three strikes of 40 take the robot through 60, 20 and -20. 60 is below two thirds and takes
// colour 1, 20 is still above 15 and keeps it, and -20 takes colour 2.
TEST_F(EnemyDamageTest, TheBarTakesTheMiddleColourBelowTwoThirdsAndKeepsItDownToFifteen) {
  EnemyInfoNew* r = nullptr;
  Boot([&] { r = Make("Robots/RobotNormal_Green", 0); });
  auto* om = game::ObjectManagerNew::Instance(*e);
  // Colours 1 and 2 are read by index below, so a shorter list has to stop the test here.
  ASSERT_GE(om->healtBarColorList.size(), 3u);
  ASSERT_NE(r->healthFillImage.Get(), nullptr);
  r->DamageClick(40, nullptr);
  EXPECT_EQ(r->healthFillImage->GetColor(), om->healtBarColorList[1]);
  EXPECT_NEAR(r->healthFillImage->FillAmount(), 0.6f, 1e-5);
  r->DamageClick(40, nullptr);  // 20: the colour stays
  EXPECT_EQ(r->healthFillImage->GetColor(), om->healtBarColorList[1]);
  r->DamageClick(40, nullptr);
  EXPECT_EQ(r->healthFillImage->GetColor(), om->healtBarColorList[2]);
}

// Each way is a different route to death, and each must bring in totalBoltInEnemy exactly, whether
// the bolts come out strike by strike or all at once.
TEST_F(EnemyDamageTest, EveryWayOfDyingPaysTheRobotsBoltsExactly) {
  struct Way {
    const char* name;
    const char* path;
    std::function<void(EnemyInfoNew&, RobotRig&)> kill;
  };
  // Some ways strike past the death on purpose. From 100 health a boss loses 20 a strike and is
  // dead at the fifth of six, and the golden boss loses 50 and is dead at the second of three. The
  // extra strike must pay nothing more.
  const std::vector<Way> ways = {
      {"three strikes", "Robots/RobotNormal_Orange", [](EnemyInfoNew& r, RobotRig&) { for (int i = 0; i < 3; ++i) r.DamageClick(40, nullptr); }},
      {"strikes inside one payout window", "Robots/RobotNormal_Red",
       [](EnemyInfoNew& r, RobotRig& rig) {
         r.DamageClick(40, nullptr);
         rig.Run(0.5f);
         r.DamageClick(10, nullptr);
         // The two strikes leave 50 of 100 health, so this call makes the kill and has to pay
         // whatever the strikes have not yet paid.
         r.EnemyMakeDead();
       }},
      {"the kill of the body and props", "Robots/RobotCube_Yellow", [](EnemyInfoNew& r, RobotRig&) { r.EnemyMakeDead(); }},
      {"a direct death", "Robots/RobotCylinder_Blue", [](EnemyInfoNew& r, RobotRig&) { r.EnemyDead(); }},
      {"a hold drain", "Robots/RobotNormal_Purple", [](EnemyInfoNew& r, RobotRig& rig) {
         r.HoldDamageActive(nullptr, false, 60);
         // A normal robot drains at twice the given rate, here 120 a second, so 100 health is gone
         // in about 0.83 s and 1.5 s is ample.
         rig.Run(1.5f);
       }},
      {"a barrel", "Robots/RobotNormal_Yellow", [](EnemyInfoNew& r, RobotRig& rig) {
         r.BarrelBombActive({0, 0, 1});
         rig.Run(0.5f);
       }},
      {"a boss", "Robots/Boss_Type1_Orange", [](EnemyInfoNew& r, RobotRig&) { for (int i = 0; i < 6; ++i) r.DamageClick(40, nullptr); }},
      {"the golden boss, two bursts a strike", "Robots/GoldenBoss", [](EnemyInfoNew& r, RobotRig&) { for (int i = 0; i < 3; ++i) r.DamageClick(25, nullptr); }},
  };
  // A level of its own for each way: a boss's death ends its level, and the win screen's
  // payout then replaces the tally this test reads.
  for (size_t i = 0; i < ways.size(); ++i) {
    SCOPED_TRACE(ways[i].name);
    EnemyInfoNew* robot = nullptr;
    Boot([&] { robot = Make(ways[i].path, static_cast<int>(i)); });
    ASSERT_NE(robot, nullptr);
    KeepTheLevelOut();
    EnemyInfoNew& r = *robot;
    // With a total of zero the comparisons below would hold even if nothing were paid.
    ASSERT_GT(r.totalBoltInEnemy, 0);
    // Taken before the kill, because bolts may be paid from the first strike on.
    const int before = Bolts();
    ways[i].kill(r, *this);
    ASSERT_TRUE(r.isDead);
    // Bolts may arrive after the death itself, so the tally is read only once this time has
    // passed.
    Run(2.0f);
    EXPECT_EQ(Bolts() - before, r.totalBoltInEnemy);
    // The robot's own counter has to agree with the level's tally, so a bolt counted on one side
    // only fails the test.
    EXPECT_EQ(r.collectedBoltCount, r.totalBoltInEnemy);
  }
}

// Each golden hand adds a fifth of the base and the result is cut down, not rounded: 19 * 1.2 =
// 22.8 gives 22. The two bonuses add up instead of multiplying: 16 * 1.4 = 22.4 gives 22, where 16
// * 1.44 would give 23.
TEST_F(EnemyDamageTest, BoltTotalsFollowTheGoldenHands) {
  EXPECT_EQ(EnemyInfoNew::NormalBoltTotal(15, false, false), 15);
  EXPECT_EQ(EnemyInfoNew::NormalBoltTotal(19, true, false), 22);  // 22.8
  EXPECT_EQ(EnemyInfoNew::NormalBoltTotal(15, true, true), 21);
  EXPECT_EQ(EnemyInfoNew::NormalBoltTotal(16, true, true), 22);  // 22.4
  EXPECT_EQ(EnemyInfoNew::NormalBoltTotal(18, false, true), 21);  // 21.6
}

// Several causes of death are piled on one robot, and only the first may count. The boss's report
// is watched through a plain object put in the place of bossParticle, which the report switches
// on.
TEST_F(EnemyDamageTest, ARobotDiesOnceWhateverKillsItAndABossReportsItsDeathHalfASecondLater) {
  EnemyInfoNew* normal = nullptr;
  EnemyInfoNew* boss = nullptr;
  engine::Object* bossMark = nullptr;
  Boot([&] {
    normal = Make("Robots/RobotNormal_Orange", 0);
    boss = Make("Robots/Boss_Type0_Yellow", 2);
  });
  bossMark = e->CreateObject("BossMark");
  // It starts switched off, so finding it active later can only mean that a report came.
  bossMark->SetActive(false);
  game::ObjectManagerNew::Instance(*e)->bossParticle = bossMark;

  const int kills = Kills();
  // The drain starts first and is still running when the strike kills, so it goes on into the
  // frames after the death.
  normal->HoldDamageActive(nullptr, true, 1000);
  normal->DamageClick(500, nullptr);
  normal->EnemyDead();
  normal->EnemyMakeDead();
  Run(0.5f);  // the drain, the height test and the stand-up all find it dead
  EXPECT_EQ(Kills(), kills + 1);

  boss->DamageClick(500, nullptr);
  boss->EnemyDead();
  // This run and the next one end at 0.45 s and 0.55 s, on either side of the half second.
  Run(0.45f);
  EXPECT_FALSE(bossMark->ActiveSelf()) << "not before half a second";
  Run(0.1f);
  EXPECT_TRUE(bossMark->ActiveSelf());
  // Switched off again so that a second report, brought on by the call below, would show.
  bossMark->SetActive(false);
  boss->EnemyMakeDead();
  Run(1.0f);
  EXPECT_FALSE(bossMark->ActiveSelf()) << "one boss death";
  EXPECT_EQ(Kills(), kills + 1) << "a boss is no kill count";
}

// A normal robot dies both below and above its range, while a boss and the golden boss survive the
// very same offsets.
TEST_F(EnemyDamageTest, TheFrameKillsRobotsThatFallOrRiseOutOfPlayButNotBosses) {
  EnemyInfoNew *low = nullptr, *high = nullptr, *boss = nullptr, *golden = nullptr, *astray = nullptr;
  Boot([&] {
    low = Make("Robots/RobotNormal_Orange", 0);
    high = Make("Robots/RobotNormal_Orange", 1);
    boss = Make("Robots/Boss_Type0_Orange", 3);
    golden = Make("Robots/GoldenBoss", 5);
    astray = Make("Robots/RobotNormal_Orange", 7);
  });
  const int kills = Kills();
  // The pose carries the kinematic bodies with it: the hips below the start, or 8 above.
  low->GetTransform().SetPosition(low->GetTransform().Position() + engine::Vec3{0, -1.5f, 0});
  high->GetTransform().SetPosition(high->GetTransform().Position() + engine::Vec3{0, 9.0f, 0});
  boss->GetTransform().SetPosition(boss->GetTransform().Position() + engine::Vec3{0, -1.5f, 0});
  golden->GetTransform().SetPosition(golden->GetTransform().Position() + engine::Vec3{0, 9.0f, 0});
  // A limp robot, allowed to walk, carried far from its start and from the player.
  astray->enemyMove->isReadyForMove = true;
  astray->HoldEnemyDown();
  Run(0.1f);
  // The hips end up only one unit above the start height, so it is the distance, about 36 units
  // along the ground, that has to kill this robot.
  astray->hipsRigidBody->GetTransform().SetPosition(astray->startPos + engine::Vec3{-30, 1, -20});
  Run(0.3f);
  EXPECT_TRUE(low->isDead);
  EXPECT_TRUE(high->isDead);
  EXPECT_TRUE(astray->isDead);
  EXPECT_FALSE(boss->isDead);
  EXPECT_FALSE(golden->isDead);
  EXPECT_EQ(Kills(), kills + 3);
}

// All are asked for 15 a second, yet the loss depends on the kind: double for the normal robot and
// the golden boss, 200 for drone and wheeler, 20 for the boss. With 1000 health even the fastest
// drain leaves about 800, so no death cuts the measurement short.
TEST_F(EnemyDamageTest, HeldRobotsDrainAtTheirKindsRateTwiceOver) {
  struct Row {
    const char* path;
    float dps;
    float perSecond;  // what a held robot loses each second
  };
  const std::vector<Row> rows = {{"Robots/RobotNormal_Orange", 15, 30}, {"Robots/Drone_Blue", 15, 200}, {"Robots/RobotWheeler_Orange", 15, 200},
                                 {"Robots/Boss_Type0_Purple", 15, 20}, {"Robots/GoldenBoss", 15, 30}};
  std::vector<EnemyInfoNew*> robots;
  Boot([&] {
    for (size_t i = 0; i < rows.size(); ++i) robots.push_back(Make(rows[i].path, static_cast<int>(i), 1000));
  });
  for (size_t i = 0; i < rows.size(); ++i) robots[i]->HoldDamageActive(nullptr, false, rows[i].dps);
  const double t0 = e->GetTime().time;
  Run(1.0f);
  // The loss is worked out from the engine's own clock, so a run that does not end exactly on one
  // second does not spoil the comparison.
  const float elapsed = static_cast<float>(e->GetTime().time - t0);
  for (size_t i = 0; i < rows.size(); ++i) {
    SCOPED_TRACE(rows[i].path);
    EXPECT_NEAR(robots[i]->healtValue, 1000 - rows[i].perSecond * elapsed, rows[i].perSecond * 0.02f);
  }
  // The release step ends every drain, also on robots never held by a hand.
  for (auto* r : robots) r->HoldDamageDisableControl(false);
  const float h = robots[0]->healtValue;
  Run(0.5f);
  EXPECT_FLOAT_EQ(robots[0]->healtValue, h);
}

// One robot is held by a tilted hand and the other was never held. Both release calls must work on
// the second one, which has no hand to straighten.
TEST_F(EnemyDamageTest, TheReleaseStepStraightensOnlyAHandThatHoldsTheRobot) {
  EnemyInfoNew *never = nullptr, *held = nullptr;
  Boot([&] {
    never = Make("Robots/RobotNormal_Orange", 0);
    held = Make("Robots/RobotNormal_Orange", 2);
  });
  engine::Object* hand = e->CreateObject("Hand");
  // The tilt of 30 degrees gives the release something to undo; from an upright hand the last
  // check would prove nothing.
  hand->GetTransform().SetLocalRotation(engine::Quat::Euler(30, 0, 0));
  held->HoldDamageActive(hand, true, 10);
  never->HoldDamageDisableControl(false);
  never->HoldDamageDisable();
  EXPECT_FALSE(never->holdDamageActive);
  held->HoldDamageDisableControl(true);
  EXPECT_FALSE(held->isLeftArmActive);
  EXPECT_FALSE(held->holdDamageActive);
  EXPECT_TRUE(engine::Quat::Angle(hand->GetTransform().LocalRotation(), engine::Quat::Identity()) < 1e-3f);
}

// Piece 7 is cut off while the boss lives and piece 0, a leg, refuses to come off. At death both
// must end up like the rest: no parent, a body of its own, and moving.
TEST_F(EnemyDamageTest, EveryPieceOfADyingBossFliesAlsoThoseCutBefore) {
  EnemyInfoNew* boss = nullptr;
  Boot([&] { boss = Make("Robots/Boss_Type1_Purple", 0); });
  ASSERT_EQ(boss->enemyMeshList.size(), 10u);
  boss->CutEnemy(7, false);
  EXPECT_FALSE(boss->cutPermission) << "a boss part waits for its second strike";
  boss->CutEnemy(7, false);
  EXPECT_TRUE(boss->cutPermission);
  // This piece already has its body before the death, so the death has to deal with a body that
  // exists as well as with pieces that have none.
  ASSERT_NE(boss->enemyMeshList[7]->GetComponent<engine::Rigidbody>(), nullptr);
  boss->CutEnemy(0, false);
  boss->CutEnemy(0, false);
  EXPECT_EQ(boss->enemyMeshList[0]->GetComponent<engine::Rigidbody>(), nullptr) << "a living boss keeps its legs";
  boss->EnemyMakeDead();
  Run(0.3f);
  for (size_t i = 0; i < boss->enemyMeshList.size(); ++i) {
    SCOPED_TRACE(i);
    engine::Object* piece = boss->enemyMeshList[i].Get();
    ASSERT_NE(piece, nullptr);
    EXPECT_EQ(piece->GetTransform().Parent(), nullptr);
    auto* body = piece->GetComponent<engine::Rigidbody>();
    ASSERT_NE(body, nullptr);
    EXPECT_GT(body->Velocity().Magnitude(), 1.0f) << "pushed";
  }
}

}  // namespace
}  // namespace robots_test
