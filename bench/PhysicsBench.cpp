// The engine's overhead over a bare Bullet step: 20 standing ten-body ragdolls with their joints,
// pinned to their pose and driven by joint motors, once in a Bullet world built by hand and once
// as engine objects with puppets (transforms kept in step, contacts gathered and dispatched).
#include <benchmark/benchmark.h>

// The bare world needs Bullet's headers on the bench's include path (bench/CMakeLists.txt links
// PkgConfig::BULLET for that); without them only the engine side is built.
#if __has_include(<btBulletDynamicsCommon.h>)
#include <btBulletDynamicsCommon.h>

#include "bench/BareBullet.h"
#define BOLTYARD_BENCH_BARE_BULLET 1
#endif

#include <memory>
#include <vector>

#include "engine/Engine.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RagdollBuilder.h"
#include "engine/physics/RagdollPuppet.h"

namespace {

using engine::RagdollBuilder;
using engine::RagdollPart;
using engine::Vec3;

constexpr int kRagdolls = 20;
constexpr float kStep = 0.02f;
// At 0.02 s a step this is one simulated second, run before timing in both benchmarks so that
// first contacts are not measured.
constexpr int kSettleSteps = 50;

/// Both scenes: the same layout at the same places, on the same ground.
struct Layout {
  const std::vector<RagdollPart>& parts = RagdollBuilder::Humanoid();
  // Rows of five, 2 apart: i = 7 gives column 2, row 1, so (4, 0.02, 2). The 0.02 starts each doll
  // just above the ground, whose top is at y = 0.
  static Vec3 Origin(int i) { return {2.0f * static_cast<float>(i % 5), 0.02f, 2.0f * static_cast<float>(i / 5)}; }
  static constexpr Vec3 kGroundCentre{4, -0.5f, 3};
  static constexpr Vec3 kGroundSize{40, 1, 40};
};

// --- Bare Bullet ----------------------------------------------------------------------------
#ifdef BOLTYARD_BENCH_BARE_BULLET

btVector3 Bt(Vec3 v) { return {v.x, v.y, v.z}; }

// Bullet's world keeps raw pointers and owns nothing, so the vectors here own shapes, bodies and
// joints. Being declared after the world, they are destroyed before it.
struct BareWorld {
  bench::BareBulletWorld bullet;
  btDiscreteDynamicsWorld& world = bullet.world;
  std::vector<std::unique_ptr<btCollisionShape>> shapes;
  std::vector<std::unique_ptr<btRigidBody>> bodies;
  std::vector<std::unique_ptr<btTypedConstraint>> joints;
  // The ground has no entry, so bodies[i] pairs with pins[i - 1].
  std::vector<btVector3> pins;  // each body's pose position (its centre of mass), to pull toward

  BareWorld() {
    Layout layout;
    world.setGravity(btVector3(0, -9.81f, 0));
    // btBoxShape takes half extents, hence the 0.5.
    auto* ground = new btBoxShape(Bt(Layout::kGroundSize * 0.5f));
    shapes.emplace_back(ground);
    btTransform gt(btQuaternion::getIdentity(), Bt(Layout::kGroundCentre));
    // Mass 0 makes the body static.
    auto groundBody = std::make_unique<btRigidBody>(btRigidBody::btRigidBodyConstructionInfo(0, nullptr, ground));
    groundBody->setWorldTransform(gt);
    world.addRigidBody(groundBody.get());
    bodies.push_back(std::move(groundBody));

    for (int r = 0; r < kRagdolls; ++r) {
      // Index of this doll's part 0: with the ground at 0 and ten parts a doll, r = 2 starts at
      // 21.
      const size_t first = bodies.size();
      for (const RagdollPart& p : layout.parts) {
        // Bullet's capsule height leaves out the round caps while the part's height includes them:
        // height 0.5 with radius 0.1 passes 0.3.
        btCollisionShape* s = p.direction == 0   ? static_cast<btCollisionShape*>(new btCapsuleShapeX(p.radius, p.height - 2 * p.radius))
                              : p.direction == 2 ? static_cast<btCollisionShape*>(new btCapsuleShapeZ(p.radius, p.height - 2 * p.radius))
                                                 : static_cast<btCollisionShape*>(new btCapsuleShape(p.radius, p.height - 2 * p.radius));
        shapes.emplace_back(s);
        btVector3 inertia;
        s->calculateLocalInertia(p.mass, inertia);
        btRigidBody::btRigidBodyConstructionInfo info(p.mass, nullptr, s, inertia);
        info.m_friction = 0.6f;
        auto body = std::make_unique<btRigidBody>(info);
        const btVector3 com = Bt(Layout::Origin(r) + p.position + p.center);
        body->setWorldTransform(btTransform(btQuaternion::getIdentity(), com));
        // A body that fell asleep would drop out of the solver and make later steps look cheaper.
        body->setActivationState(DISABLE_DEACTIVATION);
        world.addRigidBody(body.get());
        pins.push_back(com);
        bodies.push_back(std::move(body));
      }
      // Joints wait for a second pass so that both bodies exist whatever order the parts come in;
      // a negative parent marks a root without a joint.
      for (size_t i = 0; i < layout.parts.size(); ++i) {
        const RagdollPart& p = layout.parts[i];
        if (p.parent < 0) continue;
        const RagdollPart& up = layout.parts[static_cast<size_t>(p.parent)];
        btRigidBody& a = *bodies[first + i];
        btRigidBody& b = *bodies[first + static_cast<size_t>(p.parent)];
        // Body origins sit at the centre of mass, so both frames subtract it; they meet at the
        // child part's own position, where the joint turns.
        const btTransform fa(btQuaternion::getIdentity(), Bt(-p.center));
        const btTransform fb(btQuaternion::getIdentity(), Bt(p.position - up.position - up.center));
        auto* c = new btGeneric6DofSpring2Constraint(a, b, fa, fb);
        // Axes 0 to 2 are linear, and equal limits lock them; 3 to 5 are the angular ones, limited
        // in radians.
        for (int k = 0; k < 3; ++k) c->setLimit(k, 0, 0);
        c->setLimit(3, p.lowX * engine::kDeg2Rad, p.highX * engine::kDeg2Rad);
        c->setLimit(4, -p.limitY * engine::kDeg2Rad, p.limitY * engine::kDeg2Rad);
        c->setLimit(5, -p.limitZ * engine::kDeg2Rad, p.limitZ * engine::kDeg2Rad);
        for (int k = 3; k < 6; ++k) {
          c->enableMotor(k, true);
          c->setTargetVelocity(k, 0);
          c->setMaxMotorForce(k, 1e30f);
          // With nearly unlimited force the motor would hold the joint rigid; this softness, 1 /
          // (0.02 * 60) or about 0.83, lets it yield.
          c->setParam(BT_CONSTRAINT_CFM, 1 / (kStep * (kStep * 500 + 50)), k);
        }
        // True turns off collision between the two linked bodies, which would otherwise push each
        // other apart at the joint.
        world.addConstraint(c, true);
        joints.emplace_back(c);
      }
    }
  }

  // The pull changes velocities, so it has to come before the step that integrates them; the loop
  // starts at 1 to skip the ground.
  void Step() {
    // The same pull toward the pose as a puppet's pin, with gravity cancelled.
    for (size_t i = 1; i < bodies.size(); ++i) bench::PullToward(*bodies[i], pins[i - 1], world.getGravity(), kStep);
    // Zero substeps makes Bullet advance by exactly kStep in one go, with no time accumulator.
    world.stepSimulation(kStep, 0, kStep);
  }

  // Joints go first because they refer to the bodies, and both leave the world before their owners
  // free them.
  ~BareWorld() {
    for (auto& j : joints) world.removeConstraint(j.get());
    for (auto& b : bodies) world.removeRigidBody(b.get());
  }
};

void BM_PhysicsStep_Bare(benchmark::State& state) {
  BareWorld w;
  for (int i = 0; i < kSettleSteps; ++i) w.Step();
  for (auto _ : state) w.Step();
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_PhysicsStep_Bare);
#endif

// --- Engine ---------------------------------------------------------------------------------

void BM_PhysicsStep_Engine(benchmark::State& state) {
  engine::Engine e;
  Layout layout;
  engine::Object* ground = e.CreateObject("Ground");
  ground->GetTransform().SetPosition(Layout::kGroundCentre);
  ground->AddComponent<engine::BoxCollider>()->size = Layout::kGroundSize;
  for (int r = 0; r < kRagdolls; ++r) {
    auto doll = RagdollBuilder::Build(e, layout.parts, Layout::Origin(r));
    // The pose stands at the doll's own origin, so the puppet holds still instead of travelling.
    auto pose = RagdollBuilder::BuildPose(e, layout.parts, Layout::Origin(r));
    RagdollBuilder::AttachPuppet(doll, pose);
  }
  for (int i = 0; i < kSettleSteps; ++i) e.Step(kStep);
  // Times the engine's whole step, so its frame bookkeeping counts along with the physics.
  for (auto _ : state) e.Step(kStep);
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_PhysicsStep_Engine);

}  // namespace
