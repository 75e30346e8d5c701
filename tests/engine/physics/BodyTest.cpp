// Bodies: kinematic and gravity switches, freezes, sleeping, following transforms, compounds.
#include <gtest/gtest.h>

#include "PhysicsTestKit.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/MeshCollider.h"

namespace {

using namespace physics_test;

class PhysicsBodies : public ::testing::Test {
 protected:
  Engine e;
  PhysicsWorld& world = e.Service<PhysicsWorld>();
};

TEST_F(PhysicsBodies, KinematicAndGravitySwitches) {
  Rigidbody* kin = Ball(e, "Kinematic", {0, 10, 0})->GetComponent<Rigidbody>();
  kin->isKinematic = true;
  Rigidbody* floating = Ball(e, "Floating", {5, 10, 0})->GetComponent<Rigidbody>();
  floating->useGravity = false;
  Rigidbody* falling = Ball(e, "Falling", {10, 10, 0})->GetComponent<Rigidbody>();
  Steps(e, 50);
  EXPECT_EQ(kin->GetTransform().Position(), (Vec3{0, 10, 0}));
  EXPECT_EQ(floating->GetTransform().Position(), (Vec3{5, 10, 0}));
  EXPECT_NEAR(falling->Velocity().y, -9.81f, 0.05f);  // one second of free fall

  kin->isKinematic = false;
  floating->useGravity = true;
  falling->useGravity = false;
  const float fallSpeed = falling->Velocity().y;
  Steps(e, 25);
  EXPECT_NEAR(kin->Velocity().y, -9.81f * 0.5f, 0.05f);
  EXPECT_NEAR(floating->Velocity().y, -9.81f * 0.5f, 0.05f);
  EXPECT_NEAR(falling->Velocity().y, fallSpeed, 1e-4f);  // coasts on without gravity

  // A kinematic body follows its object and a dynamic one moves its object.
  falling->isKinematic = true;
  Steps(e, 1);
  falling->GetTransform().SetPosition({10, 3, 0});
  Steps(e, 1);
  EXPECT_EQ(falling->Position(), (Vec3{10, 3, 0}));
  EXPECT_LT(kin->GetTransform().Position().y, 9);
}

TEST_F(PhysicsBodies, MovingTheObjectTeleportsADynamicBodyKeepingItsVelocity) {
  Rigidbody* rb = Ball(e, "Ball", {0, 0, 0})->GetComponent<Rigidbody>();
  rb->useGravity = false;
  rb->SetVelocity({1, 0, 0});
  Steps(e, 10);
  EXPECT_NEAR(rb->GetTransform().Position().x, 0.2f, 1e-4f);
  rb->GetTransform().SetPosition({0, 5, 0});
  Steps(e, 1);
  EXPECT_NEAR(rb->GetTransform().Position().x, 0.02f, 1e-4f);
  EXPECT_NEAR(rb->GetTransform().Position().y, 5, 1e-4f);
  EXPECT_NEAR(rb->Velocity().x, 1, 1e-4f);
}

TEST_F(PhysicsBodies, MovePositionSweepsAKinematicBodyThatPushesWhatItMeets) {
  Object* paddle = StaticBox(e, "Paddle", {-1.2f, 0, 0}, {0.4f, 2, 2});
  auto* paddleBody = paddle->AddComponent<Rigidbody>();
  paddleBody->isKinematic = true;
  Rigidbody* ball = Ball(e, "Ball", {0, 0, 0})->GetComponent<Rigidbody>();
  ball->useGravity = false;
  Steps(e, 1);
  for (int i = 0; i < 20; ++i) {
    paddleBody->MovePosition(paddleBody->Position() + Vec3{0.06f, 0, 0});  // 3 m/s
    Steps(e, 1);
  }
  EXPECT_NEAR(paddle->GetTransform().Position().x, -1.2f + 20 * 0.06f, 1e-4f);  // the object follows
  EXPECT_GT(ball->Velocity().x, 2.0f);
  EXPECT_GT(ball->GetTransform().Position().x, paddle->GetTransform().Position().x + 0.6f);

  // Under a moving object, a kinematic body goes along.
  Object* carrier = e.CreateObject("Carrier");
  paddle->GetTransform().SetParent(&carrier->GetTransform());
  carrier->GetTransform().SetPosition({0, 10, 0});
  Steps(e, 1);
  EXPECT_NEAR(paddleBody->Position().y, 10, 1e-4f);
}

TEST_F(PhysicsBodies, FreezeRotationKeepsAStruckBodyUpright) {
  for (bool frozen : {false, true}) {
    SCOPED_TRACE(frozen);
    Object* o = e.CreateObject("Hips");
    o->AddComponent<CapsuleCollider>();
    auto* rb = o->AddComponent<Rigidbody>();
    rb->useGravity = false;
    if (frozen) rb->constraints = RigidbodyConstraints::FreezeRotation;
    Steps(e, 1);
    rb->AddForceAtPosition({0, 0, 100}, {0, 1, 0}, ForceMode::Impulse);
    Steps(e, 10);
    const float turned = Quat::Angle(o->GetTransform().Rotation(), Quat::Identity());
    if (frozen) {
      EXPECT_EQ(turned, 0.0f);
      EXPECT_EQ(rb->AngularVelocity(), Vec3{});
    } else {
      EXPECT_GT(turned, 5.0f);
    }
    EXPECT_NEAR(rb->Velocity().z, 100, 1e-2f);  // the push itself goes through either way
    // Unfreezing lets it turn again, at once.
    rb->constraints = RigidbodyConstraints::None;
    rb->SetAngularVelocity({});
    rb->AddTorque({0, 0, 1}, ForceMode::VelocityChange);
    EXPECT_NEAR(rb->AngularVelocity().z, 1, 1e-4f);
    e.Destroy(o);
    Steps(e, 1);
  }
}

TEST_F(PhysicsBodies, SleepingBodiesStayPutUntilWokenOrTouched) {
  Ground(e);
  Rigidbody* rb = Ball(e, "Ball", {0, 0.5f, 0})->GetComponent<Rigidbody>();
  Steps(e, 200);
  EXPECT_TRUE(rb->IsSleeping());  // at rest for long enough
  rb->WakeUp();
  EXPECT_FALSE(rb->IsSleeping());
  rb->Sleep();
  EXPECT_TRUE(rb->IsSleeping());
  rb->AddForce({0, 100, 0}, ForceMode::Impulse);
  EXPECT_FALSE(rb->IsSleeping());
  Steps(e, 5);
  EXPECT_GT(rb->GetTransform().Position().y, 1);
}

TEST_F(PhysicsBodies, ChildCollidersMakeOneCompoundBody) {
  Object* body = e.CreateObject("Dumbbell");
  auto* rb = body->AddComponent<Rigidbody>();
  rb->useGravity = false;
  for (float x : {-1.0f, 1.0f}) {
    Object* end = e.CreateObject("End", &body->GetTransform());
    end->GetTransform().SetLocalPosition({x, 0, 0});
    end->AddComponent<SphereCollider>()->radius = 0.25f;
  }
  // A third, smaller weight off to one side moves the centre of mass toward it.
  Object* extra = e.CreateObject("Extra", &body->GetTransform());
  extra->GetTransform().SetLocalPosition({1, 0, 0});
  extra->AddComponent<SphereCollider>()->radius = 0.25f;
  Steps(e, 1);
  EXPECT_NEAR(rb->CenterOfMass().x, 1.0f / 3, 1e-3f);
  EXPECT_EQ(world.BodyCount(), 1);
  // Spun about the centre of mass, the object's origin circles it.
  rb->SetAngularVelocity({0, 1, 0});
  Steps(e, 10);
  EXPECT_NEAR(rb->WorldCenterOfMass().x, 1.0f / 3, 1e-3f);
  EXPECT_NEAR(Vec3::Distance(body->GetTransform().Position(), rb->WorldCenterOfMass()), 1.0f / 3, 1e-3f);

  // Removing a part at run time moves the centre back.
  e.Destroy(extra);
  Steps(e, 2);  // gone at the end of the first frame, rebuilt in the next step
  EXPECT_NEAR(rb->CenterOfMass().x, 0, 1e-3f);
}

TEST_F(PhysicsBodies, ABodyAddedUnderStaticCollidersTakesThemOver) {
  Ground(e);
  Object* piece = e.CreateObject("Piece");
  piece->GetTransform().SetPosition({0, 3, 0});
  piece->AddComponent<MeshCollider>()->primitive = MeshCollider::Primitive::Cube;
  Steps(e, 10);
  EXPECT_EQ(piece->GetTransform().Position().y, 3);  // static so far
  piece->AddComponent<Rigidbody>();
  Steps(e, 100);
  EXPECT_NEAR(piece->GetTransform().Position().y, 0.5f, 0.05f);  // fell and landed on a face
  // Removing the body makes the collider static again, where it lies.
  e.Destroy(piece->GetComponent<Rigidbody>());
  Steps(e, 1);
  EXPECT_EQ(world.BodyCount(), 0);
  auto hit = world.Raycast(Ray({0, 5, 0}, Vec3::Down()));
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->object, piece);
  EXPECT_NEAR(hit->point.y, 1, 0.05f);
}

TEST_F(PhysicsBodies, TheObjectScaleScalesItsColliders) {
  Object* o = StaticBox(e, "Box", {0, 0, 0}, {1, 1, 1});
  o->GetTransform().SetLocalScale({2, 4, 2});
  auto hit = world.Raycast(Ray({0, 10, 0}, Vec3::Down()));
  ASSERT_TRUE(hit);
  EXPECT_NEAR(hit->point.y, 2, 1e-3f);
  o->GetTransform().SetLocalScale({1, 1, 1});
  EXPECT_NEAR(world.Raycast(Ray({0, 10, 0}, Vec3::Down()))->point.y, 0.5f, 1e-3f);
}

TEST_F(PhysicsBodies, BadShapesAreLoggedAndLeftOut) {
  e.Log().SetCapture(true);
  Object* o = e.CreateObject("Broken");
  auto* mesh = o->AddComponent<MeshCollider>();
  mesh->points = {{0, 0, 0}, {1, 0, 0}};
  Steps(e, 2);
  EXPECT_TRUE(e.Log().Contains("at least 4 points", LogLevel::Error));
  EXPECT_FALSE(world.CheckSphere({0, 0, 0}, 1, kAllLayers));
  // Mended, it joins the world.
  mesh->points = MeshCollider::PrimitivePoints(MeshCollider::Primitive::Cube);
  EXPECT_TRUE(world.CheckSphere({0, 0, 0}, 1, kAllLayers));
}

}  // namespace
