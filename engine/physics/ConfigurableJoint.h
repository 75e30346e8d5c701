#pragma once
// A joint with six axes, each locked, limited or free, and spring drives toward a target pose.
//
// Joint space: x = `axis`, y = `secondaryAxis` (made perpendicular), z = x × y, all in this
// object's local space. Limits and targets are relative to the rest pose (the relative pose of
// the two bodies when the joint connected). Angular limits are in degrees: x from
// `lowAngularXLimit` to `highAngularXLimit`, y and z symmetric (y is kept within ±89°).
//
// `targetRotation` (joint space) is the rotation the drives pull toward: with identity the body
// returns to its rest pose; in general the body's rotation relative to the connected body is
// driven to  rest × J × inverse(targetRotation) × inverse(J),  J being the joint axes. Use
// `TargetRotationFor` to get the target for a wanted relative rotation. Angular drives are soft
// motors inside the solver (one per joint axis; Slerp gives all three the same spring), so very
// stiff settings stay stable and hold against loads; linear drives are forces set before the step.
// A drive does not act on a Locked axis.

#include "engine/physics/Joint.h"
#include "engine/physics/JointSettings.h"

namespace engine {

class ConfigurableJoint : public Joint {
  ENGINE_COMPONENT(ConfigurableJoint)
 public:
  Vec3 axis{1, 0, 0};
  Vec3 secondaryAxis{0, 1, 0};

  ConfigurableJointMotion xMotion = ConfigurableJointMotion::Free;
  ConfigurableJointMotion yMotion = ConfigurableJointMotion::Free;
  ConfigurableJointMotion zMotion = ConfigurableJointMotion::Free;
  ConfigurableJointMotion angularXMotion = ConfigurableJointMotion::Free;
  ConfigurableJointMotion angularYMotion = ConfigurableJointMotion::Free;
  ConfigurableJointMotion angularZMotion = ConfigurableJointMotion::Free;

  /// Metres, for every limited linear axis.
  SoftJointLimit linearLimit;
  SoftJointLimitSpring linearLimitSpring;
  /// Degrees.
  SoftJointLimit lowAngularXLimit{-45, 0, 0};
  SoftJointLimit highAngularXLimit{45, 0, 0};
  SoftJointLimit angularYLimit{45, 0, 0};
  SoftJointLimit angularZLimit{45, 0, 0};
  SoftJointLimitSpring angularXLimitSpring;
  SoftJointLimitSpring angularYZLimitSpring;

  /// Linear drive target: where this anchor should sit relative to the connected anchor, in the
  /// connected body's joint space, metres; `targetVelocity` in m/s.
  Vec3 targetPosition;
  Vec3 targetVelocity;
  JointDrive xDrive, yDrive, zDrive;

  Quat targetRotation;
  /// Joint space, rad/s.
  Vec3 targetAngularVelocity;
  RotationDriveMode rotationDriveMode = RotationDriveMode::XYAndZ;
  /// XYAndZ mode: about joint x, and about joint y and z.
  JointDrive angularXDrive, angularYZDrive;
  /// Slerp mode: about any axis.
  JointDrive slerpDrive;

  JointProjectionMode projectionMode = JointProjectionMode::None;
  float projectionDistance = 0.1f;
  float projectionAngle = 180;
  /// Axes given in world space (read at connection) instead of this object's local space.
  bool configuredInWorldSpace = false;
  /// Stored for the designers; the drives here always turn this body relative to the other.
  bool swapBodies = false;

  void Fields(FieldVisitor& v) override;

  /// The `targetRotation` that drives this body's rotation relative to the connected body to
  /// `relative` (object rotations: inverse(connected rotation) × this rotation).
  Quat TargetRotationFor(Quat relative) const;

 protected:
  Quat JointAxes() const override;
  void Build(detail::JointBuild& build) override;
  bool SettingsChanged() const override;
  void ApplyDrives(float dt) override;

 private:
  struct Shape {
    Vec3 axis, secondaryAxis, anchor, connectedAnchor;
    ConfigurableJointMotion motion[6];
    float limits[5];
    float springs[6];
    bool worldSpace;
    bool operator==(const Shape&) const = default;
  };
  Shape CurrentShape() const;
  Shape built_{};
  Quat builtAxes_;
};

}  // namespace engine
