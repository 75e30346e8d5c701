// The cost of one physics step of a wave of walking robots: ten robots from the shipped
// template, each a ragdoll of eleven bodies under its puppet, walking at the player on a
// floor, with their animators, skins and per-frame work (BM_RobotWave_Step). Beside it the same
// scene's bodies, shapes and joints copied into a plain Bullet world and stepped the same way,
// each body pulled toward where it stood as a pin would (BM_RobotWave_Bare): the ratio of the
// two is what the puppets, animators, the scene's bookkeeping and the game's per-step work add
// to Bullet.
#include <benchmark/benchmark.h>

#include <btBulletDynamicsCommon.h>
#include <BulletDynamics/ConstraintSolver/btGeneric6DofSpring2Constraint.h>

#include <memory>
#include <unordered_map>
#include <vector>

#include "bench/BareBullet.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/content/Resources.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RagdollPuppet.h"
#include "game/GameTypes.h"
#include "game/core/GameManager.h"
#include "game/levels/PlayerController.h"
#include "game/robots/EnemyMove.h"

namespace {

constexpr float kStep = 0.02f;
constexpr int kRobots = 10;
constexpr int kSettleSteps = 50;

/// The wave on its floor, walking (or, with `walk` false, waiting for its wave as the template
/// leaves it) and settled; false when the template is missing.
bool BuildWave(engine::Engine& e, bool walk = true) {
  e.Log().SetStderrLevel(engine::LogLevel::Error);
  game::RegisterGameTypes(e);
  auto* hub = e.CreateObject("GameManager")->AddComponent<game::GameManager>();
  hub->IsGameStarted = true;
  e.CreateObject("Player")->AddComponent<game::PlayerController>();
  engine::Object* floor = e.CreateObject("Floor");
  floor->GetTransform().SetPosition({0, -0.5f, 0});
  floor->AddComponent<engine::BoxCollider>()->size = {200, 1, 400};
  auto& res = e.Service<engine::Resources>();
  engine::Object* original = res.Load("Robots/RobotNormal_Orange");
  if (!original) return false;
  std::vector<engine::Object*> robots;
  for (int i = 0; i < kRobots; ++i) {
    robots.push_back(res.Instantiate(original, {static_cast<float>(i % 5) * 2.0f - 4.0f, 0, 60.0f + 2.0f * static_cast<float>(i / 5)},
                                     engine::Quat::Euler(0, 180, 0)));
  }
  e.Step(kStep);
  for (engine::Object* r : robots) {
    if (!walk) break;
    if (auto* move = r->GetComponentInChildren<game::EnemyMove>()) move->CheckEnemyMove();
    if (auto* puppet = r->GetComponentInChildren<engine::RagdollPuppet>()) puppet->mode = engine::RagdollPuppet::Mode::Active;
  }
  for (int i = 0; i < kSettleSteps; ++i) e.Step(kStep);
  return true;
}

engine::EngineOptions WaveOptions() {
  engine::EngineOptions o;
  o.contentDir = BOLTYARD_CONTENT_DIR;
  return o;
}

void BM_RobotWave_Step(benchmark::State& state) {
  engine::Engine e(WaveOptions());
  if (!BuildWave(e)) {
    state.SkipWithError("no robot template");
    return;
  }
  for (auto _ : state) e.Step(kStep);
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_RobotWave_Step);

// The same ten robots before their wave walks: what standing robots of later waves cost.
void BM_RobotWave_Waiting(benchmark::State& state) {
  engine::Engine e(WaveOptions());
  if (!BuildWave(e, false)) {
    state.SkipWithError("no robot template");
    return;
  }
  for (auto _ : state) e.Step(kStep);
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_RobotWave_Waiting);

/// A copy of a Bullet world's objects and six-axis joints: the shapes are the engine's own
/// (the engine outlives the copy), everything else is the copy's.
struct BareCopy {
  bench::BareBulletWorld bullet;
  btDiscreteDynamicsWorld& world = bullet.world;
  std::vector<std::unique_ptr<btCollisionObject>> objects;
  std::vector<std::unique_ptr<btTypedConstraint>> joints;
  std::vector<btRigidBody*> dynamic;
  std::vector<btVector3> pins;

  explicit BareCopy(btDiscreteDynamicsWorld& from) {
    world.setGravity(from.getGravity());
    std::unordered_map<const btCollisionObject*, btRigidBody*> bodyOf;
    const btCollisionObjectArray& all = from.getCollisionObjectArray();
    for (int i = 0; i < all.size(); ++i) {
      const btCollisionObject* o = all[i];
      const btBroadphaseProxy* proxy = o->getBroadphaseHandle();
      const int group = proxy ? proxy->m_collisionFilterGroup : btBroadphaseProxy::DefaultFilter;
      const int mask = proxy ? proxy->m_collisionFilterMask : btBroadphaseProxy::AllFilter;
      if (const btRigidBody* rb = btRigidBody::upcast(o)) {
        const float inv = rb->getInvMass();
        const btVector3 invI = rb->getInvInertiaDiagLocal();
        auto inverse = [](btScalar v) { return v != 0 ? 1 / v : btScalar(0); };
        btRigidBody::btRigidBodyConstructionInfo info(inverse(inv), nullptr, const_cast<btCollisionShape*>(rb->getCollisionShape()),
                                                      btVector3(inverse(invI.x()), inverse(invI.y()), inverse(invI.z())));
        info.m_friction = rb->getFriction();
        info.m_restitution = rb->getRestitution();
        info.m_linearDamping = rb->getLinearDamping();
        info.m_angularDamping = rb->getAngularDamping();
        auto body = std::make_unique<btRigidBody>(info);
        body->setWorldTransform(rb->getWorldTransform());
        body->setCollisionFlags(rb->getCollisionFlags());
        body->setLinearFactor(rb->getLinearFactor());
        body->setAngularFactor(rb->getAngularFactor());
        body->setLinearVelocity(rb->getLinearVelocity());
        body->setAngularVelocity(rb->getAngularVelocity());
        // Kept awake, as the walking robots' bodies are: pinned still they would fall asleep.
        body->forceActivationState(inv != 0 ? DISABLE_DEACTIVATION : rb->getActivationState());
        world.addRigidBody(body.get(), group, mask);
        body->setGravity(rb->getGravity());
        if (inv != 0) {
          dynamic.push_back(body.get());
          pins.push_back(rb->getWorldTransform().getOrigin());
        }
        bodyOf[o] = body.get();
        objects.push_back(std::move(body));
      } else {
        auto copy = std::make_unique<btCollisionObject>();
        copy->setCollisionShape(const_cast<btCollisionShape*>(o->getCollisionShape()));
        copy->setWorldTransform(o->getWorldTransform());
        copy->setCollisionFlags(o->getCollisionFlags());
        copy->setFriction(o->getFriction());
        copy->forceActivationState(o->getActivationState());
        world.addCollisionObject(copy.get(), group, mask);
        objects.push_back(std::move(copy));
      }
    }
    for (int i = 0; i < from.getNumConstraints(); ++i) {
      auto* c = dynamic_cast<btGeneric6DofSpring2Constraint*>(from.getConstraint(i));
      if (!c) continue;
      btRigidBody* a = bodyOf[&c->getRigidBodyA()];
      btRigidBody* b = bodyOf[&c->getRigidBodyB()];
      if (!a || !b) continue;
      auto* copy = new btGeneric6DofSpring2Constraint(*a, *b, c->getFrameOffsetA(), c->getFrameOffsetB(), c->getRotationOrder());
      *copy->getTranslationalLimitMotor() = *c->getTranslationalLimitMotor();
      for (int k = 0; k < 3; ++k) *copy->getRotationalLimitMotor(k) = *c->getRotationalLimitMotor(k);
      // The soft limits' and motors' own error and mixing terms, as the engine set them.
      for (int axis = 0; axis < 6; ++axis) {
        for (int param : {BT_CONSTRAINT_STOP_ERP, BT_CONSTRAINT_STOP_CFM, BT_CONSTRAINT_CFM}) {
          copy->setParam(param, c->getParam(param, axis), axis);
        }
      }
      world.addConstraint(copy, true);
      joints.emplace_back(copy);
    }
  }

  void Step() {
    for (size_t i = 0; i < dynamic.size(); ++i) bench::PullToward(*dynamic[i], pins[i], world.getGravity(), kStep);
    world.stepSimulation(kStep, 0, kStep);
  }

  ~BareCopy() {
    for (auto& j : joints) world.removeConstraint(j.get());
    for (auto& o : objects) world.removeCollisionObject(o.get());
  }
};

void BM_RobotWave_Bare(benchmark::State& state) {
  engine::Engine e(WaveOptions());
  if (!BuildWave(e)) {
    state.SkipWithError("no robot template");
    return;
  }
  BareCopy bare(*e.Service<engine::PhysicsWorld>().BulletWorldForBenchmarks());
  for (int i = 0; i < kSettleSteps; ++i) bare.Step();
  for (auto _ : state) bare.Step();
  state.counters["bodies"] = static_cast<double>(bare.dynamic.size());
  state.counters["joints"] = static_cast<double>(bare.joints.size());
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_RobotWave_Bare);

}  // namespace
