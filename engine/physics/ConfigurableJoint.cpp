#include "engine/physics/ConfigurableJoint.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/physics/PhysicsInternal.h"

namespace engine {

using detail::FromBt;
using detail::ToBt;

namespace {

// Bullet's Euler decomposition is singular at ±90° about the middle axis.
constexpr float kMaxYLimit = 89.0f;

void SetAxis(btGeneric6DofSpring2Constraint& c, int index, ConfigurableJointMotion motion, float lo, float hi) {
  switch (motion) {
    case ConfigurableJointMotion::Locked: c.setLimit(index, 0, 0); break;
    case ConfigurableJointMotion::Limited: c.setLimit(index, std::min(lo, hi), std::max(lo, hi)); break;
    case ConfigurableJointMotion::Free: c.setLimit(index, 1, -1); break;  // lower above upper: free
  }
}

// A soft limit as the error reduction and constraint force mixing of a spring–damper.
void SoftenAxis(btGeneric6DofSpring2Constraint& c, int index, const SoftJointLimitSpring& s, float dt) {
  if (!(s.spring > 0)) return;
  const float soft = s.spring * dt + std::max(s.damper, 0.0f);
  c.setParam(BT_CONSTRAINT_STOP_ERP, s.spring * dt / soft, index);
  c.setParam(BT_CONSTRAINT_STOP_CFM, 1.0f / (dt * soft), index);
}

btMatrix3x3 Diagonal(float x, float y, float z) { return btMatrix3x3(x, 0, 0, 0, y, 0, 0, 0, z); }

/// A joint-space diagonal matrix turned into world axes.
btMatrix3x3 ToWorld(const btMatrix3x3& basis, const btMatrix3x3& joint) { return basis * joint * basis.transpose(); }

/// Clamps a world vector per joint axis.
btVector3 ClampPerAxis(const btMatrix3x3& basis, const btVector3& v, const btVector3& limit) {
  btVector3 j = basis.transpose() * v;
  for (int i = 0; i < 3; ++i) j[i] = std::clamp(j[i], -limit[i], limit[i]);
  return basis * j;
}

float Spring(const JointDrive& d) { return std::isfinite(d.positionSpring) ? std::max(d.positionSpring, 0.0f) : 0.0f; }
float Damper(const JointDrive& d) { return std::isfinite(d.positionDamper) ? std::max(d.positionDamper, 0.0f) : 0.0f; }
float MaxForce(const JointDrive& d) { return std::isnan(d.maximumForce) ? 0.0f : std::max(d.maximumForce, 0.0f); }

}  // namespace

void ConfigurableJoint::Fields(FieldVisitor& v) {
  JointFields(v);
  v.Field("axis", axis);
  v.Field("secondaryAxis", secondaryAxis);
  v.Enum("xMotion", xMotion);
  v.Enum("yMotion", yMotion);
  v.Enum("zMotion", zMotion);
  v.Enum("angularXMotion", angularXMotion);
  v.Enum("angularYMotion", angularYMotion);
  v.Enum("angularZMotion", angularZMotion);
  v.Field("linearLimit", linearLimit);
  v.Field("linearLimitSpring", linearLimitSpring);
  v.Field("lowAngularXLimit", lowAngularXLimit);
  v.Field("highAngularXLimit", highAngularXLimit);
  v.Field("angularYLimit", angularYLimit);
  v.Field("angularZLimit", angularZLimit);
  v.Field("angularXLimitSpring", angularXLimitSpring);
  v.Field("angularYZLimitSpring", angularYZLimitSpring);
  v.Field("targetPosition", targetPosition);
  v.Field("targetVelocity", targetVelocity);
  v.Field("xDrive", xDrive);
  v.Field("yDrive", yDrive);
  v.Field("zDrive", zDrive);
  v.Field("targetRotation", targetRotation);
  v.Field("targetAngularVelocity", targetAngularVelocity);
  v.Enum("rotationDriveMode", rotationDriveMode);
  v.Field("angularXDrive", angularXDrive);
  v.Field("angularYZDrive", angularYZDrive);
  v.Field("slerpDrive", slerpDrive);
  v.Enum("projectionMode", projectionMode);
  v.Field("projectionDistance", projectionDistance);
  v.Field("projectionAngle", projectionAngle);
  v.Field("configuredInWorldSpace", configuredInWorldSpace);
  v.Field("swapBodies", swapBodies);
}

Quat ConfigurableJoint::JointAxes() const {
  Vec3 x = axis.Normalized();
  if (x == Vec3{}) x = Vec3::Right();
  Vec3 y = secondaryAxis - x * Vec3::Dot(x, secondaryAxis);
  if (y.Normalized() == Vec3{}) y = Vec3::Cross(x, std::fabs(x.y) < 0.9f ? Vec3::Up() : Vec3::Forward());
  y = y.Normalized();
  const Quat axes = Quat::LookRotation(Vec3::Cross(x, y), y);
  // World-space axes are read once, at connection, into this object's frame.
  return configuredInWorldSpace ? (Quat::Inverse(GetTransform().Rotation()) * axes).Normalized() : axes;
}

Quat ConfigurableJoint::TargetRotationFor(Quat relative) const {
  const Quat j = Core() && Core()->hasRest ? Core()->axes : JointAxes();
  return (Quat::Inverse(j) * Quat::Inverse(relative.Normalized()) * RestRelativeRotation() * j).Normalized();
}

ConfigurableJoint::Shape ConfigurableJoint::CurrentShape() const {
  Shape s{};
  s.axis = axis;
  s.secondaryAxis = secondaryAxis;
  s.anchor = anchor;
  s.connectedAnchor = connectedAnchor;
  s.motion[0] = xMotion;
  s.motion[1] = yMotion;
  s.motion[2] = zMotion;
  s.motion[3] = angularXMotion;
  s.motion[4] = angularYMotion;
  s.motion[5] = angularZMotion;
  s.limits[0] = linearLimit.limit;
  s.limits[1] = lowAngularXLimit.limit;
  s.limits[2] = highAngularXLimit.limit;
  s.limits[3] = angularYLimit.limit;
  s.limits[4] = angularZLimit.limit;
  s.springs[0] = linearLimitSpring.spring;
  s.springs[1] = linearLimitSpring.damper;
  s.springs[2] = angularXLimitSpring.spring;
  s.springs[3] = angularXLimitSpring.damper;
  s.springs[4] = angularYZLimitSpring.spring;
  s.springs[5] = angularYZLimitSpring.damper;
  s.worldSpace = configuredInWorldSpace;
  return s;
}

bool ConfigurableJoint::SettingsChanged() const { return !(CurrentShape() == built_); }

void ConfigurableJoint::Build(detail::JointBuild& build) {
  built_ = CurrentShape();
  auto* c = new btGeneric6DofSpring2Constraint(*build.a, *build.b, *build.frameA, *build.frameB, RO_XYZ);
  const float lin = std::fabs(linearLimit.limit);
  SetAxis(*c, 0, xMotion, -lin, lin);
  SetAxis(*c, 1, yMotion, -lin, lin);
  SetAxis(*c, 2, zMotion, -lin, lin);
  SetAxis(*c, 3, angularXMotion, lowAngularXLimit.limit * kDeg2Rad, highAngularXLimit.limit * kDeg2Rad);
  const float y = std::min(std::fabs(angularYLimit.limit), kMaxYLimit) * kDeg2Rad;
  const float z = std::min(std::fabs(angularZLimit.limit), 180.0f) * kDeg2Rad;
  SetAxis(*c, 4, angularYMotion, -y, y);
  SetAxis(*c, 5, angularZMotion, -z, z);
  const float dt = Time().fixedDeltaTime;
  for (int i = 0; i < 3; ++i) SoftenAxis(*c, i, linearLimitSpring, dt);
  SoftenAxis(*c, 3, angularXLimitSpring, dt);
  SoftenAxis(*c, 4, angularYZLimitSpring, dt);
  SoftenAxis(*c, 5, angularYZLimitSpring, dt);
  build.result = c;
}

void ConfigurableJoint::ApplyDrives(float dt) {
  const detail::JointCore* core = Core();
  if (!core || !core->constraint || !core->a || !core->b) return;
  auto* c = static_cast<btGeneric6DofSpring2Constraint*>(core->constraint);
  btRigidBody& a = *core->a->body;
  btRigidBody& b = *core->b->body;
  // Between two bodies that do not move under forces (a puppet held kinematic while its robot
  // waits for its wave) a drive acts on nothing, and kinematic bodies never sleep: the next step
  // with a dynamic side sets every motor afresh.
  if (a.isStaticOrKinematicObject() && b.isStaticOrKinematicObject()) return;
  const btTransform wa = a.getWorldTransform() * c->getFrameOffsetA();
  const btTransform wb = b.getWorldTransform() * c->getFrameOffsetB();
  const btMatrix3x3& basis = wb.getBasis();  // the connected body's joint frame: the rest pose
  bool acted = false;

  // Rotation: this body's joint frame is pulled to the connected one's turned by the target.
  // The drive runs inside Bullet's solver as one motor row per joint axis, made soft with the
  // constraint-force mixing of a spring–damper: implicit (stable at any stiffness) and, unlike a
  // torque set before the step, as stiff against loads from other joints as its spring says.
  const bool slerp = rotationDriveMode == RotationDriveMode::Slerp;
  const JointDrive& dx = slerp ? slerpDrive : angularXDrive;
  const JointDrive& dyz = slerp ? slerpDrive : angularYZDrive;
  c->calculateTransforms();
  const btQuaternion want = wb.getRotation() * ToBt(targetRotation.Normalized()).inverse();
  const btVector3 error = detail::RotationError(wa.getRotation(), want);
  const btVector3 spin = basis * ToBt(targetAngularVelocity);
  for (int i = 0; i < 3; ++i) {
    const JointDrive& d = i == 0 ? dx : dyz;
    const float k = Spring(d), damp = Damper(d);
    const ConfigurableJointMotion m = i == 0 ? angularXMotion : (i == 1 ? angularYMotion : angularZMotion);
    if ((k == 0 && damp == 0) || m == ConfigurableJointMotion::Locked) {
      c->enableMotor(3 + i, false);
      continue;
    }
    const btVector3 ax = c->getAxis(i);
    const float soft = dt * k + damp;
    c->enableMotor(3 + i, true);
    c->setTargetVelocity(3 + i, k / soft * error.dot(ax) + spin.dot(ax));
    c->setMaxMotorForce(3 + i, std::min(MaxForce(d), 1e30f));
    c->setParam(BT_CONSTRAINT_CFM, 1 / (dt * soft), 3 + i);
    acted = true;
  }

  // Position: this anchor is pulled to the connected anchor plus the target, on unlocked axes.
  const JointDrive* lin[3] = {&xDrive, &yDrive, &zDrive};
  const ConfigurableJointMotion motion[3] = {xMotion, yMotion, zMotion};
  btVector3 ks, cs, caps;
  bool any = false;
  for (int i = 0; i < 3; ++i) {
    const bool on = motion[i] != ConfigurableJointMotion::Locked;
    ks[i] = on ? Spring(*lin[i]) : 0;
    cs[i] = on ? Damper(*lin[i]) : 0;
    caps[i] = MaxForce(*lin[i]);
    any = any || ks[i] > 0 || cs[i] > 0;
  }
  if (any) {
    const btMatrix3x3 spring = ToWorld(basis, Diagonal(ks.x(), ks.y(), ks.z()));
    const btMatrix3x3 damper = ToWorld(basis, Diagonal(cs.x(), cs.y(), cs.z()));
    const btVector3 offset = wb.getOrigin() + basis * ToBt(targetPosition) - wa.getOrigin();
    const btVector3 vel = a.getVelocityInLocalPoint(wa.getOrigin() - a.getWorldTransform().getOrigin()) -
                          b.getVelocityInLocalPoint(wb.getOrigin() - b.getWorldTransform().getOrigin()) -
                          basis * ToBt(targetVelocity);
    const btScalar inv = a.getInvMass() + b.getInvMass();
    const btMatrix3x3 k = Diagonal(inv, inv, inv);
    const btVector3 force = ClampPerAxis(basis, detail::ImplicitDrive(spring, damper, k, offset, vel, dt), caps);
    a.applyCentralForce(force);
    b.applyCentralForce(-force);
    acted = true;
  }
  if (acted) {
    // Driven bodies never fall asleep.
    a.activate(true);
    b.activate(true);
  }
}

}  // namespace engine
