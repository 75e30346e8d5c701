// The active-ragdoll puppet: follows its pose while alive, goes limp when dead, mirrors it when
// kinematic.
#include <gtest/gtest.h>

#include "PhysicsTestKit.h"
#include "engine/physics/RagdollBuilder.h"
#include "engine/physics/RagdollPuppet.h"

namespace {

using namespace physics_test;

class PhysicsPuppet : public ::testing::Test {
 protected:
  void SetUp() override {
    Ground(e);
    const auto& layout = RagdollBuilder::Humanoid();
    doll = RagdollBuilder::Build(e, layout, {0, 0.02f, 0});
    pose = RagdollBuilder::BuildPose(e, layout, {0, 0.02f, 0});
    puppet = RagdollBuilder::AttachPuppet(doll, pose);
  }
  /// Largest distance between a body and its target.
  float WorstPin() const {
    float worst = 0;
    for (size_t i = 0; i < doll.parts.size(); ++i) {
      worst = std::max(worst, Vec3::Distance(doll.parts[i]->GetTransform().Position(), pose.parts[i]->GetTransform().Position()));
    }
    return worst;
  }
  float WorstTurn() const {
    float worst = 0;
    for (size_t i = 0; i < doll.parts.size(); ++i) {
      worst = std::max(worst, Quat::Angle(doll.parts[i]->GetTransform().Rotation(), pose.parts[i]->GetTransform().Rotation()));
    }
    return worst;
  }
  Vec3 Hips() const { return doll.parts[0]->GetTransform().Position(); }

  Engine e;
  RagdollBuilder::Built doll, pose;
  RagdollPuppet* puppet = nullptr;
};

TEST_F(PhysicsPuppet, AnAlivePuppetStandsAndFollowsItsPose) {
  Steps(e, 50);
  EXPECT_LT(WorstPin(), 0.05f);  // standing, against gravity
  EXPECT_LT(WorstTurn(), 5.0f);

  // The pose walks 2 m forward and turns the head 40°; the ragdoll keeps up.
  for (int i = 0; i < 100; ++i) {
    pose.root->GetTransform().Translate({0, 0, 0.02f});
    pose.parts[3]->GetTransform().SetLocalRotation(Quat::Euler(0, 0.4f * static_cast<float>(i), 0));
    Steps(e, 1);
  }
  EXPECT_NEAR(Hips().z, 2, 0.1f);
  EXPECT_LT(WorstPin(), 0.1f);
  EXPECT_LT(WorstTurn(), 3.0f);
}

TEST_F(PhysicsPuppet, ADeadPuppetGoesLimpAndFalls) {
  Steps(e, 25);
  puppet->state = RagdollPuppet::State::Dead;
  Steps(e, 150);
  EXPECT_LT(Hips().y, 0.4f);  // lying on the ground, the pose still standing
  EXPECT_GT(WorstPin(), 0.5f);
  for (Object* part : doll.parts) {
    if (auto* j = part->GetComponent<ConfigurableJoint>()) {
      EXPECT_EQ(j->slerpDrive.positionSpring, 0.0f);
    }
  }
  // Brought back to life, it stands up again from where it lies.
  puppet->state = RagdollPuppet::State::Alive;
  Steps(e, 150);
  EXPECT_LT(WorstPin(), 0.1f);
}

TEST_F(PhysicsPuppet, TheArmsGrabSettingsStayStable) {
  Steps(e, 10);
  puppet->pinPower = 10;
  puppet->muscleSpring = 50000;
  puppet->muscleDamper = 50000;
  puppet->pinWeight = 10;
  for (int i = 0; i < 100; ++i) {
    pose.root->GetTransform().Translate({0.01f, 0, 0});
    Steps(e, 1);
    for (Object* part : doll.parts) ASSERT_LT(part->GetComponent<Rigidbody>()->Velocity().Magnitude(), 5.0f);
  }
  EXPECT_LT(WorstPin(), 0.05f);
}

TEST_F(PhysicsPuppet, KinematicModeMirrorsThePoseUntilDeathMakesItActive) {
  puppet->mode = RagdollPuppet::Mode::Kinematic;
  pose.root->GetTransform().SetPosition({1, 2, 0});
  Steps(e, 2);
  EXPECT_LT(WorstPin(), 1e-4f);
  EXPECT_TRUE(doll.parts[0]->GetComponent<Rigidbody>()->isKinematic);
  Steps(e, 50);
  EXPECT_LT(WorstPin(), 1e-4f);  // held up in the air, no falling

  puppet->state = RagdollPuppet::State::Dead;
  Steps(e, 1);
  EXPECT_EQ(puppet->mode, RagdollPuppet::Mode::Active);
  EXPECT_FALSE(doll.parts[0]->GetComponent<Rigidbody>()->isKinematic);
  Steps(e, 100);
  EXPECT_LT(Hips().y, 0.5f);
}

// A robot of a later wave waits kinematic, its joints' drives idle, then walks when its wave
// starts: from then on it follows its pose as one that never waited.
TEST_F(PhysicsPuppet, AWaitingPuppetFollowsItsPoseOnceActive) {
  puppet->mode = RagdollPuppet::Mode::Kinematic;
  pose.parts[3]->GetTransform().SetLocalRotation(Quat::Euler(0, 30, 0));
  Steps(e, 50);
  EXPECT_LT(WorstTurn(), 1e-2f);

  puppet->mode = RagdollPuppet::Mode::Active;
  Steps(e, 50);
  EXPECT_FALSE(doll.parts[0]->GetComponent<Rigidbody>()->isKinematic);
  for (int i = 0; i < 100; ++i) {
    pose.root->GetTransform().Translate({0, 0, 0.02f});
    pose.parts[3]->GetTransform().SetLocalRotation(Quat::Euler(0, 30 - 0.4f * static_cast<float>(i), 0));
    Steps(e, 1);
  }
  EXPECT_NEAR(Hips().z, 2, 0.1f);
  EXPECT_LT(WorstPin(), 0.1f);
  EXPECT_LT(WorstTurn(), 3.0f);
}

TEST_F(PhysicsPuppet, DestroyingPartsOrTargetsMidStepIsHarmless) {
  Steps(e, 5);
  e.Destroy(pose.parts[4]);       // an arm's target
  e.Destroy(doll.parts[9]);       // a shin
  Steps(e, 50);
  EXPECT_LT(Vec3::Distance(Hips(), pose.parts[0]->GetTransform().Position()), 0.1f);
  e.Destroy(pose.root);
  Steps(e, 50);
  e.Destroy(doll.root);
  Steps(e, 5);
  EXPECT_EQ(e.Service<PhysicsWorld>().BodyCount(), 0);
  EXPECT_EQ(e.Service<PhysicsWorld>().ConstraintCount(), 0);
}

}  // namespace
