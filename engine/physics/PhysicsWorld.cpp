/*
 * Owns the Bullet world, steps it and answers queries about it. Rigidbodies, colliders and joints
 * each get a core record in WorldCore when they register, and component and core point at each
 * other until Unregister or the destructor cuts the link. A step runs the listeners, pulls scene
 * changes in, prepares drives and bodies, advances Bullet once, writes poses back and then reports
 * contacts. Queries check their input, pull scene changes in the same way and leave the search to
 * PhysicsQueries.
 */
#include "engine/physics/PhysicsWorld.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/Engine.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ContactTracker.h"
#include "engine/physics/Joint.h"
#include "engine/physics/PhysicsInternal.h"
#include "engine/physics/PhysicsQueries.h"
#include "engine/physics/PhysicsStepListener.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SceneSync.h"

namespace engine {

using namespace detail;

namespace {

// Far enough for any level; keeps Bullet's ray arithmetic finite.
constexpr float kMaxQueryDistance = 100000.0f;

/// Pairs meet when the collision matrix lets their layers meet (the proxies carry it), they are
/// not parts of one body, and a body takes part: a dynamic one for collisions, any for triggers.
struct PairFilter : btOverlapFilterCallback {
  bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
    // Both directions must agree, which is why SetLayerCollision writes both rows of the matrix.
    if (!(p0->m_collisionFilterGroup & p1->m_collisionFilterMask) || !(p1->m_collisionFilterGroup & p0->m_collisionFilterMask)) {
      return false;
    }
    const auto* a = static_cast<const btCollisionObject*>(p0->m_clientObject);
    const auto* b = static_cast<const btCollisionObject*>(p1->m_clientObject);
    const BodyCore* ba = BodyOf(a);
    const BodyCore* bb = BodyOf(b);
    // Two colliders without a body both give null here, and that must not count as sharing one.
    if (ba && ba == bb) return false;
    // An object without contact response is a trigger. A kinematic body therefore pairs with a
    // bodiless trigger, but not with a bodiless solid, which the last line refuses.
    if (!a->hasContactResponse() || !b->hasContactResponse()) return ba || bb;
    return (ba && !ba->kinematic) || (bb && !bb->kinematic);
  }
};

// Trigger pairs get no narrowphase: their overlap is a cheap GJK test after the step, which
// spares the deep-penetration contacts Bullet would compute for bodies inside big triggers.
void NearCallback(btBroadphasePair& pair, btCollisionDispatcher& dispatcher, const btDispatcherInfo& info) {
  const auto* a = static_cast<const btCollisionObject*>(pair.m_pProxy0->m_clientObject);
  const auto* b = static_cast<const btCollisionObject*>(pair.m_pProxy1->m_clientObject);
  if (!a->hasContactResponse() || !b->hasContactResponse()) return;
  btCollisionDispatcher::defaultNearCallback(pair, dispatcher, info);
}

// NaN, infinite and negative drag all become 0, so the divisor 1 + drag * dt in PhysicsStep is
// never below 1.
float Drag(float d) { return std::isfinite(d) && d > 0 ? d : 0.0f; }

// A NaN maxDistance fails the comparison and is refused; infinity passes and is capped later by
// QueryLength.
bool ValidRay(const Ray& ray, float maxDistance) {
  return std::isfinite(ray.origin.x) && std::isfinite(ray.origin.y) && std::isfinite(ray.origin.z) &&
         ray.direction.Normalized() != Vec3{} && maxDistance > 0;
}

Ray Normalised(const Ray& ray) { return Ray(ray.origin, ray.direction); }

}  // namespace

PhysicsWorld::PhysicsWorld(Engine& engine) : engine_(engine), core_(std::make_unique<WorldCore>()) {
  WorldCore& c = *core_;
  c.engine = &engine;
  c.log = &engine.Log();
  // Bullet keeps plain pointers to these parts and does not own them, so the destructor deletes
  // each one.
  c.config = new btDefaultCollisionConfiguration();
  c.dispatcher = new btCollisionDispatcher(c.config);
  c.dispatcher->setNearCallback(&NearCallback);
  c.broadphase = new btDbvtBroadphase();
  c.solver = new btSequentialImpulseConstraintSolver();
  c.world = new btDiscreteDynamicsWorld(c.dispatcher, c.broadphase, c.solver, c.config);
  c.world->setGravity(ToBt(gravity_));
  c.filter = new PairFilter();
  c.broadphase->getOverlappingPairCache()->setOverlapFilterCallback(c.filter);
  for (uint32_t& m : c.layerMask) m = 0xffffffffu;
  c.sync = std::make_unique<SceneSync>(c);
  c.contacts = std::make_unique<ContactTracker>(c);
  // The engine learns of this system last, once everything a step uses exists.
  engine.AddSystem(this);
}

PhysicsWorld::~PhysicsWorld() {
  // Leaving the engine first means no step can reach a world that is half taken down.
  engine_.RemoveSystem(this);
  WorldCore& c = *core_;
  // The engine destroys its objects before its services, so normally nothing is left; whatever
  // is, lets go of this world.
  for (auto& j : c.joints) {
    // Constraints go before the bodies, because a Bullet constraint refers to the bodies it joins.
    c.sync->DropConstraint(*j);
    // With its core pointer cleared, a component that outlives this world holds no link to freed
    // memory, and Unregister would return at once for it.
    j->joint->core_ = nullptr;
    j->joint->world_ = nullptr;
  }
  for (auto& col : c.colliders) {
    c.sync->Detach(*col);
    c.sync->RetireShape(col->shape);
    col->collider->core_ = nullptr;
    col->collider->world_ = nullptr;
  }
  for (auto& b : c.bodies) {
    c.sync->RemoveBody(*b);
    b->rb->core_ = nullptr;
    b->rb->world_ = nullptr;
  }
  c.joints.clear();
  c.colliders.clear();
  c.bodies.clear();
  // Contacts and sync were both built on the core, so they go while the Bullet world is still
  // there.
  c.contacts.reset();
  c.sync.reset();  // frees the retired shapes
  // The world's destructor still uses the broadphase and dispatcher, so it is deleted before them.
  // The filter goes last because the broadphase's pair cache points at it.
  delete c.world;
  delete c.solver;
  delete c.broadphase;
  delete c.dispatcher;
  delete c.config;
  delete c.filter;
}

void PhysicsWorld::SetGravity(Vec3 g) {
  // A bad vector leaves the previous gravity in force, both in gravity_ and in Bullet.
  if (!std::isfinite(g.x) || !std::isfinite(g.y) || !std::isfinite(g.z)) {
    core_->log->Error("Physics: a non-finite gravity was ignored");
    return;
  }
  gravity_ = g;
  core_->world->setGravity(ToBt(g));
}

void PhysicsWorld::SetLayerCollision(int a, int b, bool collide) {
  // The check guards the array index as well as the shift, which is undefined for a bit outside
  // 0..31.
  if (a < 0 || a > 31 || b < 0 || b > 31) {
    core_->log->Error("Physics: layer collision asked for layers " + std::to_string(a) + " and " + std::to_string(b) +
                      "; layers are 0..31");
    return;
  }
  // Each row holds one bit per other layer. Switching off layers 3 and 5 clears bit 5 in row 3 and
  // bit 3 in row 5, which keeps the matrix symmetric.
  auto set = [collide](uint32_t& row, int bit) { row = collide ? (row | (1u << bit)) : (row & ~(1u << bit)); };
  set(core_->layerMask[a], b);
  set(core_->layerMask[b], a);
  // Proxies carry their own copy of the masks, so existing ones are out of date after this change.
  core_->filtersDirty = true;
}

bool PhysicsWorld::GetLayerCollision(int a, int b) const {
  if (a < 0 || a > 31 || b < 0 || b > 31) return false;
  return core_->Meets(a, b);
}

// --- Registration ---------------------------------------------------------------------------

void PhysicsWorld::Register(Rigidbody& rb) {
  // Registering twice does nothing, so a component has one core at most.
  if (rb.core_) return;
  WorldCore& c = *core_;
  auto b = std::make_unique<BodyCore>();
  b->rb = &rb;
  // Bodies, colliders and joints draw from one counter, so ids are unique across them and rise in
  // order of creation.
  b->id = c.nextId++;
  b->mass = SafeMass(rb.mass);
  // The Bullet body exists at once, so that forces and velocities given right after the
  // component is added count; its shape and mass are built before the next step.
  b->ownShape = new btSphereShape(0.1f);
  // Bullet takes an inertia of zero as a body that cannot be turned, which would swallow early
  // torques. Mass 2 gives 0.2 on each axis.
  btRigidBody::btRigidBodyConstructionInfo info(b->mass, nullptr, b->ownShape, btVector3(0.1f, 0.1f, 0.1f) * b->mass);
  info.m_friction = 0.6f;
  info.m_linearSleepingThreshold = 0.1f;
  info.m_angularSleepingThreshold = 0.1f;
  b->body = new btRigidBody(info);
  b->body->setUserIndex(kBodyObject);
  // Overlap gets from a Bullet object back to its core through this pointer, and reads the user
  // index first to know its type.
  b->body->setUserPointer(b.get());
  // These are the velocities the last Unregister saved, so a body that is taken out and registered
  // again keeps its motion.
  b->body->setLinearVelocity(ToBt(rb.pendingVelocity_));
  b->body->setAngularVelocity(ToBt(rb.pendingAngularVelocity_));
  rb.core_ = b.get();
  rb.world_ = this;
  c.bodies.push_back(std::move(b));
  c.ownersDirty = true;
  c.orderDirty = true;
}

void PhysicsWorld::Unregister(Rigidbody& rb) {
  BodyCore* b = rb.core_;
  if (!b) return;
  WorldCore& c = *core_;
  // The velocities must be read before RemoveBody takes the body down.
  rb.pendingVelocity_ = FromBt(b->body->getLinearVelocity());
  rb.pendingAngularVelocity_ = FromBt(b->body->getAngularVelocity());
  c.sync->RemoveBody(*b);
  rb.core_ = nullptr;
  // The list owns the core, so erasing it comes last; `b` dangles from here on.
  std::erase_if(c.bodies, [b](const std::unique_ptr<BodyCore>& x) { return x.get() == b; });
}

// Creates only the record, with no shape or Bullet object. Queries turn the collider down for as
// long as it has no shape.
void PhysicsWorld::Register(Collider& col) {
  if (col.core_) return;
  WorldCore& c = *core_;
  auto cc = std::make_unique<ColliderCore>();
  cc->collider = &col;
  cc->ref = Ref<Collider>(&col);
  cc->id = c.nextId++;
  col.core_ = cc.get();
  col.world_ = this;
  c.colliders.push_back(std::move(cc));
  c.ownersDirty = true;
}

void PhysicsWorld::Unregister(Collider& col) {
  ColliderCore* cc = col.core_;
  if (!cc) return;
  WorldCore& c = *core_;
  // The shape must leave its Bullet object before it is retired. Retired shapes belong to the
  // sync, which frees them.
  c.sync->Detach(*cc);
  c.sync->RetireShape(cc->shape);
  col.core_ = nullptr;
  std::erase_if(c.colliders, [cc](const std::unique_ptr<ColliderCore>& x) { return x.get() == cc; });
}

// No Bullet constraint is made here; PhysicsStep passes over the joint while it has none.
void PhysicsWorld::Register(Joint& j) {
  if (j.core_) return;
  WorldCore& c = *core_;
  auto jc = std::make_unique<JointCore>();
  jc->joint = &j;
  jc->id = c.nextId++;
  j.core_ = jc.get();
  j.world_ = this;
  c.joints.push_back(std::move(jc));
}

void PhysicsWorld::Unregister(Joint& j) {
  JointCore* jc = j.core_;
  if (!jc) return;
  WorldCore& c = *core_;
  c.sync->DropConstraint(*jc);
  j.core_ = nullptr;
  std::erase_if(c.joints, [jc](const std::unique_ptr<JointCore>& x) { return x.get() == jc; });
}

void PhysicsWorld::AddStepListener(PhysicsStepListener* listener) { listeners_.Add(listener); }

void PhysicsWorld::RemoveStepListener(PhysicsStepListener* listener) { listeners_.Remove(listener); }

// --- Stepping -------------------------------------------------------------------------------

void PhysicsWorld::SyncTransforms() { core_->sync->SyncIn(); }

void PhysicsWorld::PhysicsStep(float dt) {
  // Written as a negated comparison so that NaN is refused along with zero and negative steps.
  if (!(dt > 0) || !std::isfinite(dt)) return;
  WorldCore& c = *core_;

  // Listeners may add or remove listeners: each one still registered gets its call.
  for (PhysicsStepListener* l : listeners_.Items()) {
    if (listeners_.Contains(l)) l->PrePhysicsStep(dt);
  }

  // Runs after the listeners, so scene changes they make count in this step, and before the drives
  // and the body loop, which rely on up-to-date constraints and bodies.
  c.sync->SyncIn();

  for (auto& j : c.joints) {
    if (j->constraint) j->joint->ApplyDrives(dt);
  }
  for (auto& up : c.bodies) {
    BodyCore& b = *up;
    if (!b.inWorld) continue;
    btRigidBody& body = *b.body;
    const bool moving = b.hasMovePos || b.hasMoveRot;
    if (moving) {
      // A move may ask for a position, a rotation or both; the missing half comes from the body's
      // present pose.
      const Vec3 p = b.hasMovePos ? b.movePos : b.rb->Position();
      const Quat r = b.hasMoveRot ? b.moveRot : b.rb->Rotation();
      // Bullet places a body by its centre of mass. With p (2, 0, 0), no rotation and com (0, 1,
      // 0), the Bullet origin is (2, 1, 0).
      const btTransform target = MakeBtTransform(p + r * b.com, r);
      const btVector3 from = body.getWorldTransform().getOrigin();
      body.setWorldTransform(target);
      if (b.kinematic) {
        // Bullet sweeps a kinematic body from its last pose, giving it the matching velocity.
        b.preStepVelocity = FromBt((target.getOrigin() - from) / dt);
        continue;
      }
      // A dynamic body jumps to the target: both of its poses change together and its velocity
      // stays as it was.
      body.setInterpolationWorldTransform(target);
      // A sleeping body would not be simulated at its new place. Waking it here also lets it
      // through the isActive test below.
      body.activate(true);
    }
    if (b.kinematic) {
      b.preStepVelocity = {};
      continue;
    }
    if (body.isActive()) {
      const Rigidbody& rb = *b.rb;
      // Dividing keeps drag stable at any strength: drag 2 at dt 0.02 scales by 1 / 1.04, and drag
      // 100 by 1 / 3, never past zero into reverse.
      btVector3 v = body.getLinearVelocity() * (1 / (1 + Drag(rb.drag) * dt));
      btVector3 w = body.getAngularVelocity() * (1 / (1 + Drag(rb.angularDrag) * dt));
      // A NaN or infinite limit falls back to 7, and a negative one becomes 0, which stops all
      // spin.
      const float maxW = std::isfinite(rb.maxAngularVelocity) ? std::max(rb.maxAngularVelocity, 0.0f) : 7.0f;
      // Scaling the whole vector keeps the axis: a spin of 14 with a limit of 7 is halved. The
      // length is above a limit of at least 0 here, so it is not zero when divided by.
      if (w.length2() > maxW * maxW) w *= maxW / w.length();
      // A factor of 0 on an axis removes the velocity along it, so locked axes start the step at
      // rest.
      body.setLinearVelocity(v * body.getLinearFactor());
      body.setAngularVelocity(w * body.getAngularFactor());
    }
    // Taken after drag and limits but before Bullet applies gravity and solves contacts, which
    // change the velocity.
    b.preStepVelocity = FromBt(body.getLinearVelocity());
  }

  // One Bullet step of exactly dt: the game's per-step speeds and forces mean one step.
  c.world->stepSimulation(dt, 0, dt);

  c.sync->SyncOut();
  // Both gather passes finish before the first callback runs, since a callback may destroy objects
  // the passes would read.
  c.contacts->Gather();
  c.contacts->GatherParticles();
  c.contacts->Dispatch();
  c.contacts->DispatchParticles();
}

// --- Queries --------------------------------------------------------------------------------

namespace {
// UseGlobal defers to the world's queriesHitTriggers; of the other values only Collide sees
// triggers.
bool SeesTriggers(QueryTriggerInteraction t, bool global) {
  return t == QueryTriggerInteraction::UseGlobal ? global : t == QueryTriggerInteraction::Collide;
}
// Infinity becomes 100000, while 50 stays 50.
float QueryLength(float maxDistance) { return std::min(maxDistance, kMaxQueryDistance); }
}  // namespace

std::optional<RaycastHit> PhysicsWorld::Raycast(const Ray& ray, float maxDistance, int layerMask,
                                                QueryTriggerInteraction triggers) {
  // Bad input is turned away before the sync, so it costs nothing and reads as a miss.
  if (!ValidRay(ray, maxDistance)) return std::nullopt;
  SyncTransforms();
  auto hits = PhysicsQueries::Raycast(*core_, Normalised(ray), QueryLength(maxDistance), layerMask,
                                      SeesTriggers(triggers, queriesHitTriggers), false);
  if (hits.empty()) return std::nullopt;
  return hits.front();
}

std::optional<RaycastHit> PhysicsWorld::Raycast(Vec3 origin, Vec3 direction, float maxDistance, int layerMask,
                                                QueryTriggerInteraction triggers) {
  return Raycast(Ray(origin, direction), maxDistance, layerMask, triggers);
}

std::vector<RaycastHit> PhysicsWorld::RaycastAll(const Ray& ray, float maxDistance, int layerMask,
                                                 QueryTriggerInteraction triggers) {
  if (!ValidRay(ray, maxDistance)) return {};
  SyncTransforms();
  return PhysicsQueries::Raycast(*core_, Normalised(ray), QueryLength(maxDistance), layerMask,
                                 SeesTriggers(triggers, queriesHitTriggers), true);
}

std::optional<RaycastHit> PhysicsWorld::SphereCast(const Ray& ray, float radius, float maxDistance, int layerMask,
                                                   QueryTriggerInteraction triggers) {
  // A radius of zero or NaN is refused here, unlike in the overlap queries, which take zero as a
  // point test.
  if (!ValidRay(ray, maxDistance) || !(radius > 0) || !std::isfinite(radius)) return std::nullopt;
  SyncTransforms();
  return PhysicsQueries::SphereCast(*core_, Normalised(ray), radius, QueryLength(maxDistance), layerMask,
                                    SeesTriggers(triggers, queriesHitTriggers));
}

std::vector<Collider*> PhysicsWorld::OverlapSphere(Vec3 center, float radius, int layerMask,
                                                   QueryTriggerInteraction triggers) {
  if (!(radius >= 0) || !std::isfinite(radius) || !std::isfinite(center.x) || !std::isfinite(center.y) ||
      !std::isfinite(center.z)) {
    return {};
  }
  SyncTransforms();
  return PhysicsQueries::Overlap(*core_, center, radius, layerMask, SeesTriggers(triggers, queriesHitTriggers), false);
}

bool PhysicsWorld::CheckSphere(Vec3 center, float radius, int layerMask, QueryTriggerInteraction triggers) {
  if (!(radius >= 0) || !std::isfinite(radius) || !std::isfinite(center.x) || !std::isfinite(center.y) ||
      !std::isfinite(center.z)) {
    return false;
  }
  SyncTransforms();
  // Asks for one collider at most, since only whether the result is empty matters.
  return !PhysicsQueries::Overlap(*core_, center, radius, layerMask, SeesTriggers(triggers, queriesHitTriggers), true)
              .empty();
}

// --- State, for tests and tools --------------------------------------------------------

int PhysicsWorld::BodyCount() const { return static_cast<int>(core_->bodies.size()); }
int PhysicsWorld::ColliderCount() const { return static_cast<int>(core_->colliders.size()); }
// Asks Bullet, so joints that are registered but have no constraint in the world are not counted.
int PhysicsWorld::ConstraintCount() const { return core_->world->getNumConstraints(); }
int PhysicsWorld::ContactPairCount() const { return core_->contacts->PairCount(); }

// The pointer stays owned by this object and dies with it.
btDiscreteDynamicsWorld* PhysicsWorld::BulletWorldForBenchmarks() const { return core_->world; }

}  // namespace engine
