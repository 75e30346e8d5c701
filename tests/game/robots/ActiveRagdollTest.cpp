// The active-ragdoll followers on a two-part slave (hips and a jointed leg) and its animated
// master, in a plain engine without gravity so that only the follower moves the slave.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/ConfigurableJoint.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "game/robots/AnimationFollowing.h"
#include "game/robots/CollisionDetector.h"
#include "game/robots/CopyLimb.h"
#include "game/robots/HumanoidSetUp.h"
#include "game/robots/JointFollowAnimRot.h"
#include "game/robots/MasterController.h"
#include "game/robots/SlaveController.h"

namespace {

using engine::Quat;
using engine::Vec3;
// Builds a small master and slave character from code, moves the master or reports contacts,
// advances the engine in fixed 0.02 s steps and reads back velocities, joint drives, strength and
// log lines. The follower tests share a fixture whose Build makes both trees and puts the
// components on their common parent. With a SlaveController the steps alone make the slave follow;
// without one the test calls FollowAnimation itself. The first step has to come before master
// bones are moved, because the parts are paired in it. The push-back and joint-follower tests need
// no character and set up engines of their own.
constexpr float kStep = 0.02f;

// The raw pointers belong to the engine held in `e`. A test that replaces `e` has to call Build
// again before it uses them.
class ActiveRagdoll : public ::testing::Test {
 protected:
  ActiveRagdoll() {
    e = std::make_unique<engine::Engine>();
    e->Log().SetStderrLevel(engine::LogLevel::Off);
    // Captured lines are what the tests of errors and warnings read; an engine made later inside a
    // test needs capture switched on again.
    e->Log().SetCapture(true);
    e->Service<engine::PhysicsWorld>().SetGravity({0, 0, 0});
  }

  /// The character; `withSlave` adds a SlaveController, `legJoint` the leg's joint.
  void Build(bool withSlave, bool legJoint = true, bool extraMasterBone = false) {
    character = e->CreateObject("Character");
    master = e->CreateObject("Master", &character->GetTransform());
    masterHips = e->CreateObject("MasterHips", &master->GetTransform());
    masterLeg = e->CreateObject("MasterLeg", &masterHips->GetTransform());
    masterLeg->GetTransform().SetLocalPosition({0, -1, 0});
    // The extra bone has no twin on the slave, so the two trees no longer match one to one.
    if (extraMasterBone) e->CreateObject("MasterToe", &masterLeg->GetTransform());

    slave = e->CreateObject("Slave", &character->GetTransform());
    slaveHips = e->CreateObject("SlaveHips", &slave->GetTransform());
    slaveHips->AddComponent<engine::BoxCollider>()->size = {0.4f, 0.4f, 0.4f};
    // The hips carry a body but no joint. Pairing accepts that for them, while a leg without a
    // joint stops it.
    hipsBody = slaveHips->AddComponent<engine::Rigidbody>();
    slaveLeg = e->CreateObject("SlaveLeg", &slaveHips->GetTransform());
    slaveLeg->GetTransform().SetLocalPosition({0, -1, 0});
    // Bone-like: the leg pivots at its own origin and hangs below it.
    auto* legBox = slaveLeg->AddComponent<engine::BoxCollider>();
    legBox->size = {0.2f, 0.8f, 0.2f};
    legBox->center = {0, -0.4f, 0};
    legBody = slaveLeg->AddComponent<engine::Rigidbody>();
    if (legJoint) {
      joint = slaveLeg->AddComponent<engine::ConfigurableJoint>();
      joint->connectedBody = hipsBody;
      // With its three linear motions locked the leg can only turn about its pivot, so it travels
      // along with the hips.
      joint->xMotion = joint->yMotion = joint->zMotion = engine::ConfigurableJointMotion::Locked;
      // An arbitrary figure to recognise later: the follower may rewrite spring and damper, but
      // this limit has to survive.
      joint->slerpDrive.maximumForce = 1234;
    }

    follow = character->AddComponent<game::AnimationFollowing>();
    if (withSlave) slaveController = character->AddComponent<game::SlaveController>();
    // AddComponent runs Awake at once, while both roots are still null, which is why Build has to
    // call it by hand below.
    setUp = character->AddComponent<game::HumanoidSetUp>();
    setUp->masterRoot = master;
    setUp->slaveRoot = slave;
    setUp->Awake();  // again, now that the roots are set
  }

  void Steps(int n) { e->StepFrames(n, kStep); }

  std::unique_ptr<engine::Engine> e;
  engine::Object *character = nullptr, *master = nullptr, *masterHips = nullptr, *masterLeg = nullptr;
  engine::Object *slave = nullptr, *slaveHips = nullptr, *slaveLeg = nullptr;
  engine::Rigidbody *hipsBody = nullptr, *legBody = nullptr;
  // Assigned by Build only when `legJoint` is true; otherwise it keeps its earlier value.
  engine::ConfigurableJoint* joint = nullptr;
  game::AnimationFollowing* follow = nullptr;
  game::SlaveController* slaveController = nullptr;
  game::HumanoidSetUp* setUp = nullptr;
};

TEST_F(ActiveRagdoll, SetUpNamesEveryMissingReference) {
  engine::Object* o = e->CreateObject("Lonely");
  // No step is needed before reading the log, since the messages come out while the component is
  // being added.
  o->AddComponent<game::HumanoidSetUp>();
  std::vector<std::string> errors;
  for (const auto& line : e->Log().Captured()) {
    if (line.level == engine::LogLevel::Error) errors.push_back(line.text);
  }
  const std::vector<std::string> expected = {
      "masterRoot not assigned.",  "slaveRoot not assigned.",        "characterCamera not assigned.",
      "MasterControler not found.", "SlaveController not found.",    "AnimationFollowing not found.",
      "Animator not found."};
  // The whole list is compared, so wording, order and number of messages all count; a message
  // added to the setup has to be added here too.
  EXPECT_EQ(errors, expected);
}

TEST_F(ActiveRagdoll, StartPairsTheRigidPartsAndStopsOnAMismatch) {
  struct Row {
    const char* name;
    bool legJoint, extraMasterBone;
    bool ready;
    const char* warning;
  };
  const Row rows[] = {
      {"paired", true, false, true, nullptr},
      {"count mismatch", true, true, false, "Master transform count does not equal slave transform count.\n"},
      {"leg without joint", false, false, false, "Rigidbody SlaveLeg doesn't have configurable joint\n"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // A new engine per row starts with an empty log, so a warning from one row cannot satisfy the
    // next.
    e = std::make_unique<engine::Engine>();
    e->Log().SetStderrLevel(engine::LogLevel::Off);
    e->Log().SetCapture(true);
    Build(false, row.legJoint, row.extraMasterBone);
    Steps(1);
    EXPECT_EQ(follow->IsReady(), row.ready);
    if (row.warning) {
      EXPECT_TRUE(e->Log().Contains(row.warning, engine::LogLevel::Warning));
      // The refused rows end here. In the row without a joint, `joint` was not assigned by this
      // Build, so the checks below must not run.
      continue;
    }
    // Hips and leg: the Slave object above them has no Rigidbody and is not counted.
    EXPECT_EQ(follow->numOfRigids, 2);
    EXPECT_NE(slaveHips->GetComponent<game::CollisionDetector>(), nullptr);
    EXPECT_NE(slaveLeg->GetComponent<game::CollisionDetector>(), nullptr);
    // Build leaves the drive mode, angular motion, drag and angular speed limit alone, so these
    // values show that pairing configured the parts.
    EXPECT_EQ(joint->rotationDriveMode, engine::RotationDriveMode::Slerp);
    EXPECT_EQ(joint->angularXMotion, engine::ConfigurableJointMotion::Limited);
    EXPECT_FLOAT_EQ(hipsBody->drag, 0.1f);
    EXPECT_FLOAT_EQ(hipsBody->maxAngularVelocity, 1000.0f);
  }
}

TEST_F(ActiveRagdoll, ThePullIsAPdVelocityChangeClampedToTheStrength) {
  // First step: no last error, so |dv| = PForce × e × (1 + DForce / dt) = 12 e with the
  // defaults, up to maxForce × profile × coefficient.
  struct Row {
    // The expected speed is the smaller of 12 × offset and 10 × profile × coefficient. For offset
    // 10 and coefficient 0.2 the pull would be 120, and the limit of 2 wins.
    float offset, profile, coefficient, speed;
  };
  const Row rows[] = {
      {0.5f, 1, 1, 6.0f},      // under the limit of 10
      {10.0f, 1, 1, 10.0f},    // clamped
      {10.0f, 0.5f, 1, 5.0f},  // the part's profile scales the limit
      {10.0f, 1, 0.2f, 2.0f},  // and so does the strength
  };
  for (const Row& row : rows) {
    // Packs the row into one number for the failure message: 0.5, 1, 1 reads as 511.
    SCOPED_TRACE(row.offset * 1000 + row.profile * 10 + row.coefficient);
    e = std::make_unique<engine::Engine>();
    e->Log().SetStderrLevel(engine::LogLevel::Off);
    e->Service<engine::PhysicsWorld>().SetGravity({0, 0, 0});
    Build(false);
    // Drag would slow the bodies during the step before the velocity is read, and the result would
    // no longer be the pull alone.
    follow->drag = 0;
    follow->maxForceProfile[0] = follow->maxForceProfile[1] = row.profile;
    Steps(1);
    ASSERT_TRUE(follow->IsReady());
    // MasterLeg is a child of the hips and moves with them, so both parts have the same error and
    // should reach the same speed.
    masterHips->GetTransform().SetPosition({row.offset, 0, 0});
    follow->forceCoefficient = row.coefficient;
    // Called exactly once, because each call is a velocity change and a second one would alter the
    // speed being measured.
    follow->FollowAnimation();
    Steps(1);
    EXPECT_NEAR(hipsBody->Velocity().x, row.speed, 1e-3f);
    EXPECT_NEAR(hipsBody->Velocity().y, 0.0f, 1e-3f);
    EXPECT_NEAR(legBody->Velocity().x, row.speed, 1e-2f);
  }
}

TEST_F(ActiveRagdoll, TheJointDrivesFollowTheProfilesAndGoSlackWhenDead) {
  Build(false);
  follow->maxJointTorque = 300;
  follow->jointDamping = 0.5f;
  follow->torqueCoefficient = 0.5f;
  // Index 1 is the leg, the part that has the joint; index 0 is the hips.
  follow->maxJointTorqueProfile[1] = 2;
  follow->jointDampingProfile[1] = 3;
  Steps(1);
  follow->FollowAnimation();
  EXPECT_FLOAT_EQ(joint->slerpDrive.positionSpring, 2 * 300 * 0.5f);
  // The damper is profile × damping, 3 × 0.5 = 1.5. Unlike the spring, it is not scaled by
  // `torqueCoefficient`.
  EXPECT_FLOAT_EQ(joint->slerpDrive.positionDamper, 3 * 0.5f);
  EXPECT_FLOAT_EQ(joint->slerpDrive.maximumForce, 1234.0f);

  // Were the leg still included, the new torque would give a spring of 2 × 1 × 0.5 = 1 in place of
  // the 300 it keeps.
  follow->limbProfile[1] = false;  // a part left out keeps what it had
  follow->maxJointTorque = 1;
  follow->FollowAnimation();
  EXPECT_FLOAT_EQ(joint->slerpDrive.positionSpring, 300.0f);

  // The leg is still left out by `limbProfile`, so this also shows that death slackens the joints
  // of excluded parts.
  follow->isAlive = false;
  follow->FollowAnimation();
  EXPECT_FLOAT_EQ(joint->slerpDrive.positionSpring, 0.0f);
  EXPECT_FLOAT_EQ(joint->slerpDrive.positionDamper, 0.0f);
}

TEST_F(ActiveRagdoll, TheSlaveLegTakesTheMasterLegsBend) {
  Build(true);
  Steps(1);
  const Quat bend = Quat::Euler(0, 0, 40);
  // Bent only after the first step, so that pairing sees both legs straight.
  masterLeg->GetTransform().SetLocalRotation(bend);
  Steps(150);
  // Taking out the hips' own rotation leaves the leg's turn relative to them, which is what the
  // master's local rotation describes.
  const Quat relative = Quat::Inverse(slaveHips->GetTransform().Rotation()) * slaveLeg->GetTransform().Rotation();
  EXPECT_LT(Quat::Angle(relative, bend), 5.0f);
  EXPECT_LT(Vec3::Distance(slaveHips->GetTransform().Position(), masterHips->GetTransform().Position()), 0.1f);
}

TEST_F(ActiveRagdoll, ContactsWeakenTheSlaveUnlessTheirLayerIsSpared) {
  // A static block touching the hips; on a spared layer it costs no strength.
  for (bool spared : {false, true}) {
    SCOPED_TRACE(spared ? "spared layer" : "default layer");
    e = std::make_unique<engine::Engine>();
    e->Log().SetStderrLevel(engine::LogLevel::Off);
    e->Service<engine::PhysicsWorld>().SetGravity({0, 0, 0});
    Build(true);
    setUp->dontLooseStrengthLayerMask = 1 << 9;
    engine::Object* block = e->CreateObject("Block");
    block->SetLayer(spared ? 9 : 0);
    // The hips reach to x = 0.2 and the block begins at 0.35 − 0.2 = 0.15, so they overlap by 0.05
    // from the start.
    block->GetTransform().SetPosition({0.35f, 0, 0});
    block->AddComponent<engine::BoxCollider>()->size = {0.4f, 0.4f, 0.4f};
    Steps(26);  // half a second against it
    if (spared) {
      // A contact on a spared layer is not counted at all, so the state never leaves following.
      EXPECT_EQ(slaveController->currentNumberOfCollisions, 0);
      EXPECT_FLOAT_EQ(slaveController->currentStrength, 1.0f);
      EXPECT_EQ(slaveController->state, game::RagdollState::FOLLOWING_ANIMATION);
    } else {
      // The block pushes the hips out and the pull brings them back, so the contact comes and
      // goes; most of the half second is spent losing strength.
      EXPECT_LT(slaveController->currentStrength, 0.7f);
      // Strength maps onto 0.1 to 1, so a strength of 0.5 gives a coefficient of 0.1 + 0.9 × 0.5 =
      // 0.55.
      EXPECT_NEAR(follow->forceCoefficient, engine::math::Lerp(0.1f, 1.0f, slaveController->currentStrength), 1e-5f);
    }
  }
}

TEST_F(ActiveRagdoll, StrengthIsLostAndRegainedAtItsRatesAndTheDeadComeBack) {
  Build(true);
  Steps(1);
  // The contact is reported by hand, with no collider involved, so its beginning and end are exact
  // and the rates can be measured.
  slaveController->ContactBegan();
  Steps(25);  // 0.5 s at 1 per second
  EXPECT_EQ(slaveController->state, game::RagdollState::LOOSING_STRENGTH);
  // One step costs 0.02, so the tolerance allows the loss to be one step early or late.
  EXPECT_NEAR(slaveController->currentStrength, 0.5f, 0.021f);
  slaveController->ContactEnded();
  slaveController->ContactEnded();  // an extra end never makes the count negative
  EXPECT_EQ(slaveController->currentNumberOfCollisions, 0);
  const float before = slaveController->currentStrength;
  Steps(100);  // 2 s at 0.05 per second
  EXPECT_EQ(slaveController->state, game::RagdollState::GAINING_STRENGTH);
  EXPECT_NEAR(slaveController->currentStrength, before + 0.1f, 1e-3f);
  EXPECT_NEAR(follow->torqueCoefficient, engine::math::Lerp(0.1f, 1.0f, slaveController->currentStrength), 1e-5f);

  slaveController->Die();
  Steps(1);
  EXPECT_EQ(slaveController->state, game::RagdollState::DEAD);
  EXPECT_FALSE(follow->isAlive);
  // Zero lies below the 0.1 that a living slave keeps at no strength, so death is not merely
  // strength run out.
  EXPECT_FLOAT_EQ(follow->forceCoefficient, 0.0f);
  EXPECT_FLOAT_EQ(joint->slerpDrive.positionSpring, 0.0f);
  Steps(195);  // 3.92 s dead in all
  EXPECT_FALSE(follow->isAlive);
  // Steps since Die: 1 + 195 + 5 = 201, or 4.02 s.
  Steps(5);  // past 4 s
  EXPECT_TRUE(follow->isAlive);
  Steps(1);
  EXPECT_EQ(slaveController->state, game::RagdollState::GAINING_STRENGTH);
  // Strength restarts near zero, not at the roughly 0.6 held before death; a step regains only
  // 0.05 × 0.02 = 0.001.
  EXPECT_LT(slaveController->currentStrength, 0.01f);
}

TEST(ActiveRagdollPushBack, ThePushTowardTheSlaveGrowsSmoothlyToOneAndStaysLevel) {
  engine::Engine e;
  engine::Object* o = e.CreateObject("Character");
  auto* m = o->AddComponent<game::MasterController>();
  engine::Object* masterRoot = e.CreateObject("Master");
  engine::Object* slaveRoot = e.CreateObject("Slave");
  m->masterRoot = masterRoot;
  m->slaveRoot = slaveRoot;
  struct Row {
    Vec3 slaveAt;
    Vec3 push;
  };
  // Length smoothstep(d / 2), height dropped afterwards: 1 → 0.5, 4 → 1 (capped), and a
  // diagonal gap of 1 → 0.5 along it, of which only the level part is kept.
  const Row rows[] = {
      {{1, 0, 0}, {0.5f, 0, 0}},
      {{0, 0, 4}, {0, 0, 1}},
      {{0.6f, 0.8f, 0}, {0.3f, 0, 0}},
      {{0, 0, 0}, {0, 0, 0}},
  };
  // The rows share one engine and no step runs between them, so PushBack has to work from the
  // current positions alone. The last row, with no gap, must give zero although there is no
  // direction to normalise.
  for (const Row& row : rows) {
    slaveRoot->GetTransform().SetPosition(row.slaveAt);
    const Vec3 push = m->PushBack();
    EXPECT_NEAR(push.x, row.push.x, 1e-4f);
    EXPECT_FLOAT_EQ(push.y, 0.0f);
    EXPECT_NEAR(push.z, row.push.z, 1e-4f);
  }
}

TEST(JointFollowers, TheyDriveTheirJointsTowardTheTargetsTurn) {
  engine::Engine e;
  e.Log().SetStderrLevel(engine::LogLevel::Off);
  engine::Object* target = e.CreateObject("Target");
  // This 20° is the turn the target has when the followers start; later turns are measured from
  // it, not from zero.
  target->GetTransform().SetLocalRotation(Quat::Euler(0, 20, 0));
  target->GetTransform().SetLocalPosition({1, 2, 3});
  engine::Object* limb = e.CreateObject("Limb");
  limb->AddComponent<engine::Rigidbody>();
  auto* joint = limb->AddComponent<engine::ConfigurableJoint>();
  auto* follow = limb->AddComponent<game::JointFollowAnimRot>();
  follow->target = target;
  auto* copy = limb->AddComponent<game::CopyLimb>();
  copy->targetLimb = target;
  e.StepFrames(1, kStep);
  EXPECT_FLOAT_EQ(joint->slerpDrive.positionSpring, 5000000.0f);
  EXPECT_FLOAT_EQ(joint->slerpDrive.positionDamper, 0.0f);
  EXPECT_FLOAT_EQ(joint->slerpDrive.maximumForce, 5000000.0f);
  EXPECT_EQ(joint->rotationDriveMode, engine::RotationDriveMode::Slerp);
  EXPECT_EQ(joint->xMotion, engine::ConfigurableJointMotion::Locked);
  EXPECT_EQ(joint->angularYMotion, engine::ConfigurableJointMotion::Free);
  EXPECT_TRUE(joint->swapBodies);

  // The follower and the copier both write the joint's target; each alone, in turn.
  const Quat turn = Quat::Euler(0, 50, 0);
  target->GetTransform().SetLocalRotation(turn);
  copy->SetEnabled(false);
  for (bool invert : {false, true}) {
    follow->invert = invert;
    e.StepFrames(1, kStep);
    // The target went from 20° to 50°, so the joint is asked for the difference of 30°, or −30°
    // when inverted.
    const Quat expected = invert ? Quat::Euler(0, -30, 0) : Quat::Euler(0, 30, 0);
    EXPECT_LT(Quat::Angle(joint->targetRotation, expected), 0.01f) << invert;
    // The position is taken from the target's local position in both passes; `invert` affects the
    // rotation only.
    EXPECT_NEAR(joint->targetPosition.y, 2.0f, 1e-6f);
  }
  follow->SetEnabled(false);
  copy->SetEnabled(true);
  e.StepFrames(1, kStep);
  EXPECT_LT(Quat::Angle(joint->targetRotation, Quat::Euler(0, -30, 0)), 0.01f);
}

TEST(JointFollowers, MissingJointsAndTargetsAreNamedAndHarmless) {
  engine::Engine e;
  e.Log().SetStderrLevel(engine::LogLevel::Off);
  e.Log().SetCapture(true);
  engine::Object* limb = e.CreateObject("Limb");
  limb->AddComponent<game::JointFollowAnimRot>();
  limb->AddComponent<game::CopyLimb>();
  // Several frames, so that the updates after the first also run with the joint and targets
  // missing.
  e.StepFrames(3, kStep);
  EXPECT_TRUE(e.Log().Contains("JointFollowAnimRot on Limb: no ConfigurableJoint", engine::LogLevel::Error));
  EXPECT_TRUE(e.Log().Contains("CopyLimb on Limb: no ConfigurableJoint", engine::LogLevel::Error));
  // CopyLimb lacks both references and names both: the missing joint does not keep it from
  // reporting the target.
  EXPECT_TRUE(e.Log().Contains("CopyLimb on Limb: targetLimb not assigned.", engine::LogLevel::Error));
}

}  // namespace
