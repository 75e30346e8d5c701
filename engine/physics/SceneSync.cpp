/*
 * Mirrors scene colliders, rigidbodies and joints into a Bullet world and writes simulated poses
 * back. On the way in, colliders come first, because placing or moving one can mark its body
 * dirty; dirty bodies are then rebuilt and the others patched; joints follow, as their frames need
 * the final centres of mass; replaced shapes are freed last. Changes are found by comparing
 * transform versions and settings with the copies kept in the cores. On the way out, poses are
 * written parents first and the new versions noted, so that the simulation's own writes do not
 * look like edits at the next pass.
 */
#include "engine/physics/SceneSync.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/Engine.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Joint.h"
#include "engine/physics/PhysicsInternal.h"
#include "engine/physics/Rigidbody.h"

namespace engine::detail {

namespace {

constexpr float kPoseEpsilon = 1e-5f;
constexpr float kFriction = 0.6f;

// Compares squared lengths to spare a root, so the tolerance is squared as well.
bool Near(Vec3 a, Vec3 b) { return (a - b).SqrMagnitude() < kPoseEpsilon * kPoseEpsilon; }
// q and -q are the same rotation, hence the absolute value. The dot of unit quaternions is the
// cosine of half the angle between them, so this accepts about 0.16 degrees.
bool Near(Quat a, Quat b) { return std::fabs(Quat::Dot(a, b)) > 1 - 1e-6f; }

// One bit per layer. The mask keeps the shift in range, so layer 33 shares bit 1 with layer 1.
int Group(int layer) { return static_cast<int>(1u << (layer & 31)); }

/// The frame Bullet simulates a body in: its object's pose, shifted to the centre of mass.
btTransform BodyFrame(const BodyCore& b) {
  // com is in the body's axes but already in world units, so it is rotated and not scaled. A body
  // at (0, 5, 0) with com (1, 0, 0), turned half round the y axis, gets its frame at (-1, 5, 0).
  // SyncOut undoes this shift.
  const Transform& t = b.rb->GetTransform();
  const Quat r = t.Rotation();
  return MakeBtTransform(t.Position() + r * b.com, r);
}

/// Where the scene has a collider's shape: its object's pose, moved to the scaled centre.
void ScenePose(const ColliderCore& c, Vec3& p, Quat& r) {
  const Transform& t = c.collider->GetTransform();
  p = t.TransformPoint(c.desc.center);
  r = t.Rotation();
}

int Depth(const Transform& t) {
  // A root has depth 0, its child 1.
  int d = 0;
  for (const Transform* p = t.Parent(); p; p = p->Parent()) ++d;
  return d;
}

void InsertById(std::vector<ColliderCore*>& list, ColliderCore* c) {
  // Keeps the list sorted by id, so the order of a compound's children does not depend on the
  // order in which colliders were placed.
  auto it = std::upper_bound(list.begin(), list.end(), c, [](const ColliderCore* x, const ColliderCore* y) { return x->id < y->id; });
  list.insert(it, c);
}

}  // namespace

SceneSync::SceneSync(WorldCore& core) : c_(core) {}

SceneSync::~SceneSync() {
  // Only shapes retired since the last SyncIn are still waiting here.
  for (btCollisionShape* s : retired_) DestroyShape(s);
}

void SceneSync::RetireShape(btCollisionShape* shape) {
  if (shape) retired_.push_back(shape);
}

// --- Colliders ------------------------------------------------------------------------------

BodyCore* SceneSync::FindOwner(const Collider& c) const {
  // The search starts at the collider's own object, so the nearest Rigidbody wins. One that has no
  // core yet is passed over and the walk goes on upwards; null means the collider is static.
  for (const Transform* t = &c.GetTransform(); t; t = t->Parent()) {
    if (Rigidbody* rb = t->GetObject().GetComponent<Rigidbody>(); rb && rb->core_) return rb->core_;
  }
  return nullptr;
}

void SceneSync::EnsureShape(ColliderCore& c) {
  if (!c.shapeDirty && c.shape) return;
  RetireShape(c.shape);
  c.shape = BuildShape(c.desc, c.scale, *c_.log);
  // Cleared even when the build failed, so bad data is logged once and not at every SyncIn.
  c.shapeDirty = false;
}

btCollisionObject* SceneSync::MakeObject(ColliderCore& c, bool ridesBody) {
  auto* o = new btCollisionObject();
  o->setCollisionShape(c.shape);
  // The index tells ColliderOf and BodyOf what type the user pointer has; the two must be set
  // together.
  o->setUserIndex(kColliderObject);
  o->setUserPointer(&c);
  int flags = ridesBody ? btCollisionObject::CF_KINEMATIC_OBJECT : btCollisionObject::CF_STATIC_OBJECT;
  // Overlaps are still reported, but nothing is pushed.
  if (c.isTrigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
  o->setCollisionFlags(flags);
  if (ridesBody) o->setActivationState(DISABLE_DEACTIVATION);
  o->setFriction(kFriction);
  Vec3 p;
  Quat r;
  ScenePose(c, p, r);
  // The pose has to be set before the object is added, because Bullet computes its broadphase box
  // on entry.
  o->setWorldTransform(MakeBtTransform(p, r));
  c_.world->addCollisionObject(o, Group(c.layer), static_cast<int>(c_.layerMask[c.layer & 31]));
  return o;
}

// Leaves the shape with the collider. The body is marked dirty because its compound and mass still
// count this collider, and clearing placed makes the next SyncIn look for an owner again.
void SceneSync::Detach(ColliderCore& c) {
  if (c.object) {
    c_.world->removeCollisionObject(c.object);
    delete c.object;
    c.object = nullptr;
  }
  if (c.body) {
    std::erase(c.body->solids, &c);
    std::erase(c.body->triggers, &c);
    c.body->dirty = true;
    c.body = nullptr;
  }
  c.placed = false;
}

void SceneSync::Place(ColliderCore& c, BodyCore* owner) {
  // Must come first: it needs the old c.body to take the collider off its former body and mark
  // that one for a rebuild.
  Detach(c);
  c.isTrigger = c.collider->isTrigger;
  c.layer = c.collider->GetObject().Layer();
  EnsureShape(c);
  // Set, with the owner, even if there is no shape; otherwise SyncIn would place a broken collider
  // again on every pass.
  c.placed = true;
  c.body = owner;
  if (!c.shape) return;  // bad data, logged when the shape was built; it stays out until edited
  if (owner) {
    InsertById(c.isTrigger ? owner->triggers : owner->solids, &c);
    // A trigger on a body is its own collision object riding along; solids join the compound.
    if (c.isTrigger) c.object = MakeObject(c, true);
    owner->dirty = true;
  } else {
    c.object = MakeObject(c, false);
  }
}

void SceneSync::UpdateStaticPose(ColliderCore& c) {
  if (!c.object) return;
  Vec3 p;
  Quat r;
  ScenePose(c, p, r);
  c.object->setWorldTransform(MakeBtTransform(p, r));
  // Refreshes the broadphase box at once, so a query made before the next step finds the object
  // where it now is.
  c_.world->updateSingleAabb(c.object);
}

// Bullet stores group and mask when an object enters the broadphase, so changing them takes a
// removal and a new insertion. The collider must have an object of its own.
void SceneSync::ReaddObject(ColliderCore& c) {
  c_.world->removeCollisionObject(c.object);
  c_.world->addCollisionObject(c.object, Group(c.layer), static_cast<int>(c_.layerMask[c.layer & 31]));
}

// --- Bodies ---------------------------------------------------------------------------------

void SceneSync::AddBodyToWorld(BodyCore& b) {
  // A body without solid colliders still falls and takes forces, but touches nothing.
  const int mask = b.solids.empty() ? 0 : static_cast<int>(c_.layerMask[b.layer & 31]);
  c_.world->addRigidBody(b.body, Group(b.layer), mask);
  b.inWorld = true;
}

// Works out each collider's pose relative to the body, then the centre of mass, shape and inertia,
// and only then takes the body out of the world, swaps everything and puts it back. It applies
// every setting that SyncIn would otherwise patch singly, so the caller can skip those checks
// afterwards.
void SceneSync::RebuildBody(BodyCore& b) {
  Rigidbody& rb = *b.rb;
  const Transform& bt = rb.GetTransform();
  const Vec3 bp = bt.Position();
  const Quat inv = Quat::Inverse(bt.Rotation());
  auto relPose = [&](ColliderCore& c) {
    Vec3 p;
    Quat r;
    ScenePose(c, p, r);
    // Measured from the object's origin, in the body's axes and world units; localPos below is
    // measured from the centre of mass instead. With an unrotated body at (2, 0, 0), a collider
    // centred at (5, 0, 0) gets (3, 0, 0).
    c.relPos = inv * (p - bp);
    c.relRot = (inv * r).Normalized();
  };

  // Mass spreads over the solids by volume, as if all were of one density.
  std::vector<float> volumes;
  volumes.reserve(b.solids.size());
  float total = 0;
  Vec3 weighted;
  for (ColliderCore* s : b.solids) {
    relPose(*s);
    // The floor keeps the total above zero, so the division for the centre of mass holds even for
    // flat shapes.
    const float v = std::max(ShapeVolume(s->shape), 1e-9f);
    volumes.push_back(v);
    total += v;
    weighted += s->relPos * v;
  }
  for (ColliderCore* t : b.triggers) relPose(*t);
  // Volumes 1 at x = 0 and 3 at x = 4 give 12 / 4, so x = 3. Without solids the centre stays at
  // the object's origin.
  const Vec3 com = b.solids.empty() ? Vec3{} : weighted / total;
  const float mass = SafeMass(rb.mass);
  const bool kinematic = rb.isKinematic;

  btCollisionShape* shape = nullptr;
  btCollisionShape* own = nullptr;
  btVector3 inertia(0, 0, 0);
  if (b.solids.empty()) {
    own = shape = new btSphereShape(0.1f);
    // A solid ball has 2/5 m r², which is 0.1 m for r = 0.5. The small sphere above only fills the
    // place of the shape and has no part in this figure.
    const float i = 0.1f * mass;  // a ball of half a metre
    inertia = btVector3(i, i, i);
  } else if (b.solids.size() == 1 && Near(b.solids[0]->relRot, Quat::Identity())) {
    // The common case (one collider on the body's own object) needs no compound.
    ColliderCore& s = *b.solids[0];
    // With a single solid the centre of mass is that solid's centre, so its offset is zero however
    // far it sits from the object's origin. own stays null here, because the shape belongs to the
    // collider and must not be freed with the body.
    s.localPos = {};
    s.localRot = {};
    shape = s.shape;
    shape->calculateLocalInertia(mass, inertia);
  } else {
    // The box tree is switched on only from five children upwards. Children are added in the order
    // of solids, which ColliderOf relies on to turn a child index into a collider.
    auto* compound = new btCompoundShape(b.solids.size() > 4, static_cast<int>(b.solids.size()));
    own = shape = compound;
    for (size_t i = 0; i < b.solids.size(); ++i) {
      ColliderCore& s = *b.solids[i];
      s.localPos = s.relPos - com;
      s.localRot = s.relRot;
      compound->addChildShape(MakeBtTransform(s.localPos, s.localRot), s.shape);
      // Each child's inertia turned into the body's axes (diagonal kept), moved to the centre.
      const float m = mass * volumes[i] / total;
      btVector3 li;
      s.shape->calculateLocalInertia(m, li);
      const btMatrix3x3 rot(ToBt(s.localRot));
      for (int k = 0; k < 3; ++k) {
        float turned = 0;
        // The diagonal of R I Rᵀ: a quarter turn about z swaps the child's x and y moments.
        for (int j = 0; j < 3; ++j) turned += rot[k][j] * rot[k][j] * li[j];
        // Squared distance from axis k, for the parallel axis theorem. A child at (3, 4, 0) adds
        // 25 m about z but 16 m about x.
        const float arm = s.localPos.SqrMagnitude() - s.localPos[k] * s.localPos[k];
        inertia[k] += turned + m * arm;
      }
    }
  }
  // Bullet takes a zero moment to mean that the body cannot turn about that axis, so each one is
  // kept above zero.
  for (int k = 0; k < 3; ++k) inertia[k] = std::max(inertia[k], 1e-6f * mass);
  for (ColliderCore* t : b.triggers) {
    t->localPos = t->relPos - com;
    t->localRot = t->relRot;
  }

  // The body leaves before its shape and flags change, so no broadphase entry or cached pair made
  // for the old ones stays behind.
  if (b.inWorld) {
    c_.world->removeRigidBody(b.body);
    b.inWorld = false;
  }
  // The new shape goes in before the old compound is destroyed, so the body never points at freed
  // memory.
  b.body->setCollisionShape(shape);
  DestroyShape(b.ownShape);
  b.ownShape = own;
  int flags = b.body->getCollisionFlags() &
              ~(btCollisionObject::CF_KINEMATIC_OBJECT | btCollisionObject::CF_STATIC_OBJECT |
                btCollisionObject::CF_NO_CONTACT_RESPONSE);
  if (kinematic) flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
  if (b.solids.empty()) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
  b.body->setCollisionFlags(flags);
  b.body->setMassProps(kinematic ? 0 : mass, kinematic ? btVector3(0, 0, 0) : inertia);
  // Compared before b.com is overwritten. The result raises the generation below, which makes
  // SyncJoints rebuild constraints whose frames were measured from the old centre.
  const bool comMoved = !Near(com, b.com);
  b.com = com;
  // The core keeps the real mass even when Bullet was given zero for a kinematic body; otherwise
  // SyncIn would see a difference and rebuild on every pass.
  b.mass = mass;
  b.kinematic = kinematic;
  b.inertia = FromBt(inertia);
  // Reads b.com, so it has to follow the assignment above.
  const btTransform frame = BodyFrame(b);
  b.body->setWorldTransform(frame);
  b.body->setInterpolationWorldTransform(frame);
  // The world-space tensor depends on both the new inertia and the orientation just set.
  b.body->updateInertiaTensor();
  if (kinematic) {
    b.body->forceActivationState(DISABLE_DEACTIVATION);
  } else {
    // A body that stops being kinematic must be allowed to sleep again. The state is forced
    // because a plain setActivationState does not replace DISABLE_DEACTIVATION.
    if (b.body->getActivationState() == DISABLE_DEACTIVATION) b.body->forceActivationState(ACTIVE_TAG);
    b.body->activate(true);
  }
  // Comes after setMassProps, since Bullet stores gravity as a force, already multiplied by the
  // mass.
  ApplyGravity(b);
  ApplyFactors(b);
  ApplyCollisionDetection(b);
  // AddBodyToWorld takes group and mask from b.layer, so it is refreshed first.
  b.layer = rb.GetObject().Layer();
  AddBodyToWorld(b);
  if (comMoved) ++b.generation;
  b.seenVersion = bt.Version();
  b.dirty = false;
  c_.orderDirty = true;
  // Last, because the triggers' offsets were just recomputed from the new centre of mass.
  FollowBody(b);
}

void SceneSync::TeleportBody(BodyCore& b) {
  const Transform& t = b.rb->GetTransform();
  const btTransform frame = BodyFrame(b);
  b.body->setWorldTransform(frame);
  // A teleport, not a sweep: a kinematic body gets no velocity from it (MovePosition sweeps).
  b.body->setInterpolationWorldTransform(frame);
  if (!b.kinematic) b.body->activate(true);
  if (b.inWorld) c_.world->updateSingleAabb(b.body);
  b.seenVersion = t.Version();
  // Reparenting can change the depth, and SyncOut needs parents sorted before their children.
  if (Depth(t) != b.depth) c_.orderDirty = true;
  FollowBody(b);
}

// Places each trigger at the body's frame times its local pose. Both are measured from the centre
// of mass, so no further shift is needed.
void SceneSync::FollowBody(BodyCore& b) {
  const btTransform& w = b.body->getWorldTransform();
  for (ColliderCore* t : b.triggers) {
    if (!t->object) continue;
    t->object->setWorldTransform(w * MakeBtTransform(t->localPos, t->localRot));
    c_.world->updateSingleAabb(t->object);
  }
}

void SceneSync::ApplyGravity(BodyCore& b) {
  const int f = b.body->getFlags();
  if (b.rb->useGravity) {
    b.body->setFlags(f & ~BT_DISABLE_WORLD_GRAVITY);
    b.body->setGravity(c_.world->getGravity());
  } else {
    // Without this flag, adding the body to the world would hand it the world's gravity again.
    b.body->setFlags(f | BT_DISABLE_WORLD_GRAVITY);
    b.body->setGravity(btVector3(0, 0, 0));
  }
  b.gravity = b.rb->useGravity;
}

void SceneSync::ApplyFactors(BodyCore& b) {
  using RC = RigidbodyConstraints;
  const RC k = b.rb->constraints;
  // A frozen axis gets 0 and a free one 1: freezing position X and Z gives (0, 1, 0), leaving
  // vertical motion alone.
  auto keep = [k](RC flag) { return HasFlag(k, flag) ? 0.0f : 1.0f; };
  const btVector3 lin(keep(RC::FreezePositionX), keep(RC::FreezePositionY), keep(RC::FreezePositionZ));
  const btVector3 ang(keep(RC::FreezeRotationX), keep(RC::FreezeRotationY), keep(RC::FreezeRotationZ));
  b.body->setLinearFactor(lin);
  b.body->setAngularFactor(ang);
  // Factors only scale what changes velocity; motion already under way stops here.
  b.body->setLinearVelocity(b.body->getLinearVelocity() * lin);
  b.body->setAngularVelocity(b.body->getAngularVelocity() * ang);
  b.constraints = static_cast<int>(k);
}

void SceneSync::ApplyCollisionDetection(BodyCore& b) {
  const auto mode = b.rb->collisionDetectionMode;
  b.collisionDetection = static_cast<int>(mode);
  // A body without solids touches nothing, so it is not swept whatever its mode.
  if (mode != CollisionDetectionMode::Continuous || b.solids.empty()) {
    b.body->setCcdMotionThreshold(0);  // Bullet's "no sweep"
    b.body->setCcdSweptSphereRadius(0);
    return;
  }
  // The swept ball is half the body's thinnest extent: small enough to fit inside the body, so
  // that where it stops the body already touches and the next narrow phase finds the contact.
  btVector3 lo, hi;
  btTransform identity;
  identity.setIdentity();
  // Measured with an identity transform, so the body's present rotation does not inflate the box.
  // A box of 2 x 1 x 0.2 gives a radius of 0.1 and is swept once it moves further than that in one
  // step. The shape must already be set on the body.
  b.body->getCollisionShape()->getAabb(identity, lo, hi);
  const btVector3 size = hi - lo;
  const float thinnest = std::max(1e-4f, std::min({size.x(), size.y(), size.z()}));
  const float radius = 0.5f * thinnest;
  b.body->setCcdSweptSphereRadius(radius);
  b.body->setCcdMotionThreshold(radius);
}

void SceneSync::RemoveBody(BodyCore& b) {
  // Constraints hold pointers to the Bullet body, so they go before it is deleted.
  for (auto& j : c_.joints) {
    if (j->a == &b || j->b == &b) DropConstraint(*j);
  }
  for (ColliderCore* s : b.solids) {
    s->body = nullptr;
    // Makes the next SyncIn place the collider afresh, under a body further up or as a static one.
    s->placed = false;
  }
  for (ColliderCore* t : b.triggers) {
    if (t->object) {
      c_.world->removeCollisionObject(t->object);
      delete t->object;
      t->object = nullptr;
    }
    t->body = nullptr;
    t->placed = false;
  }
  b.solids.clear();
  b.triggers.clear();
  if (b.inWorld) c_.world->removeRigidBody(b.body);
  b.inWorld = false;
  delete b.body;
  b.body = nullptr;
  DestroyShape(b.ownShape);
  b.ownShape = nullptr;
  c_.ownersDirty = true;
  c_.orderDirty = true;
}

void SceneSync::RefreshFilters() {
  for (auto& b : c_.bodies) {
    if (!b->inWorld) continue;
    c_.world->removeRigidBody(b->body);
    AddBodyToWorld(*b);
  }
  for (auto& c : c_.colliders) {
    // Static colliders and triggers have their own objects; solids on a body went back in with it
    // above.
    if (c->object) ReaddObject(*c);
  }
  c_.filtersDirty = false;
}

// --- Joints ---------------------------------------------------------------------------------

void SceneSync::DropConstraint(JointCore& j) {
  if (j.constraint) {
    c_.world->removeConstraint(j.constraint);
    delete j.constraint;
    j.constraint = nullptr;
  }
  // The rest pose is kept, so a constraint rebuilt for the same connection still aims at the
  // original pose.
  j.a = j.b = nullptr;
}

void SceneSync::SyncJoints() {
  for (auto& up : c_.joints) {
    JointCore& j = *up;
    Joint& jt = *j.joint;
    Rigidbody* ra = jt.Body();
    Rigidbody* rbB = jt.connectedBody.Get();
    BodyCore* a = ra ? ra->core_ : nullptr;
    BodyCore* b = rbB ? rbB->core_ : nullptr;
    if (!a || !b || a == b || !a->inWorld || !b->inWorld) {
      DropConstraint(j);
      // Logged once per joint, and only for a missing Rigidbody or a link to itself; an unset
      // connected body is passed over silently. The test of a keeps two null cores from counting
      // as equal.
      if (!j.warned && (!ra || (a && a == b))) {
        j.warned = true;
        c_.log->Error(std::string("Physics: joint on '") + jt.GetObject().Name() +
                      (ra ? "' is connected to its own body; it holds nothing" : "' has no Rigidbody on its object; it holds nothing"));
      }
      continue;
    }
    if (!j.hasRest || !(j.restFor == rbB)) {
      // A new connection: the pose now is the joint's rest pose.
      DropConstraint(j);
      const Transform& ta = ra->GetTransform();
      const Transform& tb = rbB->GetTransform();
      // A's rotation as seen from B. It is taken only when the connection changes, so later
      // rebuilds do not adopt a bent pose as rest.
      j.restRel = (Quat::Inverse(tb.Rotation()) * ta.Rotation()).Normalized();
      j.axes = jt.JointAxes();
      if (jt.autoConfigureConnectedAnchor) jt.connectedAnchor = tb.InverseTransformPoint(ta.TransformPoint(jt.anchor));
      j.restFor = rbB;
      j.hasRest = true;
    }
    if (j.constraint && (j.a != a || j.b != b || j.generationA != a->generation || j.generationB != b->generation ||
                         jt.SettingsChanged())) {
      DropConstraint(j);
    }
    if (j.constraint) continue;
    const Vec3 sa = ra->GetTransform().LossyScale();
    const Vec3 sb = rbB->GetTransform().LossyScale();
    // Anchors are in local units while Bullet's frames are unscaled and start at the centre of
    // mass. Anchor x = 1 with scale 2 and com x = 0.5 gives 1.5.
    const btTransform fa = MakeBtTransform(Vec3::Scale(jt.anchor, sa) - a->com, j.axes);
    // At rest, B's rotation times restRel equals A's rotation, so both frames then point the same
    // way in the world.
    const btTransform fb = MakeBtTransform(Vec3::Scale(jt.connectedAnchor, sb) - b->com, j.restRel * j.axes);
    JointBuild build;
    build.a = a->body;
    build.b = b->body;
    build.frameA = &fa;
    build.frameB = &fb;
    jt.Build(build);
    if (!build.result) continue;
    // Bullet's second argument switches collisions between the linked bodies off, hence the
    // negation.
    c_.world->addConstraint(build.result, !jt.enableCollision);
    j.constraint = build.result;
    j.a = a;
    j.b = b;
    j.generationA = a->generation;
    j.generationB = b->generation;
    // A sleeping body would not respond to the new constraint.
    a->body->activate(true);
    b->body->activate(true);
  }
}

// --- The two directions ---------------------------------------------------------------------

void SceneSync::SyncIn() {
  const bool resolveAll = c_.ownersDirty;
  c_.ownersDirty = false;
  for (auto& up : c_.colliders) {
    ColliderCore& c = *up;
    Collider& col = *c.collider;
    const Transform& t = col.GetTransform();
    const bool moved = t.Version() != c.seenVersion;
    if (moved) {
      c.seenVersion = t.Version();
      const Vec3 s = t.LossyScale();
      // Scale is baked into the shape, so a change of scale needs a new one; a mere move does not.
      if (!(s == c.scale)) {
        c.scale = s;
        c.shapeDirty = true;
      }
    }
    const ShapeDesc d = col.Describe();
    if (!d.SameAs(c.desc)) {
      c.desc = d;
      c.shapeDirty = true;
    }
    // The walk up the parents is made only when the answer may have changed.
    BodyCore* owner = (moved || resolveAll || !c.placed) ? FindOwner(col) : c.body;
    if (!c.placed || c.shapeDirty || owner != c.body || col.isTrigger != c.isTrigger) {
      Place(c, owner);
      continue;
    }
    if (moved) {
      if (!c.body) {
        UpdateStaticPose(c);
      } else if (&col.GetObject() != &c.body->rb->GetObject()) {
        // A child object moved relative to its body: the compound is rebuilt.
        Vec3 p;
        Quat r;
        ScenePose(c, p, r);
        const Transform& bt = c.body->rb->GetTransform();
        const Quat inv = Quat::Inverse(bt.Rotation());
        // Compared in the body's axes, so a child merely carried along by its body causes no
        // rebuild.
        if (!Near(inv * (p - bt.Position()), c.relPos) || !Near((inv * r).Normalized(), c.relRot)) c.body->dirty = true;
      }
    }
    const int layer = col.GetObject().Layer();
    if (layer != c.layer) {
      c.layer = layer;
      // A solid on a body has no object here; its contacts are filtered by the body's layer.
      if (c.object) ReaddObject(c);
    }
  }

  for (auto& up : c_.bodies) {
    BodyCore& b = *up;
    Rigidbody& rb = *b.rb;
    if (SafeMass(rb.mass) != b.mass || rb.isKinematic != b.kinematic) b.dirty = true;
    if (b.dirty) {
      RebuildBody(b);
      continue;
    }
    if (rb.GetTransform().Version() != b.seenVersion) TeleportBody(b);
    if (rb.useGravity != b.gravity) ApplyGravity(b);
    if (static_cast<int>(rb.constraints) != b.constraints) ApplyFactors(b);
    if (static_cast<int>(rb.collisionDetectionMode) != b.collisionDetection) ApplyCollisionDetection(b);
    const int layer = rb.GetObject().Layer();
    if (layer != b.layer) {
      b.layer = layer;
      if (b.inWorld) {
        c_.world->removeRigidBody(b.body);
        AddBodyToWorld(b);
      }
    }
  }

  // Joints need bodies that are in the world with their final centres and generations, so they
  // follow both loops.
  SyncJoints();
  if (c_.filtersDirty) RefreshFilters();
  // Every compound that could still point at a retired shape has been rebuilt by now.
  for (btCollisionShape* s : retired_) DestroyShape(s);
  retired_.clear();
}

void SceneSync::SortWriteOrder() {
  c_.writeOrder.clear();
  for (auto& b : c_.bodies) {
    b->depth = Depth(b->rb->GetTransform());
    c_.writeOrder.push_back(b.get());
  }
  // Ties are broken by id, which gives the same order for the same scene.
  std::sort(c_.writeOrder.begin(), c_.writeOrder.end(),
            [](const BodyCore* x, const BodyCore* y) { return x->depth != y->depth ? x->depth < y->depth : x->id < y->id; });
  c_.orderDirty = false;
}

void SceneSync::SyncOut() {
  if (c_.orderDirty) SortWriteOrder();
  // Parents first, so that a child's world pose is set against its parent's new pose.
  for (BodyCore* b : c_.writeOrder) {
    if (!b->inWorld) continue;
    const bool landed = b->hasMovePos || b->hasMoveRot;
    b->hasMovePos = b->hasMoveRot = false;
    // A kinematic body is written only if a move was requested, a dynamic one only while awake;
    // the rest keep the pose their object has.
    if (b->kinematic ? !landed : !b->body->isActive()) continue;
    const btTransform& w = b->body->getWorldTransform();
    const Quat r = FromBt(w.getRotation());
    // Reverses BodyFrame: from the centre of mass back to the object's origin.
    b->rb->GetTransform().SetPositionAndRotation(FromBt(w.getOrigin()) - r * b->com, r);
    b->seenVersion = b->rb->GetTransform().Version();
  }
  // A second pass, because a kinematic child's final pose is known only once all the writes above
  // are done.
  for (BodyCore* b : c_.writeOrder) {
    if (!b->inWorld) continue;
    // A kinematic body under a moving object follows it.
    if (b->kinematic && b->rb->GetTransform().Version() != b->seenVersion) {
      TeleportBody(*b);
    } else if (!b->triggers.empty()) {
      FollowBody(*b);
    }
    b->seenVersion = b->rb->GetTransform().Version();
  }
  // Colliders moved by these writes must not count as moved at the next SyncIn.
  for (auto& c : c_.colliders) c->seenVersion = c->collider->GetTransform().Version();
}

}  // namespace engine::detail
