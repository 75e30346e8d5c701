/*
 * Joins two bodies with Bullet's fixed constraint, using the bodies and joint frames supplied in
 * the build record.
 */
#include "engine/physics/FixedJoint.h"

#include <btBulletDynamicsCommon.h>

#include "engine/physics/PhysicsInternal.h"

namespace engine {

void FixedJoint::Fields(FieldVisitor& v) { JointFields(v); }

void FixedJoint::Build(detail::JointBuild& build) {
  build.result = new btFixedConstraint(*build.a, *build.b, *build.frameA, *build.frameB);
}

}  // namespace engine
