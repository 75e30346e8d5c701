/*
 * Gives game code access to a Bullet rigid body, which exists only while core_ is set. Without it,
 * reads fall back to the transform or to pending velocities, velocity setters store their value
 * for later, and forces are dropped. Velocity setters and force calls run CatchUp first, so that
 * fields edited since the last step already count. Bullet places a body at its centre of mass
 * while the object has its own pivot, so positions are converted between the two.
 */
#include "engine/physics/Rigidbody.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsInternal.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

using detail::FromBt;
using detail::ToBt;

namespace {

// Guards the values handed to Bullet, where one NaN would spread through velocity and pose into
// everything the body touches.
bool Finite(Vec3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

}  // namespace

// Covers a body destroyed while it is still registered, so the world does not keep a reference to
// it.
Rigidbody::~Rigidbody() {
  if (core_ && world_) world_->Unregister(*this);
}

void Rigidbody::Fields(FieldVisitor& v) {
  v.Field("mass", mass);
  v.Field("drag", drag);
  v.Field("angularDrag", angularDrag);
  v.Field("useGravity", useGravity);
  v.Field("isKinematic", isKinematic);
  v.Enum("interpolation", interpolation);
  v.Enum("constraints", constraints);
  v.Field("maxAngularVelocity", maxAngularVelocity);
  v.Enum("collisionDetectionMode", collisionDetectionMode);
}

// Syncs only when a field that changes how forces act differs from the built body. Drag, the
// angular speed limit and the collision mode are not compared, so editing those alone triggers
// nothing here. Mass is compared after SafeMass, because a raw mass of 0 would never equal the
// corrected value and would sync on every call.
void Rigidbody::CatchUp() {
  if (!core_ || !world_) return;
  // A body switched on since the last step is not built yet: its pose, shape and mass would
  // still be the placeholder's (at the origin), and a blast measured from there misses it.
  if (core_->dirty || isKinematic != core_->kinematic || detail::SafeMass(mass) != core_->mass || useGravity != core_->gravity ||
      static_cast<int>(constraints) != core_->constraints) {
    world_->SyncTransforms();
  }
}

void Rigidbody::OnEnable() { GetEngine().Service<PhysicsWorld>().Register(*this); }

void Rigidbody::OnDisable() {
  if (world_) world_->Unregister(*this);
}

// --- State ----------------------------------------------------------------------------------

Vec3 Rigidbody::Velocity() const { return core_ ? FromBt(core_->body->getLinearVelocity()) : pendingVelocity_; }

// A non-finite value is logged and the previous velocity stays. Out of the world, the value waits
// in pendingVelocity_.
void Rigidbody::SetVelocity(Vec3 v) {
  CatchUp();
  if (!Finite(v)) {
    Log().Error("Rigidbody: a non-finite velocity was ignored on '" + GetObject().Name() + "'");
    return;
  }
  if (!core_) {
    pendingVelocity_ = v;
    return;
  }
  // setLinearVelocity does not apply the axis factor itself, so it is multiplied in here: with a
  // factor of (0, 1, 1), a velocity of (3, 0, 1) is stored as (0, 0, 1).
  core_->body->setLinearVelocity(ToBt(v) * core_->body->getLinearFactor());
  if (!core_->kinematic) core_->body->activate(true);
}

Vec3 Rigidbody::AngularVelocity() const {
  return core_ ? FromBt(core_->body->getAngularVelocity()) : pendingAngularVelocity_;
}

// Works like SetVelocity, with the angular factor masking locked axes. maxAngularVelocity is not
// applied here.
void Rigidbody::SetAngularVelocity(Vec3 w) {
  CatchUp();
  if (!Finite(w)) {
    Log().Error("Rigidbody: a non-finite angular velocity was ignored on '" + GetObject().Name() + "'");
    return;
  }
  if (!core_) {
    pendingAngularVelocity_ = w;
    return;
  }
  core_->body->setAngularVelocity(ToBt(w) * core_->body->getAngularFactor());
  if (!core_->kinematic) core_->body->activate(true);
}

Vec3 Rigidbody::Position() const {
  if (!core_) return GetTransform().Position();
  const btTransform& w = core_->body->getWorldTransform();
  // Steps back from the centre of mass to the pivot. For an unrotated body with com (0, -0.3, 0)
  // whose Bullet origin is at y = 1.2, the pivot is at y = 1.5.
  return FromBt(w.getOrigin()) - FromBt(w.getRotation()) * core_->com;
}

Quat Rigidbody::Rotation() const {
  if (!core_) return GetTransform().Rotation();
  return FromBt(core_->body->getWorldTransform().getRotation());
}

// com is stored with the object's scale included, so it is divided out: 0.6 at scale 2 gives 0.3.
// An axis scaled to 0 yields 0 instead of a division by zero.
Vec3 Rigidbody::CenterOfMass() const {
  if (!core_) return {};
  const Vec3 s = GetTransform().LossyScale();
  auto div = [](float a, float b) { return b == 0 ? 0.0f : a / b; };
  return {div(core_->com.x, s.x), div(core_->com.y, s.y), div(core_->com.z, s.z)};
}

Vec3 Rigidbody::WorldCenterOfMass() const {
  if (!core_) return GetTransform().Position();
  return FromBt(core_->body->getWorldTransform().getOrigin());
}

Vec3 Rigidbody::GetPointVelocity(Vec3 worldPoint) const {
  if (!core_) return pendingVelocity_;
  // Bullet expects the point relative to the centre of mass, not the pivot. Spin adds to the
  // result: at 2 rad/s about z, a point 0.5 m along x gains 1 m/s along y.
  const btVector3 rel = ToBt(worldPoint) - core_->body->getWorldTransform().getOrigin();
  return FromBt(core_->body->getVelocityInLocalPoint(rel));
}

Vec3 Rigidbody::InertiaTensor() const { return core_ && !core_->kinematic ? core_->inertia : Vec3{}; }

// --- Forces ---------------------------------------------------------------------------------

void Rigidbody::AddForce(Vec3 force, ForceMode mode) {
  // Comes before the kinematic test, so a body just switched to dynamic accepts the force, and one
  // just switched to kinematic ignores it.
  CatchUp();
  if (!core_ || core_->kinematic) return;
  if (!Finite(force)) {
    Log().Error("Rigidbody: a non-finite force was ignored on '" + GetObject().Name() + "'");
    return;
  }
  btRigidBody& b = *core_->body;
  const btVector3 f = ToBt(force);
  switch (mode) {
    case ForceMode::Force: b.applyCentralForce(f); break;
    // Scaling by mass cancels Bullet's division by it: 2 m/s² on a 3 kg body is applied as 6 N.
    case ForceMode::Acceleration: b.applyCentralForce(f * core_->mass); break;
    case ForceMode::Impulse: b.applyCentralImpulse(f); break;
    // The force and impulse calls apply the linear factor internally; setting the velocity
    // directly does not, so frozen axes are masked here.
    case ForceMode::VelocityChange: b.setLinearVelocity(b.getLinearVelocity() + f * b.getLinearFactor()); break;
  }
  b.activate(true);
}

// Only the direction is local. The force still acts at the centre of mass and causes no spin.
void Rigidbody::AddRelativeForce(Vec3 force, ForceMode mode) { AddForce(Rotation() * force, mode); }

void Rigidbody::AddTorque(Vec3 torque, ForceMode mode) {
  CatchUp();
  if (!core_ || core_->kinematic) return;
  if (!Finite(torque)) {
    Log().Error("Rigidbody: a non-finite torque was ignored on '" + GetObject().Name() + "'");
    return;
  }
  btRigidBody& b = *core_->body;
  const btVector3 t = ToBt(torque);
  switch (mode) {
    case ForceMode::Force: b.applyTorque(t); break;
    case ForceMode::Impulse: b.applyTorqueImpulse(t); break;
    case ForceMode::Acceleration: {
      // Mass-free: the torque that gives this angular acceleration, through the inertia.
      const btMatrix3x3& invI = b.getInvInertiaTensorWorld();
      // A body that cannot turn about some axis has a singular inverse inertia, which cannot be
      // inverted, so the torque is skipped. Otherwise an inverse inertia of 0.5 and a request for
      // 3 rad/s² give 6 N·m.
      if (invI.determinant() != 0) b.applyTorque(invI.inverse() * t);
      break;
    }
    case ForceMode::VelocityChange: b.setAngularVelocity(b.getAngularVelocity() + t * b.getAngularFactor()); break;
  }
  b.activate(true);
}

void Rigidbody::AddForceAtPosition(Vec3 force, Vec3 worldPosition, ForceMode mode) {
  CatchUp();
  if (!core_ || core_->kinematic) return;
  if (!Finite(force) || !Finite(worldPosition)) {
    Log().Error("Rigidbody: a non-finite force was ignored on '" + GetObject().Name() + "'");
    return;
  }
  btRigidBody& b = *core_->body;
  // The lever arm is measured from the centre of mass; a force whose line passes through that
  // point causes no spin.
  const btVector3 rel = ToBt(worldPosition) - b.getWorldTransform().getOrigin();
  const btVector3 f = ToBt(force);
  switch (mode) {
    case ForceMode::Force: b.applyForce(f, rel); break;
    case ForceMode::Acceleration: b.applyForce(f * core_->mass, rel); break;
    case ForceMode::Impulse: b.applyImpulse(f, rel); break;
    // The impulse is scaled so that the linear part is exact: a change of 3 m/s on 2 kg becomes 6
    // N·s. The spin it adds still depends on the lever arm and inertia.
    case ForceMode::VelocityChange: b.applyImpulse(f * core_->mass, rel); break;
  }
  b.activate(true);
}

void Rigidbody::AddExplosionForce(float force, Vec3 position, float radius, float upwardsModifier, ForceMode mode) {
  CatchUp();
  if (!core_ || core_->kinematic) return;
  if (!std::isfinite(force) || !Finite(position) || !std::isfinite(radius) || !std::isfinite(upwardsModifier)) {
    Log().Error("Rigidbody: a non-finite explosion was ignored on '" + GetObject().Name() + "'");
    return;
  }
  // The force acts at the surface point nearest the blast; inside, or with no collider, at the
  // centre of mass.
  Vec3 at = WorldCenterOfMass();
  float best = kInfiniteDistance;
  bool inside = false;
  for (detail::ColliderCore* s : core_->solids) {
    Vec3 p;
    float d;
    // A collider that yields no surface point is passed over; if none yields one, the centre of
    // mass chosen above stays.
    if (!detail::ClosestSurfacePoint(*s, position, p, d)) continue;
    if (d <= 0) {
      inside = true;
      break;
    }
    if (d < best) {
      best = d;
      at = p;
    }
  }
  // An earlier collider may already have moved the point to its surface, so it is reset here.
  if (inside) at = WorldCenterOfMass();
  const float distance = Vec3::Distance(at, position);
  if (radius > 0 && distance > radius) return;
  // Measured from the real blast position, not the lowered one: force 100 at distance 2 with
  // radius 5 has a falloff of 0.6 and applies 60. A radius of 0 or less means no falloff.
  const float falloff = radius > 0 ? 1 - distance / radius : 1;
  // The upward modifier lowers the blast for the direction only, which throws bodies upward.
  const Vec3 from = position - Vec3::Up() * upwardsModifier;
  // With the blast 2 m to the side at the same height and a modifier of 1, the direction is about
  // 0.89 sideways and 0.45 up.
  const Vec3 dir = (at - from).Normalized();
  // When the point coincides with the lowered blast centre there is no direction to push in, so
  // nothing is applied.
  if (dir == Vec3{} || falloff <= 0) return;
  AddForceAtPosition(dir * (force * falloff), at, mode);
}

void Rigidbody::DriveRotation(Quat target, float spring, float damper, float maxTorque) {
  CatchUp();
  // The negated comparisons also reject NaN, which a plain test for below zero would let through.
  if (!core_ || core_->kinematic || !(spring >= 0) || !(damper >= 0) || (spring == 0 && damper == 0)) return;
  btRigidBody& b = *core_->body;
  // The torque is solved for one fixed step, so it should be requested anew before every step in
  // which it is to act.
  const float dt = Time().fixedDeltaTime;
  const btVector3 error = detail::RotationError(b.getWorldTransform().getRotation(), ToBt(target.Normalized()));
  const btMatrix3x3 s = btMatrix3x3::getIdentity() * btScalar(spring);
  const btMatrix3x3 c = btMatrix3x3::getIdentity() * btScalar(damper);
  btVector3 torque = detail::ImplicitDrive(s, c, detail::InverseInertia(b), error, b.getAngularVelocity(), dt);
  const btScalar len = torque.length();
  // Scales the whole vector, which keeps the axis: a torque of 50 with a limit of 20 is multiplied
  // by 0.4.
  if (len > maxTorque && len > 0) torque *= maxTorque / len;
  b.applyTorque(torque);
}

// --- Motion ---------------------------------------------------------------------------------

void Rigidbody::MovePosition(Vec3 position) {
  if (!Finite(position)) return;
  if (!core_) {
    GetTransform().SetPosition(position);
    return;
  }
  // In the world the move is only recorded for the next step, so Position() does not change yet
  // and a second call before then replaces the first. Out of the world the transform moves at
  // once.
  core_->hasMovePos = true;
  core_->movePos = position;
}

void Rigidbody::MoveRotation(Quat rotation) {
  if (!core_) {
    GetTransform().SetRotation(rotation);
    return;
  }
  core_->hasMoveRot = true;
  // Position and rotation have separate flags, so either can be requested without the other.
  core_->moveRot = rotation.Normalized();
}

void Rigidbody::Sleep() {
  CatchUp();
  if (!core_ || core_->kinematic) return;
  // Clearing both velocities keeps the body from resuming its old motion when it wakes.
  core_->body->setLinearVelocity(btVector3(0, 0, 0));
  core_->body->setAngularVelocity(btVector3(0, 0, 0));
  // The forced variant is used because Bullet's plain setter leaves the state alone on bodies
  // whose deactivation is disabled.
  core_->body->forceActivationState(ISLAND_SLEEPING);
}

void Rigidbody::WakeUp() {
  CatchUp();
  if (core_ && !core_->kinematic) core_->body->activate(true);
}

// A body that is out of the world reports false, not asleep.
bool Rigidbody::IsSleeping() const { return core_ && core_->body->getActivationState() == ISLAND_SLEEPING; }

}  // namespace engine
