#pragma once
// Makes a jointed limb copy an animated target bone: at start it sets the joint up as a very
// stiff slerp drive (rotation free, position locked), and each physics step it aims the drive at
// the target's local rotation relative to where the target started, and at its local position.

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/physics/ConfigurableJoint.h"

namespace game {

class JointFollowAnimRot : public engine::Component {
  ENGINE_COMPONENT(JointFollowAnimRot)
 public:
  /// The drive every JointFollowAnimRot gives its joint.
  static constexpr float kDriveSpring = 5000000.0f;
  static constexpr float kDriveMaximumForce = 5000000.0f;

  bool invert = false;
  float torqueForce = 0, angularDamping = 0, maxForce = 0, springForce = 0, springDamping = 0;
  engine::Vec3 targetVel;
  engine::Ref<engine::Object> target;  ///< designer-set
  engine::Ref<engine::Object> limb;
  engine::JointDrive drive;
  engine::SoftJointLimitSpring spring;
  engine::Ref<engine::ConfigurableJoint> joint;
  engine::Quat startingRotation;
  engine::Vec3 startingPosition;

  void Fields(engine::FieldVisitor& v) override;
  void Start() override;
  void FixedUpdate() override;
};

}  // namespace game
