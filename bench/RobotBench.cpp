// The cost of one physics step of a wave of walking robots: ten robots from the shipped
// template, each a ragdoll of eleven bodies under its puppet, walking at the player on a
// floor, with their animators, skins and per-frame work (BM_RobotWave_Step).
//
// Beside it the same step without the engine or the game (BM_RobotWave_Bare): the wave's Bullet
// world (its bodies, shapes, joints and floor) copied into a plain Bullet world, which then
// replays the engine's own walk. While the engine's wave walks the same stretch, every step's
// start is taped as Bullet met it (each moving body's pose, velocities, forces and sleep state
// after the puppets' pins, the joint drives and the scene sync; each joint's motor targets),
// outside the timing; each bare step starts from its taped start and Bullet does the rest. Both
// time the same fixed number of steps from the same settled wave, so their ratio is what the
// puppets, animators, the scene's bookkeeping and the game's per-step work add to Bullet.
// The copy has none of the engine's pair filter and trigger callbacks: the wave has no
// triggers and no kinematic bodies, so they drop nothing here, and the counters say so.
// The bare benchmark's counters show that the replay meets what the engine's world met: mean
// broadphase pairs, manifolds and contact points a step in both worlds, and the largest gap in
// one step (pairs_gap counts pairs and manifolds, which differ by a few now and then: the
// broadphase's fattened boxes remember their own history).
#include <benchmark/benchmark.h>

#include <btBulletDynamicsCommon.h>
#include <BulletDynamics/ConstraintSolver/btGeneric6DofSpring2Constraint.h>

#include <algorithm>
#include <cstdlib>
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

/// What Bullet is handed at the start of each of its steps of the wave, taken from the engine's
/// world as the step begins (after the puppets' pins, the joint drives, the scene sync and the
/// velocity damping): the pose, velocities, forces and sleep state of every object that can move,
/// and the joints' angular motors; and what the step found: pairs, manifolds and contact points.
struct Tape {
  struct Mover {
    btTransform pose;
    btVector3 v, w, force, torque;
    int activation = ACTIVE_TAG;
    btScalar idle = 0;
  };
  struct Motor {
    btScalar target = 0, maxForce = 0, cfm = 0;
    bool on = false;
  };
  struct Found {
    int pairs = 0, manifolds = 0, points = 0;
  };
  std::vector<Mover> movers;  // step after step, the copy's movers in order
  std::vector<Motor> motors;  // step after step, three per joint
  std::vector<Found> found;   // one a step
};

Tape::Found Count(btDiscreteDynamicsWorld& w) {
  Tape::Found f;
  f.pairs = w.getBroadphase()->getOverlappingPairCache()->getNumOverlappingPairs();
  f.manifolds = w.getDispatcher()->getNumManifolds();
  for (int i = 0; i < f.manifolds; ++i) f.points += w.getDispatcher()->getManifoldByIndexInternal(i)->getNumContacts();
  return f;
}

/// A copy of a Bullet world's objects and six-axis joints: the shapes are the engine's own
/// (the engine outlives the copy), everything else is the copy's.
struct BareCopy {
  bench::BareBulletWorld bullet;
  btDiscreteDynamicsWorld& world = bullet.world;
  std::vector<std::unique_ptr<btCollisionObject>> objects;
  std::vector<std::unique_ptr<btTypedConstraint>> joints;
  // What can move, beside the engine's object it copies; and each joint's original.
  std::vector<btCollisionObject*> movers;
  std::vector<const btCollisionObject*> moverSources;
  std::vector<const btGeneric6DofSpring2Constraint*> jointSources;
  int bodies = 0;
  const Tape* tape = nullptr;
  size_t step = 0;

  explicit BareCopy(btDiscreteDynamicsWorld& from) {
    world.setGravity(from.getGravity());
    std::unordered_map<const btCollisionObject*, btRigidBody*> bodyOf;
    const btCollisionObjectArray& all = from.getCollisionObjectArray();
    for (int i = 0; i < all.size(); ++i) {
      const btCollisionObject* o = all[i];
      const btBroadphaseProxy* proxy = o->getBroadphaseHandle();
      const int group = proxy ? proxy->m_collisionFilterGroup : btBroadphaseProxy::DefaultFilter;
      const int mask = proxy ? proxy->m_collisionFilterMask : btBroadphaseProxy::AllFilter;
      btCollisionObject* copied = nullptr;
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
        info.m_linearSleepingThreshold = rb->getLinearSleepingThreshold();
        info.m_angularSleepingThreshold = rb->getAngularSleepingThreshold();
        auto body = std::make_unique<btRigidBody>(info);
        body->setWorldTransform(rb->getWorldTransform());
        body->setCollisionFlags(rb->getCollisionFlags());
        body->setLinearFactor(rb->getLinearFactor());
        body->setAngularFactor(rb->getAngularFactor());
        body->setLinearVelocity(rb->getLinearVelocity());
        body->setAngularVelocity(rb->getAngularVelocity());
        body->setCcdMotionThreshold(rb->getCcdMotionThreshold());
        body->setCcdSweptSphereRadius(rb->getCcdSweptSphereRadius());
        body->forceActivationState(rb->getActivationState());
        world.addRigidBody(body.get(), group, mask);
        body->setGravity(rb->getGravity());
        if (inv != 0) ++bodies;
        bodyOf[o] = body.get();
        copied = body.get();
        objects.push_back(std::move(body));
      } else {
        auto copy = std::make_unique<btCollisionObject>();
        copy->setCollisionShape(const_cast<btCollisionShape*>(o->getCollisionShape()));
        copy->setWorldTransform(o->getWorldTransform());
        copy->setCollisionFlags(o->getCollisionFlags());
        copy->setFriction(o->getFriction());
        copy->forceActivationState(o->getActivationState());
        world.addCollisionObject(copy.get(), group, mask);
        copied = copy.get();
        objects.push_back(std::move(copy));
      }
      if (!o->isStaticObject()) {
        movers.push_back(copied);
        moverSources.push_back(o);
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
      jointSources.push_back(c);
    }
  }

  /// Records what the engine hands its Bullet world over `steps` engine steps.
  void Record(engine::Engine& e, btDiscreteDynamicsWorld& from, int steps, Tape& out) const {
    struct Recorder {
      const BareCopy& copy;
      Tape& tape;
    } rec{*this, out};
    from.setInternalTickCallback(
        [](btDynamicsWorld* w, btScalar) {
          auto& r = *static_cast<Recorder*>(w->getWorldUserInfo());
          for (const btCollisionObject* o : r.copy.moverSources) {
            Tape::Mover m;
            m.pose = o->getWorldTransform();
            if (const btRigidBody* rb = btRigidBody::upcast(o)) {
              m.v = rb->getLinearVelocity();
              m.w = rb->getAngularVelocity();
              m.force = rb->getTotalForce();
              m.torque = rb->getTotalTorque();
            }
            m.activation = o->getActivationState();
            m.idle = o->getDeactivationTime();
            r.tape.movers.push_back(m);
          }
          for (const btGeneric6DofSpring2Constraint* c : r.copy.jointSources) {
            for (int k = 0; k < 3; ++k) {
              const btRotationalLimitMotor2& m = *const_cast<btGeneric6DofSpring2Constraint*>(c)->getRotationalLimitMotor(k);
              r.tape.motors.push_back({m.m_targetVelocity, m.m_maxMotorForce, m.m_motorCFM, m.m_enableMotor});
            }
          }
        },
        &rec, true);
    from.setInternalTickCallback(
        [](btDynamicsWorld* w, btScalar) {
          auto& r = *static_cast<Recorder*>(w->getWorldUserInfo());
          r.tape.found.push_back(Count(*static_cast<btDiscreteDynamicsWorld*>(w)));
        },
        &rec, false);
    for (int i = 0; i < steps; ++i) e.Step(kStep);
    from.setInternalTickCallback(nullptr, nullptr, true);
    from.setInternalTickCallback(nullptr, nullptr, false);
  }

  /// From now on each step begins where the tape's next step began in the engine's world.
  void Replay(const Tape& t) {
    tape = &t;
    step = 0;
    // Bullet calls this once its own start of step (gravity, kinematic velocities) is done.
    world.setInternalTickCallback(
        [](btDynamicsWorld* w, btScalar) {
          auto& self = *static_cast<BareCopy*>(w->getWorldUserInfo());
          self.Cue();
        },
        this, true);
  }

  void Cue() {
    if (step >= tape->found.size()) return;  // past the tape: Bullet carries on by itself
    const Tape::Mover* m = &tape->movers[step * movers.size()];
    for (btCollisionObject* o : movers) {
      o->setWorldTransform(m->pose);
      o->forceActivationState(m->activation);
      o->setDeactivationTime(m->idle);
      if (btRigidBody* rb = btRigidBody::upcast(o)) {
        if (rb->isKinematicObject()) rb->setInterpolationWorldTransform(m->pose);
        rb->setLinearVelocity(m->v);
        rb->setAngularVelocity(m->w);
        rb->clearForces();
        rb->applyCentralForce(m->force);
        rb->applyTorque(m->torque);
      }
      ++m;
    }
    const Tape::Motor* q = &tape->motors[step * joints.size() * 3];
    for (auto& j : joints) {
      auto& c = static_cast<btGeneric6DofSpring2Constraint&>(*j);
      for (int k = 0; k < 3; ++k, ++q) {
        btRotationalLimitMotor2& motor = *c.getRotationalLimitMotor(k);
        motor.m_enableMotor = q->on;
        motor.m_targetVelocity = q->target;
        motor.m_maxMotorForce = q->maxForce;
        motor.m_motorCFM = q->cfm;
      }
    }
    ++step;
  }

  void Step() { world.stepSimulation(kStep, 0, kStep); }

  ~BareCopy() {
    for (auto& j : joints) world.removeConstraint(j.get());
    for (auto& o : objects) world.removeCollisionObject(o.get());
  }
};

// Both timed stretches of the wave are the same: this many steps from the settled wave.
constexpr int kWaveSteps = 1000;

void BM_RobotWave_Step(benchmark::State& state) {
  engine::Engine e(WaveOptions());
  if (!BuildWave(e)) {
    state.SkipWithError("no robot template");
    return;
  }
  for (auto _ : state) e.Step(kStep);
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_RobotWave_Step)->Iterations(kWaveSteps);

void BM_RobotWave_Bare(benchmark::State& state) {
  engine::Engine e(WaveOptions());
  if (!BuildWave(e)) {
    state.SkipWithError("no robot template");
    return;
  }
  btDiscreteDynamicsWorld& from = *e.Service<engine::PhysicsWorld>().BulletWorldForBenchmarks();
  const int steps = static_cast<int>(state.max_iterations);
  BareCopy bare(from);
  BareCopy check(from);
  Tape tape;
  bare.Record(e, from, steps, tape);
  if (tape.found.size() != static_cast<size_t>(steps)) {
    state.SkipWithError("the engine's world did not step once a step");
    return;
  }
  // An untimed replay first, to show that the copy meets what the engine's world met.
  check.Replay(tape);
  double pairs = 0, pairsBare = 0, manifolds = 0, manifoldsBare = 0, points = 0, pointsBare = 0;
  int pairGap = 0, pointGap = 0;
  for (int i = 0; i < steps; ++i) {
    check.Step();
    const Tape::Found f = Count(check.world);
    const Tape::Found& g = tape.found[static_cast<size_t>(i)];
    pairs += g.pairs;
    pairsBare += f.pairs;
    manifolds += g.manifolds;
    manifoldsBare += f.manifolds;
    points += g.points;
    pointsBare += f.points;
    pairGap = std::max({pairGap, std::abs(f.pairs - g.pairs), std::abs(f.manifolds - g.manifolds)});
    pointGap = std::max(pointGap, std::abs(f.points - g.points));
  }
  bare.Replay(tape);
  for (auto _ : state) bare.Step();
  state.counters["bodies"] = bare.bodies;
  state.counters["joints"] = static_cast<double>(bare.joints.size());
  state.counters["pairs"] = pairs / steps;
  state.counters["pairs_bare"] = pairsBare / steps;
  state.counters["manifolds"] = manifolds / steps;
  state.counters["manifolds_bare"] = manifoldsBare / steps;
  state.counters["points"] = points / steps;
  state.counters["points_bare"] = pointsBare / steps;
  state.counters["pairs_gap"] = pairGap;
  state.counters["points_gap"] = pointGap;
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_RobotWave_Bare)->Iterations(kWaveSteps);

}  // namespace
