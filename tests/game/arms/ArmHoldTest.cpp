// Holds: the grab with its joints and lock, the drag within its clamps, the release, and the
// automatic launch where holding is not allowed.
#include <gtest/gtest.h>

#include "engine/physics/FixedJoint.h"
#include "tests/game/arms/ArmRig.h"

namespace {

using armtest::ArmRig;
using game::ArmControllerNew;

class ArmHoldTest : public ArmRig {
 protected:
  /// Presses on `robot` and keeps the finger down until the left hand has struck.
  void HoldUntilStruck(const armtest::Robot& robot) {
    Press(ScreenOf(robot.hips->GetTransform().Position()));
    // Nothing here lifts the finger; the hand has 120 frames, or 2 s, to arrive.
    ASSERT_TRUE(StepUntil([&] { return left->isAlreadyTrigger; }, 120));
  }
};

TEST_F(ArmHoldTest, AHeldPressGrabsLocksAndReleasesCleanly) {
  StartLevel();
  armtest::Robot robot = MakeRobot({0, 1, 6});
  // MakeRobot leaves the hips kinematic; they must be a moving body here, because the velocity
  // caused by the drag is measured below.
  robot.hipsRb->isKinematic = false;
  Frames(1);
  HoldUntilStruck(robot);
  EXPECT_TRUE(left->isHold);
  EXPECT_TRUE(left->isBusy);
  EXPECT_TRUE(robot.info->isGrab);
  EXPECT_TRUE(left->armRigidbody->isKinematic) << "the arm stays where it struck";
  EXPECT_EQ(robot.hipsJoint->connectedBody.Get(), left->handRb.Get());
  EXPECT_TRUE(engine::HasFlag(robot.hipsRb->constraints, engine::RigidbodyConstraints::FreezeRotation));
  EXPECT_GT(robot.info->healtValue, 90) << "a grab drains instead of striking";
  EXPECT_EQ(robot.hips->GetComponent<engine::FixedJoint>(), nullptr) << "no lock yet";

  e.StepSeconds(0.45f, armtest::kFrame);
  auto* lock = robot.hips->GetComponent<engine::FixedJoint>();
  ASSERT_NE(lock, nullptr) << "locked 0.4 s into the grab";
  EXPECT_EQ(lock->connectedBody.Get(), left->handRb.Get());
  EXPECT_FLOAT_EQ(robot.puppet->pinPower, 10);
  EXPECT_FLOAT_EQ(robot.puppet->muscleSpring, 50000);
  EXPECT_FLOAT_EQ(robot.puppet->muscleDamper, 50000);
  EXPECT_FLOAT_EQ(robot.puppet->pinWeight, 10);
  // The left arm's hand drains at 15 a second, which a held robot takes twice over.
  EXPECT_NEAR(robot.info->healtValue, 100 - 2 * 15 * 0.45f, 1.5f) << "the drain runs while held";

  // The finger steers the pivot, never past the pitch bounds, and pulls the hips gently.
  for (engine::Vec2 at : {engine::Vec2{270, 960}, engine::Vec2{0, 0}, engine::Vec2{540, 0}, engine::Vec2{540, 960}}) {
    MoveTo(at);
    e.StepSeconds(0.3f, armtest::kFrame);
    float pitch = left->armPivot->GetTransform().LocalEulerAngles().x;
    // Angles above 180 are brought to the negative side, so 320 reads as -40 and can be compared
    // with the bounds.
    if (pitch > 180) pitch -= 360;
    EXPECT_GE(pitch, -40.5f);
    EXPECT_LE(pitch, 5.5f);
    const engine::Vec3 v = robot.hipsRb->Velocity();
    EXPECT_LE(std::abs(v.x), 22.5f);
    EXPECT_LE(std::abs(v.y), 22.5f);
    EXPECT_LE(std::abs(v.z), 11.5f);
  }

  Release();
  Frames(2);
  EXPECT_FALSE(left->isHold);
  EXPECT_FALSE(robot.info->isGrab);
  EXPECT_FALSE(left->armRigidbody->isKinematic);
  EXPECT_EQ(robot.hips->GetComponent<engine::FixedJoint>(), nullptr) << "the lock is gone";
  // The puppet's raised settings must be back two frames after the release, while the hips' joint
  // and frozen rotation are checked only once the hand is home.
  EXPECT_FLOAT_EQ(robot.puppet->pinPower, 4);
  EXPECT_FLOAT_EQ(robot.puppet->muscleSpring, 500);
  EXPECT_FLOAT_EQ(robot.puppet->muscleDamper, 50);
  EXPECT_FLOAT_EQ(robot.puppet->pinWeight, 1);
  ASSERT_TRUE(StepUntil([&] { return !left->isAlreadyTrigger; }, 120)) << "home again";
  EXPECT_FALSE(robot.hipsJoint->connectedBody) << "the hips let go at home";
  EXPECT_FALSE(engine::HasFlag(robot.hipsRb->constraints, engine::RigidbodyConstraints::FreezeRotation));
}

TEST_F(ArmHoldTest, ALiftBeforeTheLockLeavesNoFixedJoint) {
  StartLevel();
  armtest::Robot robot = MakeRobot({0, 1, 6});
  Frames(1);
  HoldUntilStruck(robot);
  e.StepSeconds(0.2f, armtest::kFrame);
  Release();
  // Steps to 0.7 s after the strike, well past the 0.4 s mark, so a lock still pending from the
  // broken grab would show.
  e.StepSeconds(0.5f, armtest::kFrame);
  EXPECT_EQ(robot.hips->GetComponent<engine::FixedJoint>(), nullptr);
  EXPECT_FALSE(robot.info->isGrab);
}

TEST_F(ArmHoldTest, CancelHoldSendsTheHandHomeAndDropsTheLock) {
  StartLevel();
  armtest::Robot robot = MakeRobot({0, 1, 6});
  Frames(1);
  HoldUntilStruck(robot);
  e.StepSeconds(0.45f, armtest::kFrame);
  ASSERT_NE(robot.hips->GetComponent<engine::FixedJoint>(), nullptr);
  // The finger is still down, so the hold ends through this call alone and not through a release.
  left->CancelHold();
  Frames(1);
  EXPECT_FALSE(left->isHold);
  EXPECT_FALSE(left->isBusy);
  EXPECT_TRUE(left->isTouchEnemy) << "on its way home";
  EXPECT_EQ(robot.hips->GetComponent<engine::FixedJoint>(), nullptr);
  EXPECT_FLOAT_EQ(robot.puppet->pinWeight, 1);
}

TEST_F(ArmHoldTest, OnABossALongPressLaunchesByItselfAndStrikesAsATap) {
  StartLevel();
  armtest::Robot boss = MakeRobot({0, 1, 6}, 1000, true);
  Frames(1);
  Press(ScreenOf(boss.hips->GetTransform().Position()));
  e.StepSeconds(0.4f, armtest::kFrame);
  EXPECT_FALSE(left->isHold) << "a boss may not be held";
  EXPECT_LE(Z(left), ArmControllerNew::kRestZ) << "still home before 0.55 s";
  // Stops at the first frame in which health drops, so the next check sees a single strike: 1000 -
  // 40 / 2 = 980.
  ASSERT_TRUE(StepUntil([&] { return boss.info->healtValue < 1000; }, 60)) << "launched with the finger down";
  EXPECT_FLOAT_EQ(boss.info->healtValue, 980) << "one strike of 40, which a boss takes at half";
  EXPECT_FALSE(boss.info->isGrab);
  EXPECT_FALSE(boss.hipsJoint->connectedBody);
  Release();
  Frames(1);
}

TEST_F(ArmHoldTest, DragPullAndMagnetPlacesTable) {
  struct PullRow {
    engine::Vec3 offset, pull;
  };
  // The pull is capped on each axis by itself, at 0.2 for x and y and 0.1 for z, with the sign
  // kept; the middle row lies within the caps and passes unchanged.
  const PullRow pulls[] = {
      {{5, -5, 5}, {0.2f, -0.2f, 0.1f}},
      {{0.1f, 0.05f, -0.05f}, {0.1f, 0.05f, -0.05f}},
      {{-1, 1, -1}, {-0.2f, 0.2f, -0.1f}},
  };
  for (const PullRow& r : pulls) EXPECT_EQ(ArmControllerNew::ClampedPull(r.offset), r.pull);
  const engine::Vec3 hand{0, 1, 5}, fwd = engine::Vec3::Forward(), up = engine::Vec3::Up();
  // From the hand at {0, 1, 5}, places 0, 2 and 4 lie 0.5 ahead and 0.3 up, 1 and 5 lie 0.5 ahead
  // and 0.3 down, and 3 lies 1 straight ahead.
  const engine::Vec3 places[] = {{0, 1.3f, 5.5f}, {0, 0.7f, 5.5f}, {0, 1.3f, 5.5f}, {0, 1, 6}, {0, 1.3f, 5.5f}, {0, 0.7f, 5.5f}};
  for (int i = 0; i < 6; ++i) {
    const engine::Vec3 p = ArmControllerNew::MagnetPlace(hand, fwd, up, i);
    EXPECT_NEAR(p.y, places[i].y, 1e-5f) << i;
    EXPECT_NEAR(p.z, places[i].z, 1e-5f) << i;
  }
}

}  // namespace
