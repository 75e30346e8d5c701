// The ten hands, each on the left arm against a robot stand-in: what a tap does, what a hold
// does and drains, what the release and the return clean up, and the sounds of each.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/tween/TweenManager.h"
#include "game/levels/PlayerPoints.h"
#include "game/robots/EnemyMove.h"
#include "tests/game/arms/HandRig.h"

namespace {

using armtest::HandRig;
using game::ArmControllerNew;
using game::HandType;

class HandTypesTest : public HandRig {
 protected:
  /// Highest arm z seen while stepping `seconds`.
  float StepWatchingReach(float seconds) {
    float top = Z(left);
    // The arm is looked at after every step because it may be out and home again before the time
    // is up; its final place alone would not show a flight.
    for (float t = 0; t < seconds; t += armtest::kFrame) {
      e.Step(armtest::kFrame);
      top = std::max(top, Z(left));
    }
    return top;
  }
  engine::Object* Named(const std::string& name) {
    for (const auto& o : e.Objects()) {
      if (o->Name() == name && !o->DestroyQueued()) return o.get();
    }
    return nullptr;
  }
  /// A live copy of the registry template `original` (copies keep the template's name).
  engine::Object* CopyOf(const engine::Ref<engine::Object>& original) {
    for (const auto& o : e.Objects()) {
      // The template itself is left out by pointer. A copy already queued for destruction counts
      // as gone, even though it is still in the object list.
      if (o->Name() == original->Name() && o.get() != original.Get() && !o->DestroyQueued()) return o.get();
    }
    return nullptr;
  }
  bool Near(engine::Vec3 a, engine::Vec3 b) { return engine::Vec3::Distance(a, b) < 1e-3f; }
};

// Each row equips the hand, taps the robot's hips and gives the strike one second. All ten hands
// must take exactly one strike's worth of health, whether the hand flies or fires from its place.
TEST_F(HandTypesTest, TapTable) {
  struct Row {
    HandType type;
    int sound;   // the strike's sound
    bool flies;  // the hand leaves the arm (the launch plays 42)
  };
  const Row rows[] = {
      {HandType::Regular, 7, true}, {HandType::Regular2, 7, true}, {HandType::Blit, 7, true},
      {HandType::Laser, 27, false}, {HandType::Magnet, 32, true},  {HandType::Mace, 7, true},
      {HandType::Drill, 7, true},   {HandType::Bomb, 7, true},     {HandType::Dragon, 31, false},
      {HandType::Hook, 7, true},
  };
  StartLevel();
  for (const Row& r : rows) {
    const int t = static_cast<int>(r.type);
    SCOPED_TRACE(t);
    EquipLeft(t);
    armtest::Robot robot = MakeRobot({0, 1, 6});
    Frames(1);
    // A tap that picks something passes the turn to the other arm, so the turn is set back to the
    // left arm for every row.
    order->orderIndex = 1;
    ClearSounds();
    // Read anew for each row, since the drill and the hook move this object and leave it somewhere
    // else for the next hand.
    const engine::Vec3 spark = om->electricalParticle->GetTransform().Position();
    Tap(ScreenOf(robot.hips->GetTransform().Position()));
    // Checked straight after the tap, before any further time passes. The fireball has to exist
    // and must not have hurt the robot yet.
    if (r.type == HandType::Dragon) {
      EXPECT_FLOAT_EQ(robot.info->healtValue, 100) << "the fireball is still flying";
      EXPECT_NE(CopyOf(om->dragonFireBallShootParticle), nullptr) << "a fireball on its way";
    }
    const float reach = StepWatchingReach(1.0f);
    EXPECT_EQ(CopyOf(om->dragonFireBallShootParticle), nullptr) << "a fireball is gone once it lands";
    EXPECT_FLOAT_EQ(robot.info->healtValue, 60) << "one strike of 40";
    const std::set<int> played = Played();
    EXPECT_TRUE(played.count(r.sound)) << "strike sound";
    // Works both ways: a flying hand must play 42, and the laser and the dragon must not.
    EXPECT_EQ(played.count(42) == 1, r.flies) << "launch sound";
    if (r.flies) {
      EXPECT_GT(reach, 2.0f) << "the hand flew out";
    } else {
      EXPECT_LE(reach, ArmControllerNew::kRestZ) << "a ranged hand fires from where it stands";
    }
    switch (r.type) {
      case HandType::Blit: {
        int copies = 0;
        // Counts the objects whose name starts with the prefix; each match adds 1. The second
        // spark comes 0.5 s after the first, so the full second stepped above is needed to reach
        // three.
        for (const auto& o : e.Objects()) copies += o->Name().rfind("BlitzFx", 0) == 0 && !o->DestroyQueued();
        EXPECT_EQ(copies, 3) << "the template and two sparks, the second 0.5 s after the first";
        break;
      }
      case HandType::Drill:
        EXPECT_FALSE(om->leftDrillParticle->ActiveSelf()) << "on for 0.1 s only";
        EXPECT_FALSE(Near(om->electricalParticle->GetTransform().Position(), spark)) << "the spark object moved to the part";
        break;
      case HandType::Hook:
        EXPECT_FALSE(Near(om->electricalParticle->GetTransform().Position(), spark)) << "the spark object moved to the hit point";
        break;
      case HandType::Bomb:
        EXPECT_EQ(robot.puppet->state, engine::RagdollPuppet::State::Dead) << "the bomb knocks the robot down";
        break;
      default:
        EXPECT_TRUE(Near(om->electricalParticle->GetTransform().Position(), spark));
        break;
    }
    e.Destroy(robot.root);
    // Gives late effects of this hand time to end before the next hand is equipped.
    e.StepSeconds(0.5f, armtest::kFrame);
  }
}

// Goes through one hold in order: contact, what shows while the finger stays down, the release,
// and the state at home. Hands that do not keep hold of the robot (mace, bomb, hook) have their
// own checks at contact, while the others share the grab and drain check.
TEST_F(HandTypesTest, HoldTable) {
  struct Row {
    HandType type;
    float dps;    // drain given to the robot (0: no grab)
    int sound;    // the grab's sound (the bomb's comes at the blast)
    bool kills;   // the hold kills the robot outright
  };
  const Row rows[] = {
      {HandType::Regular, 15, 7, false}, {HandType::Regular2, 15, 7, false}, {HandType::Blit, 40, 17, false},
      {HandType::Laser, 30, 28, false},  {HandType::Magnet, 20, 8, false},   {HandType::Mace, 0, 7, true},
      {HandType::Drill, 40, 11, false},  {HandType::Bomb, 0, 9, true},       {HandType::Dragon, 60, 10, false},
      {HandType::Hook, 30, 7, true},
  };
  StartLevel();
  for (const Row& r : rows) {
    const int t = static_cast<int>(r.type);
    SCOPED_TRACE(t);
    EquipLeft(t);
    armtest::Robot robot = MakeRobot({0, 1, 6});
    Frames(1);
    order->orderIndex = 1;
    ClearSounds();
    Press(ScreenOf(robot.hips->GetTransform().Position()));
    // The press is still down here. The wait ends at contact, and a failure must stop the test
    // because everything after it assumes a struck robot.
    ASSERT_TRUE(StepUntil([&] { return left->isAlreadyTrigger; }, 150));
    Frames(1);

    switch (r.type) {
      // No release has been sent yet, so the hold must have ended by itself.
      case HandType::Mace:
        EXPECT_TRUE(robot.info->isDead) << "the mace kills on contact";
        EXPECT_FALSE(left->isHold) << "and lets go at once";
        EXPECT_GT(left->variableTransform->GetTransform().LocalScale().x, 1.5f) << "grown while it waited";
        break;
      case HandType::Bomb:
        EXPECT_FALSE(robot.info->isGrab) << "a bomb is planted, not held";
        // The bomb is planted a moment after contact, so neither the end of the hold nor the copy
        // on the hips can be checked at once.
        e.StepSeconds(0.15f, armtest::kFrame);
        EXPECT_FALSE(left->isHold);
        ASSERT_NE(CopyOf(om->bombHoldPreafab), nullptr);
        EXPECT_TRUE(CopyOf(om->bombHoldPreafab)->GetTransform().IsChildOf(robot.hips->GetTransform())) << "on the hips";
        EXPECT_FALSE(robot.info->isDead) << "the fuse burns";
        // The hand comes home while the finger is still down; the release is only sent further
        // below. The robot has to be alive at that point, which shows that the blast runs on its
        // own time.
        ASSERT_TRUE(StepUntil([&] { return Z(left) <= ArmControllerNew::kRestZ; }, 60)) << "home before the blast";
        EXPECT_FALSE(robot.info->isDead);
        e.StepSeconds(1.5f, armtest::kFrame);
        // The blast's 250 is well above the robot's 100 health, so one bomb is enough.
        EXPECT_TRUE(robot.info->isDead) << "250 at the blast";
        EXPECT_TRUE(Played().count(9));
        e.StepSeconds(0.2f, armtest::kFrame);
        EXPECT_EQ(CopyOf(om->bombHoldPreafab), nullptr) << "the bomb is gone after the blast";
        break;
      case HandType::Hook:
        EXPECT_FALSE(robot.info->isDead) << "the heart comes out first";
        ASSERT_NE(CopyOf(om->heartForRobot), nullptr);
        // The times add up from contact: the death is checked after about 0.15 s, the falling
        // heart after about 0.95 s, and its removal after about 2 s. Shortening one of these steps
        // moves all the later checks.
        e.StepSeconds(0.15f, armtest::kFrame);
        EXPECT_TRUE(robot.info->isDead) << "0.1 s later, whatever its health";
        e.StepSeconds(0.8f, armtest::kFrame);
        ASSERT_NE(CopyOf(om->heartForRobot), nullptr);
        EXPECT_NE(CopyOf(om->heartForRobot)->GetComponent<engine::Rigidbody>(), nullptr) << "the heart falls";
        e.StepSeconds(1.1f, armtest::kFrame);
        EXPECT_EQ(CopyOf(om->heartForRobot), nullptr);
        break;
      default:
        EXPECT_TRUE(robot.info->isGrab);
        // This is the rate the grab gives to the robot, not health already lost, so it can be
        // checked one frame after contact.
        EXPECT_FLOAT_EQ(robot.info->handDamageValue, r.dps);
        break;
    }
    // The bomb's sound was checked at the blast above. The other sounds are still playing here
    // even after the hook's longer wait, because the clips outlast the tests.
    if (r.type != HandType::Bomb) {
      EXPECT_TRUE(Played().count(r.sound)) << "grab sound";
    }

    // What shows while holding.
    switch (r.type) {
      case HandType::Blit:
        e.StepSeconds(1.0f, armtest::kFrame);
        EXPECT_TRUE(om->leftElectricalHoldParticle->ActiveSelf());
        EXPECT_GT(om->leftElectricalHoldParticle->GetTransform().LocalScale().x, 1.2f) << "it grows toward 3";
        EXPECT_GT(om->leftElectricalHoldParticle->GetTransform().GetChild(0)->LocalScale().x, 1.2f);
        break;
      case HandType::Magnet:
        EXPECT_TRUE(om->leftMagnetParticleHit->ActiveSelf());
        // The magnet and the laser are opposites here: the magnet leaves the hips joint
        // unconnected, while the laser ties it to the body of the drag point.
        EXPECT_FALSE(robot.hipsJoint->connectedBody) << "the magnet holds without the joint";
        break;
      case HandType::Drill:
        EXPECT_TRUE(e.Tweens().IsTweening("EnemyRotate")) << "the hips spin";
        EXPECT_TRUE(om->leftDrillParticle->ActiveSelf());
        break;
      case HandType::Laser:
        EXPECT_EQ(robot.hipsJoint->connectedBody.Get(), om->laserDragHelper->GetComponent<engine::Rigidbody>());
        break;
      case HandType::Dragon:
        // The dragon makes the robot a child of its hand, so the release has to undo the parenting
        // as well as the grab.
        EXPECT_TRUE(robot.info->GetTransform().IsChildOf(left->handTransform->GetTransform())) << "carried";
        EXPECT_TRUE(om->leftDragonParticleHit->ActiveSelf());
        EXPECT_TRUE(om->leftDragonMeltParticle->GetComponent<engine::ParticleSystem>()->emissionEnabled);
        EXPECT_NE(robot.puppet->state, engine::RagdollPuppet::State::Dead) << "it stays on its feet";
        break;
      default:
        break;
    }

    // Sent for every hand, also for those that have already let go, so the release must do no harm
    // when nothing is held.
    Release();
    Frames(2);
    switch (r.type) {
      case HandType::Blit:
        EXPECT_FALSE(om->leftElectricalHoldParticle->ActiveSelf());
        // The spark grew during the hold. The object and its children must return to scale 1, or
        // the next hold would start with a large spark.
        EXPECT_FLOAT_EQ(om->leftElectricalHoldParticle->GetTransform().LocalScale().x, 1);
        EXPECT_FLOAT_EQ(om->leftElectricalHoldParticle->GetTransform().GetChild(1)->LocalScale().x, 1);
        break;
      case HandType::Drill:
        EXPECT_FALSE(e.Tweens().IsTweening("EnemyRotate"));
        break;
      case HandType::Laser:
        // The model waits 0.3 s before it turns back, so the check is made at 0.35 s, while that
        // turn is still playing.
        e.StepSeconds(0.35f, armtest::kFrame);
        EXPECT_TRUE(e.Tweens().IsTweening("LaserRotate")) << "the model turns back after 0.3 s";
        EXPECT_FALSE(robot.hipsJoint->connectedBody);
        break;
      case HandType::Magnet:
        EXPECT_TRUE(left->magnetEnemyHipsList.empty());
        break;
      case HandType::Dragon:
        EXPECT_EQ(robot.info->GetTransform().Parent(), nullptr) << "let go";
        EXPECT_FALSE(robot.info->isGrab);
        EXPECT_FALSE(om->leftDragonMeltParticle->GetComponent<engine::ParticleSystem>()->emissionEnabled);
        break;
      default:
        break;
    }
    // Both conditions are needed, because a ranged hand does not leave its place and its position
    // alone would pass at once.
    ASSERT_TRUE(StepUntil([&] { return Z(left) <= ArmControllerNew::kRestZ && !left->isAlreadyTrigger; }, 200));
    Frames(2);
    EXPECT_FALSE(left->isBusy) << "home and free";
    if (r.type != HandType::Laser) {
      EXPECT_FALSE(engine::HasFlag(robot.hipsRb->constraints, engine::RigidbodyConstraints::FreezeRotation));
    }
    switch (r.type) {
      case HandType::Magnet:
        EXPECT_FALSE(om->leftMagnetParticleHit->ActiveSelf());
        break;
      case HandType::Drill:
        EXPECT_FALSE(om->leftDrillParticle->ActiveSelf());
        break;
      case HandType::Dragon:
        EXPECT_FALSE(om->leftDragonParticleHit->ActiveSelf());
        EXPECT_TRUE(om->leftDragonParticleIdle->ActiveSelf());
        break;
      case HandType::Mace:
        // The mace shrinks only after it is home, from more than 1.5 down to 0.9, and needs this
        // extra time to arrive there.
        e.StepSeconds(0.2f, armtest::kFrame);
        EXPECT_NEAR(left->variableTransform->GetTransform().LocalScale().x, 0.9f, 1e-3f) << "shrinks at home";
        break;
      default:
        break;
    }
    e.Destroy(robot.root);
    // Longer than after a tap, because a hold can leave delayed copies behind, and a later row
    // must not find them by name.
    e.StepSeconds(2.0f, armtest::kFrame);
  }
}

// Clears the grab flag between contact and release, so the arm can only find out that it still
// carries the robot from the robot's parent. Relying on the flag would leave the robot inside the
// hand on its way home.
TEST_F(HandTypesTest, TheDragonLetsGoOfARobotStillInItsHandWhateverItsGrabFlagSays) {
  StartLevel();
  EquipLeft(static_cast<int>(HandType::Dragon));
  armtest::Robot robot = MakeRobot({0, 1, 6});
  Frames(1);
  Press(ScreenOf(robot.hips->GetTransform().Position()));
  ASSERT_TRUE(StepUntil([&] { return left->isAlreadyTrigger; }, 150));
  ASSERT_TRUE(robot.info->GetTransform().IsChildOf(left->handTransform->GetTransform()));
  robot.info->isGrab = false;  // the robots' own release step ran first this frame
  Release();
  Frames(1);
  EXPECT_EQ(robot.info->GetTransform().Parent(), nullptr) << "not carried home inside the hand";
}

// Fires first at a robot and then at a crate. After the first shot the arm still points to that
// robot, so a fireball that looked up the arm's robot on landing would take it from 60 to 20.
TEST_F(HandTypesTest, AFireballHurtsOnlyTheRobotOfItsOwnShotAndNoneWhenFiredAtAProp) {
  StartLevel();
  EquipLeft(static_cast<int>(HandType::Dragon));
  armtest::Robot first = MakeRobot({0, 1, 6});
  Frames(1);
  Tap(ScreenOf(first.hips->GetTransform().Position()));
  e.StepSeconds(0.6f, armtest::kFrame);
  ASSERT_FLOAT_EQ(first.info->healtValue, 60);
  // Makes sure the trap is set: without the remembered robot, the second half would pass without
  // testing anything.
  ASSERT_EQ(left->hitEnemyInfoNew.Get(), first.info) << "the arm still remembers its last robot";

  engine::Object* crate = e.CreateObject("Crate");
  crate->GetTransform().SetPosition({3, 1, 7});
  crate->AddComponent<engine::BoxCollider>()->size = {1, 1, 1};
  auto* prop = crate->AddComponent<game::Barrow>();
  prop->barrowType = static_cast<int>(game::BarrowType::Box);
  prop->pivotPoint = e.CreateObject("CratePivot");
  prop->pivotPoint->GetTransform().SetPosition({3, 1, 7});
  Frames(1);
  order->orderIndex = 1;
  Tap(ScreenOf({3, 1, 7}));
  ASSERT_EQ(left->hitBarrow.Get(), prop) << "the prop was picked";
  e.StepSeconds(0.6f, armtest::kFrame);
  EXPECT_FLOAT_EQ(first.info->healtValue, 60) << "the prop's fireball hurt no robot";
}

TEST_F(HandTypesTest, ALaserBeamShotPushesTheHipsTwice) {
  StartLevel();
  EquipLeft(static_cast<int>(HandType::Laser));
  armtest::Robot robot = MakeRobot({0, 1, 6});
  robot.hipsRb->isKinematic = false;
  // The body must not be kinematic, or a push would not change its speed. The large mass keeps
  // each push small: 10000 / 1000 is 10 per second squared, and a physics step of 0.02 s makes
  // that 0.2.
  robot.hipsRb->mass = 1000;
  Frames(1);
  Tap(ScreenOf(robot.hips->GetTransform().Position()));
  const float v0 = robot.hipsRb->Velocity().Magnitude();
  // The samples lie between the pushes: 0.15 s is after the one at 0.1 s and before the one at 0.2
  // s, and the last sample comes at 0.25 s.
  e.StepSeconds(0.15f, armtest::kFrame);
  const float v1 = robot.hipsRb->Velocity().Magnitude();
  e.StepSeconds(0.1f, armtest::kFrame);
  const float v2 = robot.hipsRb->Velocity().Magnitude();
  // 10000 along the arm on a body of 1000 for one step: 0.2 more each time.
  EXPECT_NEAR(v1 - v0, 0.2f, 0.02f) << "the first push at 0.1 s";
  EXPECT_NEAR(v2 - v1, 0.2f, 0.02f) << "the second push at 0.2 s";
  EXPECT_LT(engine::Vec3::Distance(om->laserDragHelper->GetTransform().Position(), {0, 1, 6}), 0.1f)
      << "the drag point moved to the hips";
}

// Two presses that differ only in length. The short one throws nothing and the long one throws the
// grown mace, which then takes 40 like a tap and does not kill like a hold that reaches the robot.
TEST_F(HandTypesTest, AMaceLetGoBeforeItGrowsStrikesNothingAndAGrownOneIsThrown) {
  StartLevel();
  EquipLeft(static_cast<int>(HandType::Mace));
  armtest::Robot robot = MakeRobot({0, 1, 6});
  Frames(1);
  Press(ScreenOf(robot.hips->GetTransform().Position()));
  e.StepSeconds(0.1f, armtest::kFrame);  // a hold (past 0.05 s) but the growth has not begun
  Release();
  e.StepSeconds(1.0f, armtest::kFrame);
  EXPECT_FLOAT_EQ(robot.info->healtValue, 100) << "nothing thrown";

  // The first press used up the left arm's turn although it struck nothing.
  order->orderIndex = 1;
  Press(ScreenOf(robot.hips->GetTransform().Position()));
  e.StepSeconds(0.6f, armtest::kFrame);
  ASSERT_GT(left->variableTransform->GetTransform().LocalScale().x, 1);
  Release();
  ASSERT_TRUE(StepUntil([&] { return robot.info->healtValue < 100; }, 90)) << "the grown mace flies";
  EXPECT_FLOAT_EQ(robot.info->healtValue, 60) << "and strikes as a tap";
  EXPECT_FALSE(robot.info->isDead);
}

}  // namespace

namespace {

TEST_F(HandTypesTest, ABlitHoldLongerThanTwoSecondsStunsTheWaveAtItsRelease) {
  StartLevel();
  engine::Object* pathObject = e.CreateObject("Path");
  auto* path = pathObject->AddComponent<game::PlayerPoints>();
  e.StepSeconds(3.0f, armtest::kFrame);  // the path has read its (empty) road
  EquipLeft(static_cast<int>(HandType::Blit));
  left->playerPoints = path;
  // One hold on each side of the limit of two seconds; the limit itself is read from the arm's
  // constant in the check below.
  for (float seconds : {1.0f, 2.3f}) {
    SCOPED_TRACE(seconds);
    // At 40 a second, 2.3 s could drain up to 92. With 1000 health the robot comes nowhere near
    // dying, so the hold is ended by the release alone.
    armtest::Robot held = MakeRobot({0, 1, 6}, 1000);
    armtest::Robot other = MakeRobot({2, 1, 9}, 1000);
    game::EnemyMove* otherMove = nullptr;
    for (armtest::Robot* r : {&held, &other}) {
      auto* move = r->info->GetObject().AddComponent<game::EnemyMove>();
      path->enemyList.emplace_back(move);
      r->info->enemyMove = move;
      // The loop ends with the second robot, so this keeps the movement of the one that is not
      // held.
      otherMove = move;
    }
    Frames(1);
    order->orderIndex = 1;
    Press(ScreenOf(held.hips->GetTransform().Position()));
    e.StepSeconds(seconds, armtest::kFrame);
    ASSERT_TRUE(held.info->isGrab);
    // Set just before the release, so that finding it false afterwards can only come from the
    // release and not from a robot that had not started walking.
    otherMove->isReadyForMove = true;  // walking
    Release();
    Frames(2);
    const bool stunned = !otherMove->isReadyForMove;
    EXPECT_EQ(stunned, seconds > ArmControllerNew::kBlitStunPress) << "the whole wave, not just the held robot";
    // After the short hold the robot simply goes on walking. After the long one, 1.1 s is just
    // past the one second of the stun.
    e.StepSeconds(1.1f, armtest::kFrame);
    EXPECT_TRUE(otherMove->isReadyForMove) << "a stun lasts a second";
    e.Destroy(held.root);
    e.Destroy(other.root);
    // The list still has entries for the two destroyed robots, and the next round must start with
    // its own two only.
    path->enemyList.clear();
    e.StepSeconds(1.5f, armtest::kFrame);
  }
}

}  // namespace

namespace {

// Plants a bomb and destroys its robot while the fuse burns. The blast must then be dropped
// altogether: no sound, and no harm to the robot standing next to it.
TEST_F(HandTypesTest, ARobotGoneBeforeItsBombBlastsTakesNothingAndBreaksNothing) {
  StartLevel();
  EquipLeft(static_cast<int>(HandType::Bomb));
  armtest::Robot robot = MakeRobot({0, 1, 6});
  // Stands close to the target, so a blast that went off without its robot would have somebody to
  // hurt.
  armtest::Robot bystander = MakeRobot({2, 1, 7});
  Frames(1);
  Press(ScreenOf(robot.hips->GetTransform().Position()));
  ASSERT_TRUE(StepUntil([&] { return left->isAlreadyTrigger; }, 150));
  e.StepSeconds(0.3f, armtest::kFrame);  // planted
  Release();
  e.Destroy(robot.root);
  // Cleared after the planting, so a sound 9 found at the end could only come from a blast.
  ClearSounds();
  // Runs well past the moment of the blast, so that a delayed one would be seen.
  e.StepSeconds(2.0f, armtest::kFrame);
  EXPECT_FALSE(Played().count(9)) << "no blast without its robot";
  EXPECT_FLOAT_EQ(bystander.info->healtValue, 100);
}

}  // namespace
