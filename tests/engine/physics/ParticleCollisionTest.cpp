// Particles of a colliding particle system swept against the world: who hears the hit, which
// colliders count, and what happens to the particles.
#include <gtest/gtest.h>

#include <algorithm>

#include "PhysicsTestKit.h"
#include "engine/render/ParticleSystem.h"

namespace {

using namespace physics_test;

/// Writes down each particle contact as the other object's name.
class ParticleLog : public Component {
  ENGINE_COMPONENT(ParticleLog)
 public:
  std::vector<std::string> others;
  bool destroyOnHit = false;
  void OnParticleCollision(Object& other) override {
    others.push_back(other.Name());
    if (destroyOnHit) GetEngine().Destroy(&GetObject());
  }
};

class ParticleCollisions : public ::testing::Test {
 protected:
  Engine e;
  PhysicsWorld& world = e.Service<PhysicsWorld>();

  /// A straight jet along +z from z = -5, 10 units a second, 50 a second, toward a unit box at
  /// the origin (front face at z = -0.5).
  ParticleSystem* Jet() {
    Object* o = e.CreateObject("Jet");
    o->GetTransform().SetPosition({0, 0, -5});
    auto* ps = o->AddComponent<ParticleSystem>();
    ps->shapeAngle = 0;
    ps->shapeRadius = 0;
    ps->startSpeed = 10;
    ps->rateOverTime = 50;
    ps->startLifetime = 3;
    ps->simulationSpace = ParticleSimulationSpace::World;
    ps->collision = true;
    return ps;
  }
  static float FarthestZ(const ParticleSystem& ps) {
    float z = -1e9f;
    for (const Particle& p : ps.Particles()) z = std::max(z, ps.WorldPosition(p).z);
    return z;
  }
};

TEST_F(ParticleCollisions, JetAtBoxReportsToBothSidesAndStopsThere) {
  ParticleSystem* jet = Jet();
  auto* jetLog = jet->GetObject().AddComponent<ParticleLog>();
  Object* box = StaticBox(e, "Box", {0, 0, 0}, {1, 1, 1});
  auto* boxLog = box->AddComponent<ParticleLog>();

  Steps(e, 60);
  ASSERT_FALSE(boxLog->others.empty());
  EXPECT_EQ(boxLog->others.front(), "Jet");
  EXPECT_EQ(jetLog->others.size(), boxLog->others.size());
  EXPECT_EQ(jetLog->others.front(), "Box");
  // Particles die at the face: none gets further than one frame's flight past it.
  EXPECT_LT(FarthestZ(*jet), -0.5f + 10 * 0.02f + 1e-3f);
  // Those alive are the ones still on their way (about 0.45 s of the stream), not 1.2 s of it.
  EXPECT_LT(jet->ParticleCount(), 30);
}

TEST_F(ParticleCollisions, OnlyTheCollidersTheSystemIsSetToHit) {
  constexpr int kLayerProps = 8;
  struct Case {
    const char* name;
    bool collision;
    int boxLayer;
    int mask;  // 0: the default
    bool trigger;
    bool withTriggers;
    bool hits;
  };
  const Case cases[] = {
      {"default", true, kLayerDefault, 0, false, false, true},
      {"collision off", false, kLayerDefault, 0, false, false, false},
      {"box on Ignore Raycast", true, kLayerIgnoreRaycast, 0, false, false, false},
      {"mask leaves out the box's layer", true, kLayerProps, ~(1 << kLayerProps), false, false, false},
      {"mask of the box's layer only", true, kLayerProps, 1 << kLayerProps, false, false, true},
      {"trigger box", true, kLayerDefault, 0, true, false, false},
      {"trigger box, triggers on", true, kLayerDefault, 0, true, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Engine local;
    local.Service<PhysicsWorld>();
    Object* o = local.CreateObject("Jet");
    o->GetTransform().SetPosition({0, 0, -5});
    auto* ps = o->AddComponent<ParticleSystem>();
    ps->shapeAngle = 0;
    ps->shapeRadius = 0;
    ps->startSpeed = 10;
    ps->rateOverTime = 50;
    ps->startLifetime = 3;
    ps->simulationSpace = ParticleSimulationSpace::World;
    ps->collision = c.collision;
    if (c.mask) ps->collidesWith = c.mask;
    ps->collidesWithTriggers = c.withTriggers;
    Object* box = StaticBox(local, "Box", {0, 0, 0}, {1, 1, 1}, c.boxLayer);
    box->GetComponent<BoxCollider>()->isTrigger = c.trigger;
    auto* log = box->AddComponent<ParticleLog>();

    local.StepFrames(60, 0.02f);
    EXPECT_EQ(!log->others.empty(), c.hits);
    // A particle that is not stopped flies through the box.
    EXPECT_EQ(FarthestZ(*ps) > 1.0f, !c.hits);
  }
}

TEST_F(ParticleCollisions, ManyParticlesHittingInOneStepMakeOneContactAndAllDie) {
  ParticleSystem* jet = Jet();
  jet->rateOverTime = 0;
  jet->GetObject().GetTransform().SetPosition({0, 0, -1});
  Object* box = StaticBox(e, "Box", {0, 0, 0}, {1, 1, 1});
  auto* boxLog = box->AddComponent<ParticleLog>();
  Steps(e, 1);
  jet->Emit(20);
  ASSERT_EQ(jet->ParticleCount(), 20);

  Steps(e, 4);  // 0.5 units to the face: every particle crosses it in the same step
  EXPECT_EQ(boxLog->others.size(), 1u);
  EXPECT_EQ(jet->ParticleCount(), 0);
}

TEST_F(ParticleCollisions, ColliderOnAChildOfABodyTellsBothObjects) {
  Jet();
  Object* body = e.CreateObject("Body");
  auto* rb = body->AddComponent<Rigidbody>();
  rb->isKinematic = true;
  auto* bodyLog = body->AddComponent<ParticleLog>();
  Object* part = e.CreateObject("Part", &body->GetTransform());
  part->AddComponent<BoxCollider>()->size = {1, 1, 1};
  auto* partLog = part->AddComponent<ParticleLog>();

  Steps(e, 60);
  ASSERT_FALSE(partLog->others.empty());
  EXPECT_EQ(partLog->others, bodyLog->others);
}

TEST_F(ParticleCollisions, DestroyedSidesAreLeftAloneAndParticlesFlyOn) {
  ParticleSystem* jet = Jet();
  auto* jetLog = jet->GetObject().AddComponent<ParticleLog>();
  Object* box = StaticBox(e, "Box", {0, 0, 0}, {1, 1, 1});
  auto* boxLog = box->AddComponent<ParticleLog>();
  boxLog->destroyOnHit = true;  // goes at the end of the frame of its first hit

  Steps(e, 60);
  EXPECT_EQ(jetLog->others.size(), 1u);
  EXPECT_GT(FarthestZ(*jet), 1.0f);  // the stream goes on through where the box was

  // The system itself going away with particles in flight: none of them lands afterwards.
  e.Destroy(&jet->GetObject());
  Steps(e, 1);
  Object* wall = StaticBox(e, "Wall", {0, 0, 5}, {1, 1, 1});
  auto* wallLog = wall->AddComponent<ParticleLog>();
  Steps(e, 60);
  EXPECT_TRUE(wallLog->others.empty());
}

TEST_F(ParticleCollisions, NothingIsSweptWhileTimeStands) {
  ParticleSystem* jet = Jet();
  jet->useUnscaledTime = true;  // the particles fly on while the game is paused
  Object* box = StaticBox(e, "Box", {0, 0, 0}, {1, 1, 1});
  auto* boxLog = box->AddComponent<ParticleLog>();
  e.SetTimeScale(0);
  Steps(e, 60);
  EXPECT_TRUE(boxLog->others.empty());

  // Back in time, the first step sweeps the flights made meanwhile.
  e.SetTimeScale(1);
  Steps(e, 1);
  EXPECT_EQ(boxLog->others.size(), 1u);
  EXPECT_LT(FarthestZ(*jet), -0.5f + 10 * 0.02f + 1e-3f);
}

}  // namespace
