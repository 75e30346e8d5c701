#pragma once
// Pulls a physical slave skeleton toward an animated master skeleton: each rigid part of the
// slave gets a clamped PD force toward where its master twin's centre of mass is, and each
// jointed part a slerp-drive target equal to the master bone's local rotation. The slave
// controller calls FollowAnimation once per physics step and scales the strength through
// `forceCoefficient` and `torqueCoefficient`.

#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/physics/ConfigurableJoint.h"
#include "engine/physics/Rigidbody.h"

namespace game {

class AnimationFollowing : public engine::Component {
  ENGINE_COMPONENT(AnimationFollowing)
 public:
  /// Entries each profile array is given by default; one per rigid part of a humanoid.
  static constexpr int kDefaultProfileSize = 11;

  engine::Ref<engine::Object> slave, master;
  std::vector<engine::Ref<engine::Object>> slaveTransforms, masterTransforms;
  /// The slave parts with a rigid body and the master bones at the same hierarchy index.
  std::vector<engine::Ref<engine::Object>> slaveRigidTransforms, masterRigidTransforms;
  /// Each rigid part's centre of mass in its own local frame.
  std::vector<engine::Vec3> rigidbodiesPosToCOM;
  /// Per rigid part; the first part's entry may be empty (the root needs no joint).
  std::vector<engine::Ref<engine::ConfigurableJoint>> slaveConfigurableJoints;
  std::vector<engine::Quat> startLocalRotation, localToJointSpace;
  /// The slerp drive the joints came with.
  engine::JointDrive jointDrive;
  std::vector<engine::Vec3> forceLastError;
  int numOfRigids = 0;

  bool isAlive = true;
  float forceCoefficient = 1;
  float torqueCoefficient = 1;
  float angularDrag = 0;
  float drag = 0.1f;
  float maxAngularVelocity = 1000;
  float jointDamping = 0.6f;
  float PForce = 8;
  float DForce = 0.01f;
  /// m/s per step at full strength (the force is a velocity change).
  float maxForce = 10;
  float maxJointTorque = 2000;
  bool useGravity = true;
  /// Per rigid part, multiplying maxForce, maxJointTorque and jointDamping; `limbProfile`
  /// switches a part's following off. Short arrays are padded with the defaults at start.
  std::vector<float> maxForceProfile = std::vector<float>(kDefaultProfileSize, 1.0f);
  std::vector<float> maxJointTorqueProfile = std::vector<float>(kDefaultProfileSize, 1.0f);
  std::vector<float> jointDampingProfile = std::vector<float>(kDefaultProfileSize, 1.0f);
  std::vector<bool> limbProfile = std::vector<bool>(kDefaultProfileSize, true);

  void Fields(engine::FieldVisitor& v) override;

  /// Pairs the skeletons (see the warnings in the source) and sets the slave bodies up.
  void Start() override;
  /// Whether Start paired the skeletons; FollowAnimation does nothing until it has.
  bool IsReady() const { return isReady_; }
  /// One physics step of following (or of going limp while not alive).
  void FollowAnimation();
  /// Spring and damper of every joint but the first's slerp drive, per the profiles.
  void SetJointTorque(float spring, float damper);
  /// Angular limits on (Limited) or off (Free) for every joint but the first.
  void EnableJointLimits(bool on);

 private:
  /// The skeletons under `root`, depth first, root included.
  static void Gather(engine::Object& root, std::vector<engine::Ref<engine::Object>>& out);
  void PadProfiles();
  bool isReady_ = false;
};

}  // namespace game
