// Contact and trigger reports: enter / stay / exit, who hears them, and what they carry.
#include <gtest/gtest.h>

#include "PhysicsTestKit.h"

namespace {

using namespace physics_test;

class PhysicsContacts : public ::testing::Test {
 protected:
  Engine e;
  PhysicsWorld& world = e.Service<PhysicsWorld>();
};

TEST_F(PhysicsContacts, BallLandingReportsEnterStayThenExitToBothSides) {
  Object* ground = Ground(e);
  auto* groundLog = ground->AddComponent<ContactLog>();
  Object* ball = Ball(e, "Ball", {0, 1.0f, 0});
  auto* ballLog = ball->AddComponent<ContactLog>();

  Steps(e, 60);  // falls 0.5 m and settles
  ASSERT_EQ(ballLog->Count("CollisionEnter:Ground"), 1);
  EXPECT_EQ(groundLog->Count("CollisionEnter:Ball"), 1);
  EXPECT_GT(ballLog->Count("CollisionStay:Ground"), 10);
  EXPECT_EQ(ballLog->Count("CollisionExit:Ground"), 0);

  const Collision& hit = ballLog->enters.front();
  EXPECT_EQ(hit.object, ground);
  EXPECT_EQ(hit.rigidbody, nullptr);  // the ground is static
  EXPECT_EQ(hit.thisCollider, ball->GetComponent<Collider>());
  ASSERT_GT(hit.ContactCount(), 0);
  EXPECT_GT(hit.contacts[0].normal.y, 0.99f);  // from the ground toward the ball
  EXPECT_NEAR(hit.relativeVelocity.y, 9.81f * 0.32f, 0.25f);  // seen from the ball, the ground came up
  EXPECT_GT(hit.impulse.y, 0.0f);
  const Collision& seen = groundLog->enters.front();
  EXPECT_EQ(seen.rigidbody, ball->GetComponent<Rigidbody>());
  EXPECT_LT(seen.contacts[0].normal.y, -0.99f);

  // Lifted away: one exit each, and nothing after.
  ball->GetComponent<Rigidbody>()->useGravity = false;
  ball->GetTransform().SetPosition({0, 3, 0});
  Steps(e, 3);
  EXPECT_EQ(ballLog->Count("CollisionExit:Ground"), 1);
  EXPECT_EQ(groundLog->Count("CollisionExit:Ball"), 1);
  const size_t lines = ballLog->lines.size();
  Steps(e, 5);
  EXPECT_EQ(ballLog->lines.size(), lines);
}

TEST_F(PhysicsContacts, TriggerReportsToChildColliderAndItsBodyObject) {
  Object* zone = StaticBox(e, "Zone", {0, 0, 0}, {2, 2, 2});
  zone->GetComponent<BoxCollider>()->isTrigger = true;
  auto* zoneLog = zone->AddComponent<ContactLog>();

  // A body whose only collider sits on a child object.
  Object* body = e.CreateObject("Body");
  body->GetTransform().SetPosition({-4, 0, 0});
  auto* rb = body->AddComponent<Rigidbody>();
  rb->useGravity = false;
  auto* bodyLog = body->AddComponent<ContactLog>();
  Object* part = e.CreateObject("Part", &body->GetTransform());
  part->GetTransform().SetLocalPosition({0.5f, 0, 0});
  part->AddComponent<SphereCollider>()->radius = 0.25f;
  auto* partLog = part->AddComponent<ContactLog>();

  rb->SetVelocity({5, 0, 0});  // 0.1 m a step: in at about step 22, out at about step 42
  Steps(e, 30);
  EXPECT_EQ(zoneLog->Count("TriggerEnter:Part"), 1);
  EXPECT_EQ(partLog->Count("TriggerEnter:Zone"), 1);
  EXPECT_EQ(bodyLog->Count("TriggerEnter:Zone"), 1);
  EXPECT_GT(partLog->Count("TriggerStay:Zone"), 0);
  EXPECT_EQ(partLog->Count("CollisionEnter:Zone"), 0);  // triggers never collide
  EXPECT_NEAR(body->GetTransform().Position().x, -1, 0.05f);  // and do not block

  Steps(e, 30);
  EXPECT_EQ(zoneLog->Changes(), (std::vector<std::string>{"TriggerEnter:Part", "TriggerExit:Part"}));
  EXPECT_EQ(bodyLog->Changes(), (std::vector<std::string>{"TriggerEnter:Zone", "TriggerExit:Zone"}));
}

TEST_F(PhysicsContacts, SwitchingAColliderOffEndsItsContactsAndOnAgainStartsThem) {
  Object* zone = StaticBox(e, "Zone", {0, 0, 0}, {2, 2, 2});
  auto* trigger = zone->GetComponent<BoxCollider>();
  trigger->isTrigger = true;
  auto* zoneLog = zone->AddComponent<ContactLog>();
  Object* ball = Ball(e, "Ball", {0, 0, 0}, 0.3f);
  ball->GetComponent<Rigidbody>()->useGravity = false;

  Steps(e, 2);
  trigger->SetEnabled(false);
  Steps(e, 2);
  trigger->SetEnabled(true);
  Steps(e, 2);
  ball->SetActive(false);  // the ball's collider leaves with its object
  Steps(e, 2);
  EXPECT_EQ(zoneLog->Changes(), (std::vector<std::string>{"TriggerEnter:Ball", "TriggerExit:Ball", "TriggerEnter:Ball",
                                                          "TriggerExit:Ball"}));
}

// Destroys whatever it touches, and asks the world questions from inside the callback.
class Crusher : public Component {
  ENGINE_COMPONENT(Crusher)
 public:
  int enters = 0;
  void OnCollisionEnter(const Collision& c) override {
    ++enters;
    GetEngine().Destroy(c.object);
    GetEngine().Service<PhysicsWorld>().Raycast(Vec3{0, 10, 0}, Vec3::Down());
    c.object->GetComponent<Collider>()->SetEnabled(false);
  }
};

TEST_F(PhysicsContacts, CallbacksMayDestroyAndDisableWhatTheyTouch) {
  Object* ground = Ground(e);
  auto* crusher = ground->AddComponent<Crusher>();
  std::vector<Ref<Object>> balls;
  for (int i = 0; i < 5; ++i) balls.emplace_back(Ball(e, "Ball", {static_cast<float>(i) * 1.5f - 3, 0.6f, 0}));
  auto* survivor = Ball(e, "Survivor", {0, 5, 0});
  survivor->GetComponent<Rigidbody>()->useGravity = false;
  Steps(e, 30);
  EXPECT_EQ(crusher->enters, 5);
  for (auto& b : balls) EXPECT_FALSE(b);
  EXPECT_EQ(world.ContactPairCount(), 0);
  EXPECT_EQ(world.BodyCount(), 1);
}

TEST_F(PhysicsContacts, LayersTheMatrixKeepsApartPassThroughEachOther) {
  Object* ground = Ground(e);
  ground->SetLayer(9);
  Object* ball = Ball(e, "Ball", {0, 1, 0});
  ball->SetLayer(8);
  auto* log = ball->AddComponent<ContactLog>();
  world.SetLayerCollision(8, 9, false);
  EXPECT_FALSE(world.GetLayerCollision(9, 8));
  Steps(e, 40);
  EXPECT_TRUE(log->lines.empty());
  EXPECT_LT(ball->GetTransform().Position().y, -1.0f);

  // Allowed again, a body lying inside the ground meets it at once.
  world.SetLayerCollision(8, 9, true);
  ball->GetComponent<Rigidbody>()->SetVelocity({});
  ball->GetTransform().SetPosition({0, 0.45f, 0});
  Steps(e, 2);
  EXPECT_EQ(log->Count("CollisionEnter:Ground"), 1);
}

TEST_F(PhysicsContacts, ReportsGoOutInCreationOrderOfTheColliders) {
  Ground(e);
  auto* first = Ball(e, "First", {-2, 0.5f, 0})->AddComponent<ContactLog>();
  auto* second = Ball(e, "Second", {2, 0.5f, 0})->AddComponent<ContactLog>();
  // Both land in the same step; the ground hears the first ball first.
  auto* groundLog = e.FindObject("Ground")->AddComponent<ContactLog>();
  Steps(e, 5);
  (void)first;
  (void)second;
  ASSERT_GE(groundLog->lines.size(), 2u);
  EXPECT_EQ(groundLog->lines[0], "CollisionEnter:First");
  EXPECT_EQ(groundLog->lines[1], "CollisionEnter:Second");
}

}  // namespace
