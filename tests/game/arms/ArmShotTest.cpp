// One shot of an arm on a small rig: the pick, the turn, the flight, the single strike, the
// return, and the reach and launch limits.
#include <gtest/gtest.h>

#include "engine/tween/TweenManager.h"
#include "tests/game/arms/ArmRig.h"

namespace {

using armtest::ArmRig;
using game::ArmControllerNew;

class ArmShotTest : public ArmRig {};

TEST_F(ArmShotTest, ATapStrikesOnceThenTheHandComesHomeWithItsRecoil) {
  StartLevel();
  armtest::Robot robot = MakeRobot({0, 1, 6});
  Frames(1);
  ASSERT_EQ(order->orderIndex, 1) << "the left arm has the first turn";
  const int hapticsBefore = HapticCount();

  Press(ScreenOf(robot.hips->GetTransform().Position()));
  Frames(2);
  EXPECT_TRUE(left->isRayContactEnemy) << "the left arm picked the body part";
  EXPECT_FALSE(right->isRayContactEnemy);
  Release();
  Frames(1);
  EXPECT_EQ(order->orderIndex, 0) << "the picked press passed the turn";
  EXPECT_TRUE(left->lateShoot);

  // The hand touches the part (the part reports it) and comes within 1 (the distance test):
  // both report, and the shot strikes once.
  ASSERT_TRUE(StepUntil([&] { return left->isAlreadyTrigger; }, 60));
  Frames(3);
  EXPECT_FLOAT_EQ(robot.info->healtValue, 60) << "one DamageClick of 40";
  EXPECT_EQ(HapticCount() - hapticsBefore, 1);
  EXPECT_EQ(CountObjects("HitFx1"), 2) << "the template and one copy (health - 40 >= 17: no second copy)";
  EXPECT_EQ(CountObjects("SparkFx"), 2);
  EXPECT_FALSE(left->isHitDead);

  ASSERT_TRUE(StepUntil([&] { return !left->isAlreadyTrigger; }, 120)) << "home again";
  EXPECT_LE(Z(left), ArmControllerNew::kRestZ);
  EXPECT_TRUE(e.Tweens().IsTweening("HandReload")) << "the recoil plays";
  EXPECT_EQ(left->handAnimator->GetInteger("HandStatus"), 1 * 10 + 2);
  EXPECT_FLOAT_EQ(robot.info->healtValue, 60) << "still one strike";

  // Six seconds later the copies are gone.
  e.StepSeconds(6.2f, armtest::kFrame);
  EXPECT_EQ(CountObjects("HitFx1"), 1);
}

TEST_F(ArmShotTest, TheLeftArmAddsASecondParticleWhenTheRobotIsNearlyDone) {
  StartLevel();
  armtest::Robot robot = MakeRobot({0, 1, 6}, 50);
  Frames(1);
  Tap(ScreenOf(robot.hips->GetTransform().Position()));
  ASSERT_TRUE(StepUntil([&] { return left->isAlreadyTrigger; }, 60));
  Frames(1);
  EXPECT_EQ(CountObjects("HitFx1"), 3) << "50 - 40 < 17: two copies";
  EXPECT_TRUE(left->isHitDead) << "the strike killed it";
}

TEST_F(ArmShotTest, TurnOrderAndPickWindowTable) {
  StartLevel();
  MakeRobot({0, 1, 6});
  armtest::Robot farRobot = MakeRobot({-3, 1, 14});
  engine::Object* prop = e.CreateObject("Crate");
  prop->GetTransform().SetPosition({3, 1, 8});
  prop->AddComponent<engine::BoxCollider>()->size = {1, 1, 1};
  auto* barrow = prop->AddComponent<game::Barrow>();
  barrow->barrowType = 1;
  barrow->pivotPoint = e.CreateObject("CratePivot");
  barrow->pivotPoint->GetTransform().SetPosition({3, 1, 8});
  Frames(1);

  struct Row {
    const char* what;
    engine::Vec2 at;
    bool picks;       // the arm whose turn it is picks something
    bool isProp;
    bool passesTurn;  // the turn flips at the release
  };
  const Row rows[] = {
      {"robot", ScreenOf({0, 1, 6}), true, false, true},
      {"empty", {270, 900}, false, false, false},
      {"far robot", ScreenOf({-3, 1, 14}), false, false, true},
      {"prop", ScreenOf({3, 1, 8}), true, true, true},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    ASSERT_TRUE(StepUntil([&] { return Z(left) <= ArmControllerNew::kRestZ && Z(right) <= ArmControllerNew::kRestZ &&
                                       !left->isAlreadyTrigger && !right->isAlreadyTrigger; }, 400));
    const int turn = order->orderIndex;
    ArmControllerNew* mine = turn == 1 ? static_cast<ArmControllerNew*>(left) : right;
    ArmControllerNew* other = turn == 1 ? static_cast<ArmControllerNew*>(right) : left;
    Press(r.at);
    Frames(2);
    EXPECT_EQ(mine->isRayContactEnemy, r.picks);
    EXPECT_EQ(mine->isOtherObject, r.isProp);
    EXPECT_FALSE(other->isRayContactEnemy) << "the other arm waits for its turn";
    Release();
    Frames(1);
    EXPECT_EQ(order->orderIndex, r.passesTurn ? 1 - turn : turn);
    EXPECT_EQ(mine->lateShoot || mine->isAlreadyTrigger, r.picks) << "only a pick launches";
  }
  EXPECT_FLOAT_EQ(farRobot.info->healtValue, 100) << "a pick beyond 12 is never struck";
}

TEST_F(ArmShotTest, APressPicksOnlyInsideItsWindow) {
  StartLevel();
  armtest::Robot robot = MakeRobot({0, 1, 40});  // out of the finger's way
  Frames(1);
  const engine::Vec2 finger = ScreenOf({0, 1, 6});
  Press(finger);
  e.StepSeconds(0.12f, armtest::kFrame);
  robot.hips->GetTransform().SetPosition({0, 1, 6});  // walks under the still finger
  Frames(3);
  EXPECT_FALSE(left->isRayContactEnemy) << "the 0.1 s window is over";
  Release();
  Frames(1);
  EXPECT_FALSE(left->lateShoot);
}

TEST_F(ArmShotTest, TheHandGivesUpAtTheReachLimitWhenItsTargetGoesAway) {
  struct Row {
    const char* what;
    int how;  // 0 moved away, 1 destroyed, 2 target cleared
  };
  const Row rows[] = {{"moved away", 0}, {"destroyed", 1}, {"target cleared", 2}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    StartLevel();
    armtest::Robot robot = MakeRobot({0, 1, 6});
    Frames(1);
    ArmControllerNew* arm = order->orderIndex == 1 ? static_cast<ArmControllerNew*>(left) : right;
    Tap(ScreenOf({0, 1, 6}));
    ASSERT_TRUE(arm->lateShoot);
    if (r.how == 0) robot.hips->GetTransform().SetPosition({0, 1, 60});
    if (r.how == 1) e.Destroy(robot.root);
    if (r.how == 2) arm->hitTransform.Reset();
    float furthest = 0;
    ASSERT_TRUE(StepUntil([&] {
      furthest = std::max(furthest, Z(arm));
      return furthest > 8 && Z(arm) <= ArmControllerNew::kRestZ && !arm->isTouchEnemy;
    }, 400)) << "out past the robot's place, and home";
    EXPECT_FALSE(arm->isAlreadyTrigger) << "no strike";
    if (r.how != 1) {
      EXPECT_FLOAT_EQ(robot.info->healtValue, 100);
      e.Destroy(robot.root);
    }
    Frames(1);
  }
}

TEST_F(ArmShotTest, NoLaunchWithoutAPickOrWithTheArmAwayFromHome) {
  StartLevel();
  armtest::Robot robot = MakeRobot({0, 1, 6});
  Frames(1);
  // The arm a little out (drawn forward by the machine, say): a tap does not launch.
  left->GetTransform().SetLocalPosition({0, 0, 0.2f});
  Tap(ScreenOf({0, 1, 6}));
  EXPECT_TRUE(left->isClick);
  EXPECT_FALSE(left->lateShoot);
  e.StepSeconds(1, armtest::kFrame);
  EXPECT_FLOAT_EQ(robot.info->healtValue, 100);
  // Before the level runs the arms do nothing at all.
  hub->IsGameFinish = true;
  left->GetTransform().SetLocalPosition({});
  Tap(ScreenOf({0, 1, 6}));
  e.StepSeconds(1, armtest::kFrame);
  EXPECT_FLOAT_EQ(robot.info->healtValue, 100);
}

TEST_F(ArmShotTest, AReleaseReachesBothArms) {
  StartLevel();
  MakeRobot({0, 1, 6});
  Frames(1);
  right->isBusy = true;  // whatever it was doing, the release clears it
  Tap(ScreenOf({0, 1, 6}));
  EXPECT_TRUE(left->isClick);
  EXPECT_TRUE(right->isClick) << "the arm without the turn runs its release too";
  EXPECT_FALSE(right->isBusy);
  EXPECT_FALSE(right->lateShoot) << "with nothing picked it stays home";
}

TEST_F(ArmShotTest, TheDistanceTestStrikesOnlyTheRobotItsTargetBelongsTo) {
  StartLevel();
  armtest::Robot robot = MakeRobot({0, 1, 6});
  Frames(1);
  // The last robot hit stays the arm's robot; the target is now a look marker at the hand.
  left->hitEnemyInfoNew = robot.info;
  left->hitTransform = left->handTransform;
  e.StepSeconds(0.2f, armtest::kFrame);
  EXPECT_FALSE(left->isAlreadyTrigger);
  EXPECT_FLOAT_EQ(robot.info->healtValue, 100);
  // A part of that robot at the hand at rest is not struck: no shot is under way.
  left->hitTransform = robot.hips;
  robot.hips->GetTransform().SetPosition(left->handTransform->GetTransform().Position());
  robot.hipsRb->isKinematic = true;
  e.StepSeconds(0.2f, armtest::kFrame);
  EXPECT_FLOAT_EQ(robot.info->healtValue, 100);
  // Launched (as a tap's release does), the shot strikes it.
  left->lateShoot = true;
  ASSERT_TRUE(StepUntil([&] { return robot.info->healtValue < 100; }, 10));
  EXPECT_FLOAT_EQ(robot.info->healtValue, 60);
}

TEST_F(ArmShotTest, CutThroughTable) {
  StartLevel();
  struct Row {
    int hand;
    bool hips;
    bool boss;
    bool cutPermission;
    int headHitCount;
    bool cut;
  };
  const Row rows[] = {
      {0, false, false, false, 0, true},   // a limb of a normal robot
      {0, true, false, false, 0, false},   // never the hips
      {4, false, false, false, 0, false},  // the magnet never cuts
      {7, false, false, false, 0, false},  // nor the bomb (above the drill)
      {6, false, false, false, 0, true},   // the drill does
      {1, false, true, false, 0, false},   // a boss without permission keeps it
      {1, false, true, true, 0, true},     // with permission it is cut
      {2, false, false, false, 1, false},  // a first head hit keeps it
  };
  for (const Row& r : rows) {
    SCOPED_TRACE("hand " + std::to_string(r.hand) + (r.hips ? " hips" : " limb") + (r.boss ? " boss" : ""));
    armtest::Robot robot = MakeRobot({0, 1, 30}, 1000, r.boss);
    robot.info->cutPermission = r.cutPermission;
    robot.info->headHitCount = r.headHitCount;
    Frames(1);
    right->handType = r.hand;
    right->isAlreadyTrigger = false;
    engine::Object* part = r.hips ? robot.hips : robot.arm;
    right->TriggerEnemy(part, robot.info, part->GetComponent<game::EnemyPieceNew>());
    auto* capsule = part->GetComponent<engine::CapsuleCollider>();
    EXPECT_EQ(!capsule->Enabled(), r.cut);
    EXPECT_EQ(part->Layer() == engine::kLayerIgnoreRaycast, r.cut);
    e.Destroy(robot.root);
    Frames(1);
  }
}

}  // namespace
