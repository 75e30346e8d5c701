// Force modes and the explosion force: size, direction and fall-off.
#include <gtest/gtest.h>

#include <cmath>

#include "PhysicsTestKit.h"

namespace {

using namespace physics_test;

class PhysicsForces : public ::testing::Test {
 protected:
  Rigidbody* FreeBall(Vec3 at, float mass = 1, float radius = 0.5f) {
    Object* o = Ball(e, "Ball", at, radius, mass);
    auto* rb = o->GetComponent<Rigidbody>();
    rb->useGravity = false;
    rb->angularDrag = 0;
    return rb;
  }
  Engine e;
  PhysicsWorld& world = e.Service<PhysicsWorld>();
};

TEST_F(PhysicsForces, EachModeGivesItsVelocityChangeOverOneStep) {
  struct Case {
    ForceMode mode;
    float expected;  // m/s after one 0.02 s step of 10 N (or its like) on 2 kg
  };
  const Case cases[] = {
      {ForceMode::Force, 10.0f / 2 * 0.02f},
      {ForceMode::Acceleration, 10.0f * 0.02f},
      {ForceMode::Impulse, 10.0f / 2},
      {ForceMode::VelocityChange, 10.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.mode));
    Rigidbody* rb = FreeBall({0, 0, 0}, 2);
    Steps(e, 1);  // built
    rb->AddForce({10, 0, 0}, c.mode);
    Steps(e, 1);
    EXPECT_NEAR(rb->Velocity().x, c.expected, 1e-4f);
    Steps(e, 1);  // continuous forces last one step only
    EXPECT_NEAR(rb->Velocity().x, c.expected, 1e-4f);
    e.Destroy(&rb->GetObject());
    Steps(e, 1);
  }
}

TEST_F(PhysicsForces, AForceRightAfterTheBodyIsAddedCounts) {
  Object* piece = e.CreateObject("Piece");
  piece->AddComponent<BoxCollider>();
  auto* rb = piece->AddComponent<Rigidbody>();
  rb->useGravity = false;
  rb->AddForce({0, 500, 0});
  Steps(e, 1);
  EXPECT_NEAR(rb->Velocity().y, 500 * 0.02f, 1e-3f);
}

/// Breaks on its first contact: shows its pieces and blasts them, as a prop does.
class BreakOnContact : public Component {
  ENGINE_COMPONENT(BreakOnContact)
 public:
  Object* pieces = nullptr;
  void OnCollisionEnter(const Collision&) override {
    if (!pieces || pieces->ActiveSelf()) return;
    pieces->SetActive(true);
    for (Rigidbody* rb : pieces->GetComponentsInChildren<Rigidbody>()) {
      rb->isKinematic = false;
      rb->useGravity = true;
      rb->AddExplosionForce(10, GetTransform().Position() + Vec3{0, -2, 0}, 5, 0, ForceMode::Impulse);
    }
  }
};

TEST_F(PhysicsForces, AnExplosionRightAfterTheBodyIsSwitchedOnFindsItWhereItIs) {
  // Far from the origin, so that a blast measured from a body not yet built (still at the
  // origin) would miss it; its pieces are switched on and blasted in a contact report.
  Object* prop = StaticBox(e, "Prop", {40, 0.5f, 40}, {1, 1, 1});
  auto* breaker = prop->AddComponent<BreakOnContact>();
  Object* holder = e.CreateObject("Pieces");
  holder->GetTransform().SetParent(&prop->GetTransform());
  holder->GetTransform().SetLocalPosition({0, 0, 0});
  std::vector<Rigidbody*> bodies;
  for (int i = 0; i < 4; ++i) {
    Object* piece = e.CreateObject("Piece" + std::to_string(i));
    piece->GetTransform().SetParent(&holder->GetTransform());
    piece->GetTransform().SetLocalPosition({(i % 2) * 0.5f - 0.25f, 0.2f, (i / 2) * 0.5f - 0.25f});
    piece->GetTransform().SetLocalScale({0.3f, 0.3f, 0.3f});
    piece->AddComponent<BoxCollider>();
    auto* rb = piece->AddComponent<Rigidbody>();
    rb->isKinematic = true;
    rb->useGravity = false;
    bodies.push_back(rb);
  }
  holder->SetActive(false);
  breaker->pieces = holder;
  Object* ball = Ball(e, "Ball", {40, 3, 40}, 0.2f);
  Steps(e, 1);
  ball->GetComponent<Rigidbody>()->SetVelocity({0, -10, 0});
  Steps(e, 20);
  ASSERT_TRUE(holder->ActiveSelf());
  // Thrown up (less what gravity took since), and out from under the blast's centre.
  for (Rigidbody* rb : bodies) EXPECT_GT(rb->Velocity().y, 1.0f) << rb->GetObject().Name();
}

TEST_F(PhysicsForces, ExplosionPushesAwayAndFallsLinearlyToZeroAtTheRadius) {
  // Ball surface points toward the blast at d - 0.5; the force is 10 × (1 - (d - 0.5) / 5).
  struct Case {
    float d;
    float expected;
  };
  const Case cases[] = {{1.0f, 9.0f}, {2.5f, 6.0f}, {4.0f, 3.0f}, {5.4f, 0.2f}, {5.6f, 0.0f}, {9.0f, 0.0f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.d);
    Rigidbody* rb = FreeBall({c.d, 0, 0});
    Steps(e, 1);
    rb->AddExplosionForce(10, {0, 0, 0}, 5, 0, ForceMode::Impulse);
    const Vec3 v = rb->Velocity();
    EXPECT_NEAR(v.x, c.expected, 1e-3f);
    EXPECT_NEAR(v.y, 0, 1e-4f);
    EXPECT_NEAR(rb->AngularVelocity().Magnitude(), 0, 1e-4f);  // at the surface, in line with the centre
    e.Destroy(&rb->GetObject());
    Steps(e, 1);
  }
}

TEST_F(PhysicsForces, ExplosionDirectionTiltsUpWithTheUpwardsModifier) {
  struct Case {
    Vec3 at;
    float up;
    Vec3 direction;
  };
  const float s = std::sqrt(0.5f);
  const Case cases[] = {
      {{2.5f, 0, 0}, 0, {1, 0, 0}},
      {{2.5f, 0, 0}, 2, {s, s, 0}},     // surface point (2, 0, 0) seen from (0, -2, 0)
      {{0, 0, -2.5f}, 2, {0, s, -s}},
      {{0, 2.5f, 0}, 1, {0, 1, 0}},     // straight above: still straight up, full strength lost to distance only
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.at.x << "," << c.at.y << "," << c.at.z << " up " << c.up);
    Rigidbody* rb = FreeBall(c.at);
    Steps(e, 1);
    rb->AddExplosionForce(10, {0, 0, 0}, 5, c.up, ForceMode::VelocityChange);
    const Vec3 v = rb->Velocity();
    EXPECT_NEAR(v.Magnitude(), 6.0f, 1e-3f);  // distance 2 of radius 5 leaves 60 %
    const Vec3 dir = v.Normalized();
    EXPECT_NEAR(dir.x, c.direction.x, 1e-3f);
    EXPECT_NEAR(dir.y, c.direction.y, 1e-3f);
    EXPECT_NEAR(dir.z, c.direction.z, 1e-3f);
    e.Destroy(&rb->GetObject());
    Steps(e, 1);
  }
}

TEST_F(PhysicsForces, ExplosionEdgeCases) {
  // Radius 0: full force at any distance.
  Rigidbody* far = FreeBall({50, 0, 0});
  // Blast inside the body: from its centre of mass, at full strength for distance 0.
  Rigidbody* inside = FreeBall({0, 10, 0}, 1, 1.0f);
  Rigidbody* kinematic = FreeBall({1, 0, 0});
  kinematic->isKinematic = true;
  Steps(e, 1);
  far->AddExplosionForce(10, {0, 0, 0}, 0, 0, ForceMode::VelocityChange);
  EXPECT_NEAR(far->Velocity().x, 10, 1e-3f);
  inside->AddExplosionForce(10, {0, 9.5f, 0}, 5, 0, ForceMode::VelocityChange);
  EXPECT_NEAR(inside->Velocity().y, 10 * (1 - 0.5f / 5), 1e-3f);
  kinematic->AddExplosionForce(10, {0, 0, 0}, 5, 0, ForceMode::VelocityChange);
  EXPECT_EQ(kinematic->Velocity(), Vec3{});
}

TEST_F(PhysicsForces, ForceOffTheCentreSpinsTheBody) {
  Rigidbody* rb = FreeBall({0, 0, 0});
  Steps(e, 1);
  rb->AddForceAtPosition({0, 0, 1}, {1, 0, 0}, ForceMode::Impulse);
  EXPECT_NEAR(rb->Velocity().z, 1, 1e-4f);
  // r × F = (1,0,0) × (0,0,1) = (0,-1,0); a 1 kg ball of 0.5 m has I = 0.1.
  EXPECT_NEAR(rb->AngularVelocity().y, -1 / 0.1f, 1e-2f);
}

TEST_F(PhysicsForces, DragSlowsAndTheAngularLimitCaps) {
  Rigidbody* rb = FreeBall({0, 0, 0});
  rb->drag = 1;
  rb->SetVelocity({10, 0, 0});
  rb->SetAngularVelocity({0, 100, 0});
  Steps(e, 1);
  EXPECT_NEAR(rb->Velocity().x, 10 / 1.02f, 1e-3f);
  EXPECT_NEAR(rb->AngularVelocity().y, 7, 1e-3f);  // the default limit, 7 rad/s
}

}  // namespace
