/*
 * Drives a physical limb to repeat the rotation of an animated bone. Start configures the joint
 * once and stores the inverse of the bone's starting rotation; FixedUpdate combines that with the
 * current rotation to aim the drive.
 */
#include "game/robots/JointFollowAnimRot.h"

#include "engine/Log.h"
#include "engine/Transform.h"

namespace game {

using engine::Quat;

void JointFollowAnimRot::Fields(engine::FieldVisitor& v) {
  v.Field("invert", invert);
  v.Field("torqueForce", torqueForce);
  v.Field("angularDamping", angularDamping);
  v.Field("maxForce", maxForce);
  v.Field("springForce", springForce);
  v.Field("springDamping", springDamping);
  v.Field("targetVel", targetVel);
  v.Field("target", target);
  v.Field("limb", limb);
}

void JointFollowAnimRot::Start() {
  joint = GetComponent<engine::ConfigurableJoint>();
  // The joint reference stays null here, which makes FixedUpdate return at once on each step.
  if (!joint) {
    Log().Error("JointFollowAnimRot on " + GetObject().Name() + ": no ConfigurableJoint; the limb does not follow.");
    return;
  }
  drive.positionSpring = kDriveSpring;
  drive.positionDamper = 0;
  drive.maximumForce = kDriveMaximumForce;
  engine::ConfigurableJoint& j = *joint;
  j.slerpDrive = drive;
  j.rotationDriveMode = engine::RotationDriveMode::Slerp;
  j.projectionMode = engine::JointProjectionMode::None;
  j.configuredInWorldSpace = false;
  j.swapBodies = true;
  // Free rotation leaves the turning to the slerp drive, while locked position keeps the limb
  // attached at its anchor.
  j.angularXMotion = j.angularYMotion = j.angularZMotion = engine::ConfigurableJointMotion::Free;
  j.xMotion = j.yMotion = j.zMotion = engine::ConfigurableJointMotion::Locked;
  j.targetAngularVelocity = engine::Vec3::Zero();
  if (!target) {
    Log().Error("JointFollowAnimRot on " + GetObject().Name() + ": target not assigned.");
    return;
  }
  startingRotation = Quat::Inverse(target->GetTransform().LocalRotation());
  startingPosition = target->GetTransform().LocalPosition();
}

void JointFollowAnimRot::FixedUpdate() {
  if (!joint || !target) return;
  const engine::Transform& t = target->GetTransform();
  // Yields the change since Start, not the absolute pose. A bone that began at 30 degrees and now
  // stands at 50 about the same axis gives 20; with invert set the joint gets -20.
  const Quat rotation = t.LocalRotation() * startingRotation;
  joint->targetRotation = invert ? Quat::Inverse(rotation) : rotation;
  joint->targetPosition = t.LocalPosition();
}

}  // namespace game
