#pragma once
// A simulated body. Its colliders are the colliders on its object and on descendants that have no
// nearer Rigidbody. A dynamic body moves its object after each physics step; moving the object
// from code teleports the body (velocity kept). A kinematic body follows its object and pushes
// dynamic bodies without being pushed. A disabled Rigidbody (or one on an inactive object) is out
// of the world: its colliders then belong to the next body above, or are static.

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {

class PhysicsWorld;
namespace detail {
struct BodyCore;
class SceneSync;
}  // namespace detail

/// How AddForce and friends act. Values as the designers know them.
enum class ForceMode {
  /// Continuous force, N, integrated over the next step (mass matters).
  Force = 0,
  /// Instant impulse, N·s (mass matters).
  Impulse = 1,
  /// Instant change of velocity, m/s (mass ignored).
  VelocityChange = 2,
  /// Continuous acceleration, m/s², over the next step (mass ignored).
  Acceleration = 5,
};

/// Freezes of position and rotation, along and about the world axes; flags combine with |.
enum class RigidbodyConstraints : int {
  None = 0,
  FreezePositionX = 2,
  FreezePositionY = 4,
  FreezePositionZ = 8,
  FreezeRotationX = 16,
  FreezeRotationY = 32,
  FreezeRotationZ = 64,
  FreezePosition = 14,
  FreezeRotation = 112,
  FreezeAll = 126,
};
constexpr RigidbodyConstraints operator|(RigidbodyConstraints a, RigidbodyConstraints b) {
  return static_cast<RigidbodyConstraints>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr bool HasFlag(RigidbodyConstraints set, RigidbodyConstraints flag) {
  return (static_cast<int>(set) & static_cast<int>(flag)) == static_cast<int>(flag);
}

/// How a moving body finds what it touches. Discrete tests where the body is at the end of
/// each step, so a body that moves further in one step than its own thickness (or the
/// thickness of what it meets) can pass through without a contact. Continuous also sweeps a
/// ball, half as thick as the body's thinnest extent, along the step's motion whenever the
/// body moves further than that half thickness in one step: the body stops where the ball
/// first meets a solid collider that its layers and body kind let it touch (triggers never
/// stop it), and the contact is reported after that step. It costs a sweep per fast step, so
/// it is meant for small fast bodies (bullets). Dynamic bodies only; kinematic bodies ignore it.
enum class CollisionDetectionMode { Discrete = 0, Continuous = 1 };

/// Drawing hint: whether the renderer smooths the body between physics steps.
enum class RigidbodyInterpolation { None = 0, Interpolate = 1, Extrapolate = 2 };

class Rigidbody : public Component {
  ENGINE_COMPONENT(Rigidbody)
 public:
  ~Rigidbody() override;

  // Designer fields; changes take effect at the next physics step or query.
  /// kg; values at or below 0 are taken as 1e-4.
  float mass = 1;
  /// Linear drag, 1/s: velocity shrinks by 1 / (1 + drag × dt) each step.
  float drag = 0;
  /// Angular drag, 1/s, applied like `drag`.
  float angularDrag = 0.05f;
  bool useGravity = true;
  bool isKinematic = false;
  RigidbodyInterpolation interpolation = RigidbodyInterpolation::None;
  RigidbodyConstraints constraints = RigidbodyConstraints::None;
  /// Angular speed limit, rad/s.
  float maxAngularVelocity = 7;
  /// Discrete by default; Continuous for fast small bodies (see CollisionDetectionMode).
  CollisionDetectionMode collisionDetectionMode = CollisionDetectionMode::Discrete;

  void Fields(FieldVisitor& v) override;

  // --- State --------------------------------------------------------------------------------
  /// World velocity, m/s.
  Vec3 Velocity() const;
  void SetVelocity(Vec3 v);
  /// World angular velocity, rad/s.
  Vec3 AngularVelocity() const;
  void SetAngularVelocity(Vec3 w);
  /// The object's pose as the simulation has it (equal to the transform after each step).
  Vec3 Position() const;
  Quat Rotation() const;
  /// Centre of mass in the object's local space (local units), from the colliders' volumes.
  Vec3 CenterOfMass() const;
  Vec3 WorldCenterOfMass() const;
  /// Velocity of the body at a world point, m/s.
  Vec3 GetPointVelocity(Vec3 worldPoint) const;
  /// Principal moments of inertia about the centre of mass, kg·m² (zero while kinematic).
  Vec3 InertiaTensor() const;
  /// In the world: enabled and its object active.
  bool InWorld() const { return core_ != nullptr; }

  // --- Forces -------------------------------------------------------------------------------
  // Forces act on dynamic bodies in the world only, and wake them.
  void AddForce(Vec3 force, ForceMode mode = ForceMode::Force);
  /// A force given in the object's local axes.
  void AddRelativeForce(Vec3 force, ForceMode mode = ForceMode::Force);
  void AddTorque(Vec3 torque, ForceMode mode = ForceMode::Force);
  void AddForceAtPosition(Vec3 force, Vec3 worldPosition, ForceMode mode = ForceMode::Force);
  /// An explosion centred at `position`. The force acts at the point of the body's colliders
  /// closest to `position` (the centre of mass when `position` is inside them or the body has no
  /// colliders), along the direction to that point from `position` lowered by
  /// `upwardsModifier`, and falls linearly from `force` at distance 0 to nothing at `radius`;
  /// nothing beyond the radius. A radius of 0 gives the full force at any distance.
  void AddExplosionForce(float force, Vec3 position, float radius, float upwardsModifier = 0,
                         ForceMode mode = ForceMode::Force);
  /// Turns the body toward world rotation `target` for the coming step with a spring–damper
  /// torque (`spring` N·m/rad, `damper` N·m·s/rad, at most `maxTorque` N·m). Solved implicitly,
  /// so it stays stable for any stiffness. Call it every step it should act.
  void DriveRotation(Quat target, float spring, float damper, float maxTorque = 3.4e38f);

  // --- Motion -------------------------------------------------------------------------------
  /// Moves the body to a world pose in the next step: a kinematic body sweeps there (pushing
  /// what is in the way), a dynamic one is placed there. The object follows after the step.
  void MovePosition(Vec3 position);
  void MoveRotation(Quat rotation);
  /// Puts the body to sleep until something touches it or WakeUp.
  void Sleep();
  void WakeUp();
  bool IsSleeping() const;

  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class PhysicsWorld;
  friend class detail::SceneSync;
  /// Fields edited since the last step (kinematic, mass, freezes, gravity) take effect now, so
  /// that forces and velocities given right after an edit act with it.
  void CatchUp();
  PhysicsWorld* world_ = nullptr;
  detail::BodyCore* core_ = nullptr;
  // Kept while the body is out of the world, and handed to it when it comes back.
  Vec3 pendingVelocity_;
  Vec3 pendingAngularVelocity_;
};

}  // namespace engine
