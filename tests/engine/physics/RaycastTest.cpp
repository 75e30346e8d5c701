// Ray, sphere-sweep and overlap queries: layer masks, triggers, compounds, moved objects.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "PhysicsTestKit.h"
#include "engine/render/Camera.h"

namespace {

using namespace physics_test;

// A layer index, not a mask: queries take it as 1 << 8.
constexpr int kEnemyLayer = 8;

// Three boxes along +z: Near on "Ignore Raycast", Mid on layer 8, Far on Default.
class PhysicsRaycast : public ::testing::Test {
 protected:
  // The boxes are 1 deep, so their front faces are at z = 4.5, 9.5 and 14.5, the distances the
  // tests expect from the origin. They have no Rigidbody, which is why hits on them report none.
  void SetUp() override {
    StaticBox(e, "Near", {0, 0, 5}, {1, 1, 1}, kLayerIgnoreRaycast);
    StaticBox(e, "Mid", {0, 0, 10}, {1, 1, 1}, kEnemyLayer);
    StaticBox(e, "Far", {0, 0, 15}, {1, 1, 1}, kLayerDefault);
  }
  // Turns a miss into a name as well, so hits and misses can be compared in the same way.
  static std::string Name(const std::optional<RaycastHit>& h) { return h ? h->object->Name() : "none"; }

  Engine e;
  PhysicsWorld& world = e.Service<PhysicsWorld>();
};

TEST_F(PhysicsRaycast, LayerMaskChoosesTheFirstHit) {
  struct Case {
    int mask;
    float maxDistance;
    const char* hit;
    float distance;
  };
  // The default mask passes over Near, though it is the closest. Layer 9 has no box on it. The
  // last two rows bracket Far's face at 14.5: a reach of 12 falls short, 14.6 just gets there.
  const Case cases[] = {
      {kDefaultRaycastLayers, kInfiniteDistance, "Mid", 9.5f},
      {kAllLayers, kInfiniteDistance, "Near", 4.5f},
      {1 << kLayerDefault, kInfiniteDistance, "Far", 14.5f},
      {1 << kLayerIgnoreRaycast, kInfiniteDistance, "Near", 4.5f},
      {1 << 9, kInfiniteDistance, "none", 0},
      {1 << kLayerDefault, 12, "none", 0},
      {1 << kLayerDefault, 14.6f, "Far", 14.5f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "mask " << c.mask << " max " << c.maxDistance);
    // The ray starts at the origin and runs along +z, so a hit's distance and its z are the same
    // number.
    auto hit = world.Raycast(Ray({0, 0, 0}, {0, 0, 1}), c.maxDistance, c.mask);
    ASSERT_EQ(Name(hit), c.hit);
    if (!hit) continue;
    EXPECT_NEAR(hit->distance, c.distance, 1e-3f);
    EXPECT_NEAR(hit->point.z, c.distance, 1e-3f);
    EXPECT_NEAR(hit->normal.z, -1, 1e-3f);
    EXPECT_EQ(hit->rigidbody, nullptr);
    EXPECT_EQ(hit->collider, hit->object->GetComponent<Collider>());
  }
}

TEST_F(PhysicsRaycast, TriggersAreHitOnlyWhenAskedTo) {
  // The zone stands in front of the other boxes and on the default layer, so it is the first hit
  // whenever triggers count. When they don't, the default mask skips Near and the answer is Mid.
  StaticBox(e, "Zone", {0, 0, 2}, {1, 1, 1})->GetComponent<Collider>()->isTrigger = true;
  const Ray ray({0, 0, 0}, {0, 0, 1});
  EXPECT_EQ(Name(world.Raycast(ray)), "Zone");  // the world's default says yes
  EXPECT_EQ(Name(world.Raycast(ray, kInfiniteDistance, kDefaultRaycastLayers, QueryTriggerInteraction::Ignore)), "Mid");
  world.queriesHitTriggers = false;
  EXPECT_EQ(Name(world.Raycast(ray)), "Mid");
  // The argument of a single query wins over the world's setting, which is off at this point.
  EXPECT_EQ(Name(world.Raycast(ray, kInfiniteDistance, kDefaultRaycastLayers, QueryTriggerInteraction::Collide)), "Zone");
}

TEST_F(PhysicsRaycast, RaycastAllListsNearestFirst) {
  auto hits = world.RaycastAll(Ray({0, 0, 0}, {0, 0, 1}), kInfiniteDistance, kAllLayers);
  ASSERT_EQ(hits.size(), 3u);
  EXPECT_EQ(hits[0].object->Name(), "Near");
  EXPECT_EQ(hits[1].object->Name(), "Mid");
  EXPECT_EQ(hits[2].object->Name(), "Far");
}

TEST_F(PhysicsRaycast, ARayStartingInsideAColliderDoesNotHitIt) {
  // The ray starts at the centre of Mid with Near behind it, so Far is the only box left to hit.
  auto hit = world.Raycast(Ray({0, 0, 10}, {0, 0, 1}), kInfiniteDistance, kAllLayers);
  EXPECT_EQ(Name(hit), "Far");
  // Downward from inside a body part, as the knock-down ground test does.
  Ground(e);
  Object* part = Ball(e, "Hips", {0, 1, 0}, 0.3f);
  part->GetComponent<Rigidbody>()->isKinematic = true;
  hit = world.Raycast(Ray({0, 1, 0}, Vec3::Down()));
  ASSERT_EQ(Name(hit), "Ground");
  EXPECT_NEAR(hit->distance, 1, 1e-3f);
}

TEST_F(PhysicsRaycast, QueriesSeeObjectsMovedSinceTheLastStep) {
  // No step is run in this test: the queries themselves have to pick up the new position, layer
  // and active state.
  e.FindObject("Far")->GetTransform().SetPosition({0, 0, 3});
  EXPECT_EQ(Name(world.Raycast(Ray({0, 0, 0}, {0, 0, 1}))), "Far");
  e.FindObject("Mid")->SetLayer(kLayerIgnoreRaycast);
  e.FindObject("Far")->SetActive(false);
  EXPECT_EQ(Name(world.Raycast(Ray({0, 0, 0}, {0, 0, 1}))), "none");
}

TEST_F(PhysicsRaycast, EachColliderOfACompoundBodyIsFilteredByItsOwnLayer) {
  Object* body = e.CreateObject("Robot");
  body->GetTransform().SetPosition({0, 0, -5});
  body->AddComponent<Rigidbody>()->isKinematic = true;
  Object* shield = e.CreateObject("Shield", &body->GetTransform());
  shield->GetTransform().SetLocalPosition({0, 0, 1});
  // The shield is nearer to the ray's start than the torso but on a layer the default mask leaves
  // out. The ray must go on to the torso, although both belong to the same body.
  shield->SetLayer(kLayerIgnoreRaycast);
  shield->AddComponent<BoxCollider>()->size = {1, 1, 0.2f};
  Object* torso = e.CreateObject("Torso", &body->GetTransform());
  torso->GetTransform().SetLocalPosition({0, 0, 2});
  torso->AddComponent<SphereCollider>()->radius = 0.5f;

  auto hit = world.Raycast(Ray({0, 0, -10}, {0, 0, 1}));
  ASSERT_EQ(Name(hit), "Torso");
  // The torso's centre is at z = -5 + 2 = -3 and its near side at -3.5, which is 6.5 from the
  // start at -10.
  EXPECT_NEAR(hit->distance, 6.5f, 1e-3f);
  // The collider sits on a child, yet the hit names the Rigidbody of the parent.
  EXPECT_EQ(hit->rigidbody, body->GetComponent<Rigidbody>());
  EXPECT_EQ(hit->collider->AttachedRigidbody(), body->GetComponent<Rigidbody>());
  EXPECT_EQ(Name(world.Raycast(Ray({0, 0, -10}, {0, 0, 1}), kInfiniteDistance, kAllLayers)), "Shield");
}

TEST_F(PhysicsRaycast, ARayThroughTheMiddleOfTheScreenGoesAlongTheCamera) {
  Object* cam = e.CreateObject("Camera");
  cam->GetTransform().SetPosition({0, 0, -10});
  auto* camera = cam->AddComponent<Camera>();
  // Screen points are in pixels with y growing upward; the middle at (270, 480) goes with a screen
  // of 540 by 960.
  const Ray ray = camera->ScreenPointToRay(Vec2{270, 480});
  auto hit = world.Raycast(ray);
  ASSERT_EQ(Name(hit), "Mid");
  EXPECT_NEAR(hit->point.z, 9.5f, 1e-3f);
  // A point at the top of the screen looks above everything.
  EXPECT_EQ(Name(world.Raycast(camera->ScreenPointToRay(Vec2{270, 960}))), "none");
}

TEST_F(PhysicsRaycast, SphereCastFindsWhatARayWouldMiss) {
  // The ray passes 0.4 above the tops of the boxes, which are at y = 0.5: a thin ray misses, a
  // sphere of radius 0.5 does not.
  const Ray ray({0, 0.9f, 0}, {0, 0, 1});
  EXPECT_EQ(Name(world.Raycast(ray, kInfiniteDistance, kAllLayers)), "none");
  auto hit = world.SphereCast(ray, 0.5f, kInfiniteDistance, kAllLayers);
  ASSERT_EQ(Name(hit), "Near");
  EXPECT_NEAR(hit->point.y, 0.5f, 0.05f);
  // The distance is how far the sphere's centre travels. It meets the front top edge of Near when
  // it is still sqrt(0.5² - 0.4²) = 0.3 short of the face, so at 4.5 - 0.3 = 4.2.
  EXPECT_GT(hit->distance, 4.0f);
  EXPECT_LT(hit->distance, 4.6f);
}

TEST_F(PhysicsRaycast, OverlapSphereAndCheckSphereHonourTheMask) {
  // The sphere reaches from z = 5.3 to 9.7, which is 0.2 into Near and 0.2 into Mid. Near is found
  // without a mask being given, so the default here is wider than that of a raycast.
  auto all = world.OverlapSphere({0, 0, 7.5f}, 2.2f);
  ASSERT_EQ(all.size(), 2u);
  EXPECT_EQ(all[0]->GetObject().Name(), "Near");
  EXPECT_EQ(all[1]->GetObject().Name(), "Mid");
  auto enemies = world.OverlapSphere({0, 0, 7.5f}, 2.2f, 1 << kEnemyLayer);
  ASSERT_EQ(enemies.size(), 1u);
  EXPECT_EQ(enemies[0]->GetObject().Name(), "Mid");
  // Mid ends at z = 10.5. This sphere begins at 10.4 and touches it; the next begins at 10.6 and
  // does not.
  EXPECT_TRUE(world.CheckSphere({0, 0, 10.9f}, 0.5f));
  EXPECT_FALSE(world.CheckSphere({0, 0, 11.1f}, 0.5f, 1 << kEnemyLayer));
  EXPECT_FALSE(world.CheckSphere({0, 0, 5}, 1, kDefaultRaycastLayers));  // only Near, which is masked out
}

}  // namespace
