// The arms in the authored level scene: scripted presses on a robot's body strike it and
// hold it.
#include <gtest/gtest.h>

#include <algorithm>

#include "game/arms/ArmControllerNew.h"
#include "game/arms/LeftArmControllerNew.h"
#include "game/core/ObjectManagerNew.h"
#include "tests/game/PlayRig.h"

namespace {

// Repeats the two basic presses, quick and held, in the real scene instead of the hand-built rig.
// A test starts the level, looks up a robot by name, hands over a script of timed input and then
// steps the engine while it reads the arm and the robot.
constexpr float kFrame = 1.0f / 60.0f;

class ArmLevelTest : public gametest::PlayRig {
 protected:
  ArmLevelTest() : PlayRig("arms") {}
  void StartLevel() { Play(1); }
};

TEST_F(ArmLevelTest, AQuickPressOnARobotsBodyLaunchesTheHandAndHurtsTheRobot) {
  StartLevel();
  game::EnemyInfoNew* robot = Robot("Robot1");
  ASSERT_NE(robot, nullptr);
  const float before = robot->healtValue;
  auto* arm = game::ObjectManagerNew::Instance(*e)->leftArm->GetComponent<game::LeftArmControllerNew>();
  ASSERT_NE(arm, nullptr);
  Script("0.1 press-object \"" + PartOf("Robot1") + "\"\n0.134 release\n");
  float furthest = 0;
  for (int i = 0; i < 60; ++i) {
    e->Step(kFrame);
    // The farthest reach is kept frame by frame, because the hand may be back home when the second
    // is over.
    furthest = std::max(furthest, arm->ArmZ());
  }
  EXPECT_GT(furthest, 3) << "the left hand flew out";
  EXPECT_LT(robot->healtValue, before);
}

TEST_F(ArmLevelTest, AHeldPressGrabsTheRobot) {
  StartLevel();
  game::EnemyInfoNew* robot = Robot("Robot0");
  ASSERT_NE(robot, nullptr);
  auto* arm = game::ObjectManagerNew::Instance(*e)->leftArm->GetComponent<game::LeftArmControllerNew>();
  // This script has no release, so the finger stays down until the second script lifts it.
  Script("0.1 press-object \"" + PartOf("Robot0") + "\"\n0.6 move 200 600\n");
  e->StepSeconds(0.9f, kFrame);
  EXPECT_TRUE(arm->isHold);
  EXPECT_TRUE(arm->isBusy) << "grabbed";
  EXPECT_TRUE(robot->isGrab);
  Script("0.0 release\n");
  e->StepSeconds(1.0f, kFrame);
  EXPECT_FALSE(robot->isGrab);
  EXPECT_LE(arm->ArmZ(), game::ArmControllerNew::kRestZ) << "home again";
}

}  // namespace
