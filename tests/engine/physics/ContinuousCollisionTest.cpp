// Continuous collision detection: a small fast body meets thin colliders it would otherwise
// step over, and the contact is reported; discrete bodies keep their old behaviour.
#include <gtest/gtest.h>

#include "PhysicsTestKit.h"
#include "engine/physics/CapsuleCollider.h"

namespace {

using namespace physics_test;

struct Shot {
  const char* name;
  CollisionDetectionMode mode;
  bool kinematicTarget;  // a thin body part (kinematic capsule) instead of a static plate
  bool expectHit;
};

class PhysicsContinuous : public ::testing::TestWithParam<Shot> {};

// A 5 cm ball at 400 m/s moves 8 m per step, 80 times its thickness.
TEST_P(PhysicsContinuous, FastSmallBallAgainstThinTarget) {
  const Shot& s = GetParam();
  Engine e;
  Object* target = e.CreateObject("Target");
  target->GetTransform().SetPosition({0, 0, 10});
  if (s.kinematicTarget) {
    auto* capsule = target->AddComponent<CapsuleCollider>();
    capsule->radius = 0.06f;
    capsule->height = 0.5f;
    auto* rb = target->AddComponent<Rigidbody>();
    rb->isKinematic = true;
    rb->useGravity = false;
  } else {
    target->AddComponent<BoxCollider>()->size = {2, 2, 0.05f};
  }
  auto* targetLog = target->AddComponent<ContactLog>();

  Object* ball = Ball(e, "Bullet", {0, 0, 0}, 0.025f, 0.05f);
  auto* rb = ball->GetComponent<Rigidbody>();
  rb->useGravity = false;
  rb->collisionDetectionMode = s.mode;
  auto* ballLog = ball->AddComponent<ContactLog>();
  Steps(e, 1);
  rb->SetVelocity({0, 0, 400});
  Steps(e, 4);

  EXPECT_EQ(ballLog->Count("CollisionEnter:Target"), s.expectHit ? 1 : 0);
  EXPECT_EQ(targetLog->Count("CollisionEnter:Bullet"), s.expectHit ? 1 : 0);
  if (s.expectHit) {
    EXPECT_LT(ball->GetTransform().Position().z, 10.2f);  // stopped at the target, not beyond
  } else {
    EXPECT_GT(ball->GetTransform().Position().z, 20.0f);  // stepped straight through it
  }
}

void PrintTo(const Shot& s, std::ostream* os) { *os << s.name; }

INSTANTIATE_TEST_SUITE_P(Modes, PhysicsContinuous,
                         ::testing::Values(Shot{"DiscretePlate", CollisionDetectionMode::Discrete, false, false},
                                           Shot{"ContinuousPlate", CollisionDetectionMode::Continuous, false, true},
                                           Shot{"DiscreteLimb", CollisionDetectionMode::Discrete, true, false},
                                           Shot{"ContinuousLimb", CollisionDetectionMode::Continuous, true, true}),
                         [](const ::testing::TestParamInfo<Shot>& i) { return std::string(i.param.name); });

TEST(PhysicsContinuousTriggers, SweepIsNotStoppedByTriggers) {
  Engine e;
  Object* zone = StaticBox(e, "Zone", {0, 0, 5}, {2, 2, 0.05f});
  zone->GetComponent<BoxCollider>()->isTrigger = true;
  Object* wall = StaticBox(e, "Wall", {0, 0, 12}, {2, 2, 0.05f});
  (void)wall;
  Object* ball = Ball(e, "Bullet", {0, 0, 0}, 0.025f, 0.05f);
  auto* rb = ball->GetComponent<Rigidbody>();
  rb->useGravity = false;
  rb->collisionDetectionMode = CollisionDetectionMode::Continuous;
  auto* log = ball->AddComponent<ContactLog>();
  Steps(e, 1);
  rb->SetVelocity({0, 0, 400});
  Steps(e, 4);
  // The trigger does not stop the ball (it is not a solid), the wall behind it does.
  EXPECT_EQ(log->Count("CollisionEnter:Wall"), 1);
  EXPECT_LT(ball->GetTransform().Position().z, 12.2f);
}

TEST(PhysicsContinuousField, SwitchedOnWhileTheBodyIsInTheWorld) {
  Engine e;
  Object* plate = StaticBox(e, "Plate", {0, 0, 10}, {2, 2, 0.05f});
  (void)plate;
  Object* ball = Ball(e, "Bullet", {0, 0, 0}, 0.025f, 0.05f);
  auto* rb = ball->GetComponent<Rigidbody>();
  rb->useGravity = false;
  auto* log = ball->AddComponent<ContactLog>();
  Steps(e, 1);
  // Switched on after the body is in the world: it acts from the next step.
  rb->collisionDetectionMode = CollisionDetectionMode::Continuous;
  rb->SetVelocity({0, 0, 400});
  Steps(e, 4);
  EXPECT_EQ(log->Count("CollisionEnter:Plate"), 1);
}

}  // namespace
