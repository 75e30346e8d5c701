#pragma once
// Base of the joints: a constraint between the Rigidbody on this object and `connectedBody`.
//
// A joint without a connected body (or whose connected body has been destroyed or left the
// world) holds nothing: it is inert, and the body moves freely. The constraint is made at the
// next physics step after both bodies are in the world, with the pose they have then as the
// joint's rest pose; it goes away when the joint is disabled or destroyed, when either body
// leaves the world, or when `connectedBody` changes (a new rest pose is taken for the new body).

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

class PhysicsWorld;
namespace detail {
struct JointCore;
struct JointBuild;
class SceneSync;
}  // namespace detail

class Joint : public Component {
 public:
  ~Joint() override;

  Ref<Rigidbody> connectedBody;
  /// Joint position in this object's local space.
  Vec3 anchor;
  /// Joint position in the connected body's local space; filled in at connection when
  /// `autoConfigureConnectedAnchor` is on.
  Vec3 connectedAnchor;
  bool autoConfigureConnectedAnchor = true;
  /// Whether the two jointed bodies collide with each other.
  bool enableCollision = false;

  /// The Rigidbody on this object (null when there is none).
  Rigidbody* Body() const;
  /// A constraint is in the world right now (as of the last physics step).
  bool IsConnected() const;
  /// This body's rotation relative to the connected body at connection (identity before).
  Quat RestRelativeRotation() const;

  void OnEnable() override;
  void OnDisable() override;

 protected:
  void JointFields(FieldVisitor& v);
  /// Joint axes as a rotation in this object's local space (x = main axis, y = secondary).
  virtual Quat JointAxes() const { return Quat::Identity(); }
  /// Makes the Bullet constraint for `build` (internal to engine/physics).
  virtual void Build(detail::JointBuild& build) = 0;
  /// Whether settings the constraint was built from have changed since `Build`.
  virtual bool SettingsChanged() const { return false; }
  /// Spring drives, applied by the world before each step while connected.
  virtual void ApplyDrives(float /*dt*/) {}

  const detail::JointCore* Core() const { return core_; }

 private:
  friend class PhysicsWorld;
  friend class detail::SceneSync;
  PhysicsWorld* world_ = nullptr;
  detail::JointCore* core_ = nullptr;
};

}  // namespace engine
