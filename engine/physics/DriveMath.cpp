// Spring–damper drives that stay stable at any stiffness. An explicit spring (torque = k × error)
// blows up once k × dt² outgrows the inertia, and the arms stiffen held robots to 50000. Solving
// for the velocity at the end of the step instead (the implicit form) only ever damps.
#include <btBulletDynamicsCommon.h>

#include <cmath>

#include "engine/physics/PhysicsInternal.h"

namespace engine::detail {

btVector3 ImplicitDrive(const btMatrix3x3& spring, const btMatrix3x3& damper, const btMatrix3x3& k,
                        const btVector3& error, const btVector3& velocity, float dt) {
  // τ = S e − D v',  v' = v + dt K τ,  D = S dt + C   →   (I + dt D K) τ = S e − D v
  const btMatrix3x3 d = spring * btScalar(dt) + damper;
  btMatrix3x3 a = (d * k) * btScalar(dt);
  a[0][0] += 1;
  a[1][1] += 1;
  a[2][2] += 1;
  const btVector3 rhs = spring * error - d * velocity;
  const btScalar det = a.determinant();
  if (!std::isfinite(det) || std::fabs(det) < 1e-12f) return btVector3(0, 0, 0);
  btVector3 tau = a.inverse() * rhs;
  if (!std::isfinite(tau.x()) || !std::isfinite(tau.y()) || !std::isfinite(tau.z())) return btVector3(0, 0, 0);
  return tau;
}

btVector3 RotationError(const btQuaternion& from, const btQuaternion& to) {
  btQuaternion q = to * from.inverse();
  if (q.w() < 0) q = -q;
  q.normalize();
  const btVector3 v(q.x(), q.y(), q.z());
  const btScalar s = v.length();
  if (s < 1e-9f) return btVector3(0, 0, 0);
  const btScalar angle = 2 * std::atan2(s, q.w());
  return v * (angle / s);
}

btMatrix3x3 InverseInertia(const btRigidBody& body) {
  if (body.getInvMass() == 0) return btMatrix3x3(0, 0, 0, 0, 0, 0, 0, 0, 0);
  const btVector3 f = body.getAngularFactor();
  const btMatrix3x3 factor(f.x(), 0, 0, 0, f.y(), 0, 0, 0, f.z());
  return factor * body.getInvInertiaTensorWorld() * factor;
}

}  // namespace engine::detail
