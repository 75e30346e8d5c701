// Joints: holding, letting go, bodies that vanish, and the configurable joint's limits and drives.
#include <gtest/gtest.h>

#include "PhysicsTestKit.h"
#include "engine/physics/ConfigurableJoint.h"
#include "engine/physics/FixedJoint.h"

namespace {

using namespace physics_test;

// Each test gets its own Engine with a hand that physics does not move and a 3 kg box 1 m from it,
// so Gap() starts at exactly 1. There is no ground in the scene: a box that is let go simply keeps
// falling, and its height alone tells held from free.
class PhysicsJoints : public ::testing::Test {
 protected:
  // A kinematic hand, and a dynamic box hanging 1 m to its right.
  void SetUp() override {
    hand = e.CreateObject("Hand");
    hand->GetTransform().SetPosition({0, 5, 0});
    hand->AddComponent<SphereCollider>()->radius = 0.2f;
    handBody = hand->AddComponent<Rigidbody>();
    handBody->isKinematic = true;
    box = e.CreateObject("Box");
    box->GetTransform().SetPosition({1, 5, 0});
    box->AddComponent<BoxCollider>()->size = {0.5f, 0.5f, 0.5f};
    boxBody = box->AddComponent<Rigidbody>();
    boxBody->mass = 3;
  }
  float Gap() const { return Vec3::Distance(hand->GetTransform().Position(), box->GetTransform().Position()); }

  Engine e;
  // Members initialise in declaration order, so e has to stay above this reference, which is taken
  // from it.
  PhysicsWorld& world = e.Service<PhysicsWorld>();
  Object* hand = nullptr;
  Object* box = nullptr;
  Rigidbody* handBody = nullptr;
  Rigidbody* boxBody = nullptr;
};

TEST_F(PhysicsJoints, AFixedJointHoldsUntilItIsDestroyed) {
  auto* joint = box->AddComponent<FixedJoint>();
  joint->connectedBody = handBody;
  // 50 steps of 0.02 s make one second, in which a free box would drop about 4.9 m; the tight
  // tolerances below can only be met by a joint that really holds.
  Steps(e, 50);
  EXPECT_TRUE(joint->IsConnected());
  EXPECT_EQ(world.ConstraintCount(), 1);
  EXPECT_NEAR(Gap(), 1, 0.01f);
  EXPECT_NEAR(box->GetTransform().Position().y, 5, 0.02f);

  // The held box goes where the hand goes.
  hand->GetTransform().SetPosition({0, 6, 0});
  Steps(e, 25);
  EXPECT_NEAR(box->GetTransform().Position().y, 6, 0.05f);

  e.Destroy(joint);
  // One second of free fall from about y = 6 ends near 1.1, hence the bound of 2.
  Steps(e, 50);
  EXPECT_EQ(world.ConstraintCount(), 0);
  EXPECT_LT(box->GetTransform().Position().y, 2);
}

TEST_F(PhysicsJoints, DestroyingEitherBodyLetsGoCleanly) {
  for (bool destroyHand : {true, false}) {
    SCOPED_TRACE(destroyHand);
    auto* joint = box->AddComponent<FixedJoint>();
    joint->connectedBody = handBody;
    // The joint is given steps to connect before the count is asserted, so that the later zero
    // means a constraint was removed rather than never made.
    Steps(e, 2);
    ASSERT_EQ(world.ConstraintCount(), 1);
    e.Destroy(destroyHand ? hand : box);
    Steps(e, 30);
    EXPECT_EQ(world.ConstraintCount(), 0);
    if (destroyHand) {
      // The joint lives on the box, so it may be read only in this branch; when the box is
      // destroyed, the joint goes with it.
      EXPECT_FALSE(joint->IsConnected());
      EXPECT_LT(box->GetTransform().Position().y, 4);  // falls free
      e.Destroy(box);
    } else {
      e.Destroy(hand);
    }
    // Lets the survivor's destruction take effect before SetUp() builds a fresh pair in the same
    // engine and points the fixture's fields at it.
    Steps(e, 1);
    SetUp();
  }
}

TEST_F(PhysicsJoints, AJointWithoutAConnectedBodyHoldsNothing) {
  auto* joint = box->AddComponent<ConfigurableJoint>();
  joint->xMotion = joint->yMotion = joint->zMotion = ConfigurableJointMotion::Locked;
  Steps(e, 25);  // half a second of free fall: 1.23 m
  EXPECT_FALSE(joint->IsConnected());
  EXPECT_NEAR(box->GetTransform().Position().y, 5 - 0.5f * 9.81f * 0.25f, 0.05f);

  // Connected at run time, it holds from there; cleared again, it lets go.
  const float y = box->GetTransform().Position().y;
  // The box is falling at about 4.9 m/s by now. Stopping it and bringing the hand level restores
  // the starting layout, 1 m apart, before the joint connects.
  boxBody->SetVelocity({});
  hand->GetTransform().SetPosition({0, y, 0});
  joint->connectedBody = handBody;
  Steps(e, 25);
  EXPECT_TRUE(joint->IsConnected());
  EXPECT_NEAR(box->GetTransform().Position().y, y, 0.02f);
  joint->connectedBody = nullptr;
  Steps(e, 25);
  EXPECT_LT(box->GetTransform().Position().y, y - 1);
}

TEST_F(PhysicsJoints, LockedLinearMotionMakesAPendulum) {
  auto* joint = box->AddComponent<ConfigurableJoint>();
  joint->connectedBody = handBody;
  // The anchor is in the box's own space: the box at x = 1 plus -1 puts the pivot at x = 0, on the
  // hand.
  joint->anchor = {-1, 0, 0};  // at the hand
  joint->xMotion = joint->yMotion = joint->zMotion = ConfigurableJointMotion::Locked;
  float lowest = 5;
  for (int i = 0; i < 100; ++i) {
    Steps(e, 1);
    EXPECT_NEAR(Gap(), 1, 0.02f);
    lowest = std::min(lowest, box->GetTransform().Position().y);
  }
  // With a 1 m arm the lowest point is y = 4; getting under 4.1 takes a swing of more than 64°
  // from the horizontal.
  EXPECT_LT(lowest, 4.1f);  // swung down through the bottom
  EXPECT_NEAR(joint->connectedAnchor.x, 0, 1e-4f);  // filled in at connection
}

TEST_F(PhysicsJoints, AngularLimitsStopTheSwing) {
  auto* joint = box->AddComponent<ConfigurableJoint>();
  joint->connectedBody = handBody;
  joint->anchor = {-1, 0, 0};
  // The angular X settings act about this axis, so pointing it along z makes the ±30° limits below
  // govern the swing.
  joint->axis = {0, 0, 1};  // the swing is about z
  joint->xMotion = joint->yMotion = joint->zMotion = ConfigurableJointMotion::Locked;
  joint->angularXMotion = ConfigurableJointMotion::Limited;
  joint->lowAngularXLimit.limit = -30;
  joint->highAngularXLimit.limit = 30;
  joint->angularYMotion = joint->angularZMotion = ConfigurableJointMotion::Locked;
  Steps(e, 100);
  // Held at 30° below the horizontal at most: y ≥ 5 - sin 30°.
  EXPECT_GT(box->GetTransform().Position().y, 5 - 0.5f - 0.03f);
  // The upper bound shows that the box did swing down to its limit, at y = 4.5, and was not just
  // held at its starting height of 5.
  EXPECT_LT(box->GetTransform().Position().y, 5 - 0.5f + 0.05f);
}

TEST_F(PhysicsJoints, TheSlerpDriveTurnsTheBodyToTheTarget) {
  // Without gravity and with linear motion free, the drive is what turns the box.
  boxBody->useGravity = false;
  auto* joint = box->AddComponent<ConfigurableJoint>();
  joint->connectedBody = handBody;
  joint->xMotion = joint->yMotion = joint->zMotion = ConfigurableJointMotion::Free;
  joint->rotationDriveMode = RotationDriveMode::Slerp;
  joint->slerpDrive.positionSpring = 50000;  // the arms' lock stiffness: stays stable
  joint->slerpDrive.positionDamper = 2000;
  Steps(e, 1);
  ASSERT_TRUE(joint->IsConnected());
  const Quat want = Quat::Euler(0, 90, 0);
  // targetRotation is not the wanted rotation itself but is expressed relative to the joint's rest
  // pose, so the wanted one is converted, after the joint has connected.
  joint->targetRotation = joint->TargetRotationFor(want);
  Steps(e, 100);
  EXPECT_LT(Quat::Angle(box->GetTransform().Rotation(), want), 1.0f);
  // A low spin shows that the box has settled at the target and is not just passing through it.
  EXPECT_LT(boxBody->AngularVelocity().Magnitude(), 0.1f);
  // Identity brings it back to the rest pose.
  joint->targetRotation = Quat::Identity();
  Steps(e, 100);
  EXPECT_LT(Quat::Angle(box->GetTransform().Rotation(), Quat::Identity()), 1.0f);
}

TEST_F(PhysicsJoints, AJointOnAnObjectWithoutABodyIsLoggedAndInert) {
  // Capture starts before the steps, since the error is looked up afterwards in what was captured.
  e.Log().SetCapture(true);
  Object* loose = e.CreateObject("Loose");
  auto* joint = loose->AddComponent<FixedJoint>();
  joint->connectedBody = handBody;
  Steps(e, 2);
  EXPECT_FALSE(joint->IsConnected());
  EXPECT_TRUE(e.Log().Contains("has no Rigidbody", LogLevel::Error));
}

}  // namespace
