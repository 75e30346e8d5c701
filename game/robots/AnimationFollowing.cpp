/*
 * Start walks both skeletons in the same order and keeps, for every slave part that has a rigid
 * body, one entry in a set of parallel lists: the part, its master bone, centre of mass, joint,
 * rest rotation and last error. One index must therefore mean the same part in all of them,
 * profiles included. FollowAnimation then runs on those lists each physics step: it refreshes the
 * joint drives, pushes each body toward its master bone and turns each joint toward the master's
 * pose. Until Start reaches its last line nothing follows, so any early return there leaves the
 * slave to plain physics.
 */
#include "game/robots/AnimationFollowing.h"

#include <string>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "game/robots/CollisionDetector.h"
#include "game/robots/HumanoidSetUp.h"
#include "game/robots/SlaveController.h"

namespace game {

using engine::Quat;
using engine::Vec3;

// Only tuning values are visited. The roots, the paired lists and the ready flag are left out
// because Start derives them from the hierarchy.
void AnimationFollowing::Fields(engine::FieldVisitor& v) {
  v.Field("isAlive", isAlive);
  v.Field("forceCoefficient", forceCoefficient);
  v.Field("torqueCoefficient", torqueCoefficient);
  v.Field("angularDrag", angularDrag);
  v.Field("drag", drag);
  v.Field("maxAngularVelocity", maxAngularVelocity);
  v.Field("jointDamping", jointDamping);
  v.Field("PForce", PForce);
  v.Field("DForce", DForce);
  v.Field("maxForce", maxForce);
  v.Field("maxJointTorque", maxJointTorque);
  v.Field("useGravity", useGravity);
  v.Field("maxForceProfile", maxForceProfile);
  v.Field("maxJointTorqueProfile", maxJointTorqueProfile);
  v.Field("jointDampingProfile", jointDampingProfile);
  // A bool vector hands out proxies, not bools: each element goes through a plain bool and
  // back, which serves readers and writers alike.
  v.List("limbProfile",
         engine::ListSlot{[](const void* l) { return static_cast<const std::vector<bool>*>(l)->size(); },
                          [](void* l, size_t n) { static_cast<std::vector<bool>*>(l)->resize(n, true); },
                          [](void* l, size_t i, engine::FieldVisitor& fv) {
                            auto& list = *static_cast<std::vector<bool>*>(l);
                            bool b = list[i];
                            fv.Field("", b);
                            list[i] = b;
                          },
                          &limbProfile});
}

// A parent is added before its children and siblings keep their order, so index 0 is the root and
// equal indices in two skeletons of the same shape name matching bones.
void AnimationFollowing::Gather(engine::Object& root, std::vector<engine::Ref<engine::Object>>& out) {
  out.emplace_back(&root);
  for (engine::Transform* c : root.GetTransform().Children()) Gather(c->GetObject(), out);
}

// Needs numOfRigids to be set first. Arrays only ever grow: with 14 rigid parts, an 11-entry
// profile gains three entries, while a longer one keeps its surplus, which is never read.
void AnimationFollowing::PadProfiles() {
  // The profiles are indexed by rigid part; a designer array shorter than the skeleton would
  // read past its end. Pad it with the neutral entry and say so once.
  const size_t n = static_cast<size_t>(numOfRigids);
  if (maxForceProfile.size() < n || maxJointTorqueProfile.size() < n || jointDampingProfile.size() < n ||
      limbProfile.size() < n) {
    Log().Warning("AnimationFollowing: profile arrays shorter than the " + std::to_string(n) +
                  " rigid parts; the missing entries follow at full strength.");
  }
  if (maxForceProfile.size() < n) maxForceProfile.resize(n, 1.0f);
  if (maxJointTorqueProfile.size() < n) maxJointTorqueProfile.resize(n, 1.0f);
  if (jointDampingProfile.size() < n) jointDampingProfile.resize(n, 1.0f);
  if (limbProfile.size() < n) limbProfile.resize(n, true);
}

void AnimationFollowing::Start() {
  HumanoidSetUp* setUp = GetObject().GetComponentInParent<HumanoidSetUp>();
  if (setUp) {
    master = setUp->masterRoot;
    slave = setUp->slaveRoot;
  }
  if (!master || !slave) {
    Log().Warning("AnimationFollowing: master or slave root missing; nothing follows.");
    return;
  }
  slaveTransforms.clear();
  masterTransforms.clear();
  Gather(*slave, slaveTransforms);
  Gather(*master, masterTransforms);
  // Equal counts are the only check made, so the master must also have its bones in the same order
  // as the slave; pairing goes by index, not by name.
  if (slaveTransforms.size() != masterTransforms.size()) {
    Log().Warning("Master transform count does not equal slave transform count.\n");
    return;
  }

  // Bodies made this frame enter the world at the next step; until then their centre of mass
  // reads as the origin. Bring them in now so that the offsets below are the real ones.
  GetEngine().Service<engine::PhysicsWorld>().SyncTransforms();
  slaveRigidTransforms.clear();
  masterRigidTransforms.clear();
  rigidbodiesPosToCOM.clear();
  slaveConfigurableJoints.clear();
  startLocalRotation.clear();
  localToJointSpace.clear();
  SlaveController* slaveController = setUp->slaveController.Get();
  for (size_t i = 0; i < slaveTransforms.size(); ++i) {
    engine::Object& part = *slaveTransforms[i];
    auto* body = part.GetComponent<engine::Rigidbody>();
    if (!body) continue;
    const bool first = slaveRigidTransforms.empty();
    slaveRigidTransforms.push_back(slaveTransforms[i]);
    masterRigidTransforms.push_back(masterTransforms[i]);
    // Kept in the part's local frame so that FollowAnimation can carry it along with the master
    // bone's rotation.
    rigidbodiesPosToCOM.push_back(body->CenterOfMass());
    Log().Info(part.Name());
    auto* joint = part.GetComponent<engine::ConfigurableJoint>();
    if (joint) {
      // Rotation from the joint's own axes to the part's local frame. With axis X and secondary
      // axis Y the cross product is Z, and the result is the identity.
      const Quat toJoint = Quat::LookRotation(Vec3::Cross(joint->axis, joint->secondaryAxis), joint->secondaryAxis);
      slaveConfigurableJoints.emplace_back(joint);
      localToJointSpace.push_back(toJoint);
      startLocalRotation.push_back(part.GetTransform().LocalRotation() * toJoint);
      // Each joint overwrites this, so the last one found supplies the maximumForce that
      // SetJointTorque gives to all the joints it drives.
      jointDrive = joint->slerpDrive;
      // The targets below are slerp targets; the joint must be driven that way to feel them.
      joint->rotationDriveMode = engine::RotationDriveMode::Slerp;
    } else if (!first) {
      // Only the first rigid part may lack a joint. Any later one stops the setup with the ready
      // flag still false.
      Log().Warning("Rigidbody " + part.Name() + " doesn't have configurable joint\n");
      slaveRigidTransforms.clear();
      return;
    } else {
      // An empty joint with neutral rotations holds the first part's place, keeping the later
      // indices aligned.
      slaveConfigurableJoints.emplace_back();
      localToJointSpace.push_back(Quat::Identity());
      startLocalRotation.push_back(part.GetTransform().LocalRotation());
    }
    // A detector already on the part is reused, but its controller and mask are replaced by those
    // of this set-up.
    CollisionDetector* detector = part.GetComponent<CollisionDetector>();
    if (!detector) detector = part.AddComponent<CollisionDetector>();
    detector->slaveController = slaveController;
    detector->layerMask = setUp->dontLooseStrengthLayerMask;
  }
  numOfRigids = static_cast<int>(slaveRigidTransforms.size());
  forceLastError.assign(slaveRigidTransforms.size(), Vec3::Zero());
  PadProfiles();

  for (auto& part : slaveRigidTransforms) {
    auto* body = part->GetComponent<engine::Rigidbody>();
    body->useGravity = useGravity;
    body->angularDrag = angularDrag;
    body->drag = drag;
    body->maxAngularVelocity = maxAngularVelocity;
  }
  EnableJointLimits(true);
  isReady_ = true;
}

void AnimationFollowing::EnableJointLimits(bool on) {
  const auto motion = on ? engine::ConfigurableJointMotion::Limited : engine::ConfigurableJointMotion::Free;
  // Starts at 1 because index 0 is the root part, whose joint, if it has one, keeps its own motion
  // settings.
  for (size_t i = 1; i < slaveConfigurableJoints.size(); ++i) {
    if (engine::ConfigurableJoint* j = slaveConfigurableJoints[i].Get()) {
      j->angularXMotion = j->angularYMotion = j->angularZMotion = motion;
    }
  }
}

void AnimationFollowing::SetJointTorque(float spring, float damper) {
  for (size_t i = 1; i < slaveConfigurableJoints.size(); ++i) {
    engine::ConfigurableJoint* j = slaveConfigurableJoints[i].Get();
    if (!j || !limbProfile[i]) continue;
    j->slerpDrive.positionSpring = maxJointTorqueProfile[i] * spring * torqueCoefficient;
    j->slerpDrive.positionDamper = jointDampingProfile[i] * damper;
    j->slerpDrive.maximumForce = jointDrive.maximumForce;
  }
}

void AnimationFollowing::FollowAnimation() {
  if (!isReady_) return;
  if (!isAlive) {
    // Zero spring and damper make the joints go slack while gravity and collisions still act. If
    // isAlive turns true again, the next step rewrites the drives through SetJointTorque.
    for (auto& ref : slaveConfigurableJoints) {
      if (engine::ConfigurableJoint* j = ref.Get()) j->slerpDrive.positionSpring = j->slerpDrive.positionDamper = 0;
    }
    return;
  }
  SetJointTorque(maxJointTorque, jointDamping);
  const float dt = Time().fixedDeltaTime;
  for (size_t i = 0; i < slaveRigidTransforms.size(); ++i) {
    if (!limbProfile[i]) continue;
    engine::Object* slavePart = slaveRigidTransforms[i].Get();
    engine::Object* masterPart = masterRigidTransforms[i].Get();
    if (!slavePart || !masterPart) continue;  // a part destroyed in play simply stops following
    auto* body = slavePart->GetComponent<engine::Rigidbody>();
    if (!body) continue;
    // Written again each step so that a change to these fields during play reaches the bodies.
    body->drag = drag;
    body->angularDrag = angularDrag;
    body->maxAngularVelocity = maxAngularVelocity;
    body->useGravity = useGravity;

    const engine::Transform& m = masterPart->GetTransform();
    // World-space gap between where the master bone would carry this part's centre of mass and
    // where that centre is now.
    const Vec3 error = m.Position() + m.Rotation() * rigidbodiesPosToCOM[i] - body->WorldCenterOfMass();
    // The derivative term is the change in error since the last step. With PForce 8, DForce 0.01
    // and a 0.02 s step, an error falling from 0.12 to 0.10 m gives (0.10 - 0.02 * 0.5) * 8 =
    // 0.72.
    Vec3 force = (error + (error - forceLastError[i]) * (DForce / dt)) * PForce;
    forceLastError[i] = error;
    const float limit = maxForce * maxForceProfile[i] * forceCoefficient;
    const float length = force.Magnitude();
    // Shortens the push without turning it: length 20 against limit 10 is halved. A coefficient of
    // 0 gives limit 0 and so no push.
    if (length > limit) force = length > 0 ? force * (limit / length) : Vec3::Zero();
    body->AddForce(force, engine::ForceMode::VelocityChange);

    if (i > 0) {
      if (engine::ConfigurableJoint* j = slaveConfigurableJoints[i].Get()) {
        // The target is relative to the pose at Start, expressed in joint space. If the master's
        // local rotation equals the slave's starting one, the product cancels to the identity and
        // the joint is asked to stay at its rest pose.
        j->targetRotation =
            Quat::Inverse(localToJointSpace[i]) * Quat::Inverse(m.LocalRotation()) * startLocalRotation[i];
      }
    }
  }
}

}  // namespace game
