// Robots and arms as a player meets them in the shipped levels: what a resting hand does, a
// robot let go alive, health bars and shadows on walking robots, the boss's jump into the
// arena, and holds that end with their robot or meet a second one.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/render/Camera.h"
#include "game/arms/LeftArmControllerNew.h"
#include "game/arms/RightArmControllerNew.h"
#include "game/core/HandEnums.h"
#include "game/core/ObjectManagerNew.h"
#include "tests/game/PlayRig.h"

namespace {

using engine::Vec3;
using game::EnemyInfoNew;

class RobotsInPlayTest : public gametest::PlayRig {
 protected:
  RobotsInPlayTest() : PlayRig("robots-in-play") {}

  game::ArmControllerNew* LeftArm() const {
    return game::ObjectManagerNew::Instance(*e)->leftArm->GetComponent<game::LeftArmControllerNew>();
  }
  game::ArmControllerNew* RightArm() const {
    return game::ObjectManagerNew::Instance(*e)->rightArm->GetComponent<game::RightArmControllerNew>();
  }
  /// The robot's root child `index` (3 the health bar, 2 the shadow).
  engine::Object* RootChild(const std::string& robot, int index) const {
    engine::Transform* c = e->FindObject(robot)->GetTransform().GetChild(index);
    return c ? &c->GetObject() : nullptr;
  }
  /// Taps (press, release 0.03 s later) on `part` of `robot`, `at` seconds from now.
  static std::string TapOn(float at, const std::string& path) {
    return std::to_string(at) + " press-object \"" + path + "\"\n" + std::to_string(at + 0.03f) + " release\n";
  }
};

// A hand back at rest strikes nobody: robots that walk into the arms of a player who never
// taps are not hurt, and the level is not won for the player.
TEST_F(RobotsInPlayTest, RobotsWalkingIntoTheRestingArmsAreNotStruck) {
  Play(5);
  game::PlayerPoints* path = Path();
  std::vector<std::pair<EnemyInfoNew*, float>> health;
  for (const auto& move : path->enemyList) {
    auto* robot = move->GetComponent<EnemyInfoNew>();
    health.emplace_back(robot, robot->healtValue);
  }
  int wins = 0;
  Hub()->GameWin.Add(nullptr, [&] { ++wins; });
  StepUntil([&] { return Hub()->IsGameFinish; }, 40.0f);
  EXPECT_TRUE(Hub()->IsGameFinish) << "a robot reached the player";
  EXPECT_EQ(wins, 0);
  EXPECT_EQ(path->killedEnemyCount, 0);
  for (const auto& [robot, before] : health) EXPECT_FLOAT_EQ(robot->healtValue, before) << robot->GetObject().GetTransform().Parent()->GetObject().Name();
}

// A robot let go alive falls where the hand dropped it, stands up there 2 s later and walks on
// with its body on its walker, so the level still ends.
TEST_F(RobotsInPlayTest, ARobotLetGoAliveStandsUpWhereItLiesAndWalksOn) {
  Play(2);
  EnemyInfoNew* robot = Robot("Robot0");
  ASSERT_NE(robot, nullptr);
  Script("0.1 press-object \"" + PartOf("Robot0") + "\"\n0.5 move 100 500\n0.9 move 60 500\n1.2 release\n");
  StepUntil([&] { return robot->isEnemyDown; }, 4.0f);
  ASSERT_TRUE(robot->isEnemyDown) << "dropped and lying";
  ASSERT_FALSE(robot->isDead);
  Vec3 lying = HipsOf(*robot);
  StepUntil([&] {
    if (robot->enemyMove->isReadyForMove) return true;
    lying = HipsOf(*robot);
    return false;
  }, 3.0f);
  ASSERT_TRUE(robot->enemyMove->isReadyForMove) << "stood up and walks";
  EXPECT_LT(Flat(robot->GetTransform().Position(), lying), 0.3f) << "the walker stands where the body lay";
  float furthest = 0;
  for (int i = 0; i < 90 && !Hub()->IsGameFinish; ++i) {
    Step(1.0f / 30);
    if (i > 30) furthest = std::max(furthest, Flat(HipsOf(*robot), robot->GetTransform().Position()));
  }
  EXPECT_LT(furthest, 0.6f) << "the body walks on its walker";
  EXPECT_LT(Flat(HipsOf(*robot), lying), Flat(lying, {})) << "and comes on toward the player";
  StepUntil([&] { return Hub()->IsGameFinish; }, 40.0f);
  EXPECT_TRUE(Hub()->IsGameFinish) << "the let-go robot ends the level one way or the other";
}

// Health bars and shadows ride with their robots as they walk.
TEST_F(RobotsInPlayTest, HealthBarsAndShadowsFollowTheirWalkingRobots) {
  Play(2);
  const Vec3 start = HipsOf(*Robot("Robot1"));
  Step(5.0f);
  for (const char* name : {"Robot0", "Robot1"}) {
    SCOPED_TRACE(name);
    EnemyInfoNew* robot = Robot(name);
    const Vec3 hips = HipsOf(*robot);
    engine::Object* bar = RootChild(name, 3);
    engine::Object* shadow = RootChild(name, 2);
    ASSERT_TRUE(Shown(bar));
    EXPECT_LT(Flat(bar->GetTransform().Position(), hips), 0.3f) << "the bar is over the hips";
    EXPECT_GT(bar->GetTransform().Position().y, hips.y + 0.5f) << "above the robot";
    EXPECT_LT(Flat(shadow->GetTransform().Position(), hips), 0.3f) << "the shadow is under the hips";
    EXPECT_LT(shadow->GetTransform().Position().y, 0.1f) << "on the ground";
  }
  EXPECT_GT(Flat(HipsOf(*Robot("Robot1")), start), 1.5f) << "the robots walked";
}

// The boss point sends the boss along its jump points: it lands at the landing point, in view
// of the player, and walks from there.
TEST_F(RobotsInPlayTest, TheBossJumpsIntoTheArenaAndLandsInView) {
  Play(5);
  game::PlayerPoints* path = Path();
  EnemyInfoNew* boss = path->enemyInfoNewBoss.Get();
  ASSERT_NE(boss, nullptr);
  // The first wave falls to taps on the hips, two each, the arms taking turns.
  Script(TapOn(0.1f, PartOf("Robot0")) + TapOn(0.9f, PartOf("Robot0")) + TapOn(1.7f, PartOf("Robot1")) + TapOn(2.5f, PartOf("Robot1")));
  StepUntil([&] { return path->killedEnemyCount == 2; }, 5.0f);
  ASSERT_EQ(path->killedEnemyCount, 2);
  StepUntil([&] { return path->bossPosIndex == 3; }, 8.0f);
  ASSERT_EQ(path->bossPosIndex, 3) << "the jump ran";
  const Vec3 landing = path->bossJumpPointsList.back()->GetTransform().Position();
  EXPECT_LT(Flat(boss->GetTransform().Position(), landing), 0.5f) << "the boss stands at its landing point";
  Step(1.0f);
  const Vec3 hips = HipsOf(*boss);
  EXPECT_LT(Flat(hips, landing), 1.5f) << "its body came with it";
  EXPECT_GT(Flat(boss->GetTransform().Position(), path->playerPointList[2]->GetTransform().Position()), 1.0f);
  engine::Camera* cam = engine::Camera::Main(*e);
  const Vec3 s = cam->WorldToScreenPoint(hips);
  EXPECT_GT(s.z, 0) << "in front of the camera";
  EXPECT_TRUE(s.x > 0 && s.x < cam->PixelWidth() && s.y > 0 && s.y < cam->PixelHeight()) << s.x << ", " << s.y;
  EXPECT_FALSE(boss->isDead);
}

// A robot killed by the hold's drain ends the hold: the arm comes home while the finger is
// still down, with no corpse on it.
TEST_F(RobotsInPlayTest, DeathByTheDrainEndsTheHoldAndTheArmComesHome) {
  for (int hand : {static_cast<int>(game::HandEnums::Regular2), static_cast<int>(game::HandEnums::Dragon)}) {
    SCOPED_TRACE(hand);
    Play(2, [hand](game::GameDatasGorvane& d) { d.leftHandId = hand; });
    game::ArmControllerNew* arm = LeftArm();
    ASSERT_EQ(arm->handType, hand);
    EnemyInfoNew* robot = Robot("Robot0");
    Script("0.1 press-object \"" + PartOf("Robot0") + "\"\n");
    StepUntil([&] { return robot->isDead; }, 6.0f);
    ASSERT_TRUE(robot->isDead) << "drained to death";
    ASSERT_TRUE(e->Service<engine::Input>().GetMouseButton(0)) << "the finger is still down";
    Step(1.0f);
    EXPECT_FALSE(arm->isHold);
    EXPECT_FALSE(arm->isBusy);
    EXPECT_LE(arm->ArmZ(), game::ArmControllerNew::kRestZ) << "home again";
    EXPECT_FALSE(robot->GetTransform().IsChildOf(arm->handTransform->GetTransform())) << "no corpse in the hand";
    Script("0 release\n");
    Step(0.2f);
    e.reset();
  }
}

// A hold that brushes a second robot on its way takes that robot whole: its hips, not the
// first robot's, are the ones the hand works on.
TEST_F(RobotsInPlayTest, AHoldThatMeetsASecondRobotOnItsWayTakesThatRobotWhole) {
  Play(2, [](game::GameDatasGorvane& d) { d.leftHandId = static_cast<int>(game::HandEnums::Drill); });
  EnemyInfoNew* far = Robot("Robot1");
  EnemyInfoNew* near = Robot("Robot0");
  // The nearer robot is stood in the left hand's way to the farther one.
  game::ArmControllerNew* arm = LeftArm();
  const Vec3 hand = arm->handTransform->GetTransform().Position();
  const Vec3 target = HipsOf(*far);
  const Vec3 mid = hand + (target - hand) * 0.5f;
  for (EnemyInfoNew* r : {far, near}) r->enemyMove->StopWalking();
  near->GetTransform().SetPosition({mid.x - 0.15f, 0, mid.z});
  Step(1.0f);
  const Vec3 farHipsUp = far->hipsTransform->GetTransform().Up();
  Script("0.1 press-object \"" + PartOf("Robot1") + "\"\n");
  StepUntil([&] { return arm->isBusy; }, 2.0f);
  ASSERT_TRUE(arm->isBusy) << "grabbed";
  ASSERT_EQ(arm->hitEnemyInfoNew.Get(), near) << "the robot met on the way";
  EXPECT_EQ(arm->enemyHipsRb.Get(), near->hipsRigidBody.Get());
  EXPECT_EQ(arm->enemyHipsTransform.Get(), near->hipsTransform.Get());
  Step(0.5f);
  EXPECT_LT(Vec3::Angle(farHipsUp, far->hipsTransform->GetTransform().Up()), 20.0f) << "the first robot's hips are not spun";
}

// The small marks of a hold and a cut stand where they belong: the hold's bolt burst in front
// of the held hips, the spark of a cut upper left arm at the cut.
TEST_F(RobotsInPlayTest, AHoldsBoltBurstStandsBeforeTheHipsAndACutsSparkAtTheCut) {
  Play(2);
  EnemyInfoNew* held = Robot("Robot0");
  auto bursts = [&] {
    std::vector<engine::Object*> found;
    for (engine::Object* o : e->RootObjects()) {
      if (o->Name() == "BoltBurst") found.push_back(o);
    }
    return found;
  };
  const size_t before = bursts().size();
  Script("0.1 press-object \"" + PartOf("Robot0") + "\"\n0.4 move 150 520\n");
  StepUntil([&] { return held->isGrab && bursts().size() > before; }, 3.0f);
  ASSERT_GT(bursts().size(), before) << "a second of holding makes a burst";
  ASSERT_TRUE(held->isGrab);
  const engine::Transform& hips = held->hipsTransform->GetTransform();
  const Vec3 want = hips.Position() + hips.Forward() * 0.5f;
  const Vec3 burst = bursts().back()->GetTransform().Position();
  EXPECT_LT(Vec3::Distance(burst, want), 0.02f) << "half a unit before the hips, along their forward";
  Script("0 release\n");
  Step(1.0f);

  // The right arm has the next turn: its tap on the other robot's upper left arm cuts it.
  EnemyInfoNew* cut = Robot("Robot1");
  Script(TapOn(0.1f, PartOf("Robot1", "LeftArmUp")));
  StepUntil([&] { return Below(*cut->GetTransform().Parent(), "RobotSpark") != nullptr; }, 2.0f);
  const engine::Transform* spark = Below(*cut->GetTransform().Parent(), "RobotSpark");
  ASSERT_NE(spark, nullptr) << "the cut shows its spark";
  EXPECT_LT(Vec3::Distance(spark->Position(), spark->Parent()->Position()), 0.5f) << "at the cut, not beside the robot";
}

// A robot already dead takes no dragon hold: the hold start leaves it undrained.
TEST_F(RobotsInPlayTest, ADeadRobotIgnoresTheDragonsHoldStart) {
  Play(2);
  EnemyInfoNew* robot = Robot("Robot0");
  Script(TapOn(0.1f, PartOf("Robot0")) + TapOn(0.9f, PartOf("Robot0")));
  StepUntil([&] { return robot->isDead; }, 3.0f);
  ASSERT_TRUE(robot->isDead) << "two taps kill it";
  robot->HoldDamageDragonActive(LeftArm()->handTransform.Get(), true, 60);
  EXPECT_FALSE(robot->holdDamageActive);
  EXPECT_FALSE(robot->isLeftArmActive);
}

}  // namespace

// The golden drone hovers in front of the first wave, in the line of the robots that fly at its
// height. A question declined leaves it out of touch for 3 s, so a tap on a robot behind it
// strikes that robot instead of asking again; after that it can be touched again. (A question
// asked again at every tap froze the wave, and the level never ended.)
TEST_F(RobotsInPlayTest, ADeclinedGoldenDroneIsOutOfTouchForAWhile) {
  Play(16);
  game::UIManagerGorvane* ui = Ui();
  ASSERT_NE(ui, nullptr);
  ASSERT_NE(e->FindObject("GoldenDrone"), nullptr) << "a drone level";
  Step(2.0f);
  const auto asked = [&] { return ui->areYouSureDroneUI && ui->areYouSureDroneUI->ActiveSelf(); };
  const std::string no = PathOf(*ui->areYouSureDroneUI) + "/Panel/No";
  Script(TapOn(0.1f, "GoldenDrone"));
  Step(0.4f);
  ASSERT_TRUE(asked()) << "a tap on the drone asks";
  EXPECT_FLOAT_EQ(e->GetTime().timeScale, 0);
  Script("0 tap-object \"" + no + "\"\n");
  Step(0.2f);
  ASSERT_FALSE(asked()) << "declined";
  EXPECT_FLOAT_EQ(e->GetTime().timeScale, 1);
  Script(TapOn(0.1f, "GoldenDrone"));
  Step(0.4f);
  EXPECT_FALSE(asked()) << "the tap right after the answer goes past the drone";
  EXPECT_FLOAT_EQ(e->GetTime().timeScale, 1) << "the wave walks on";
  Step(3.0f);
  Script(TapOn(0.1f, "GoldenDrone"));
  Step(0.4f);
  EXPECT_TRUE(asked()) << "3 s later the drone asks again";
}
