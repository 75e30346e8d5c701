#pragma once
// An active ragdoll: physical bodies that follow an animated target pose.
//
// Each muscle pairs a ragdoll body (with the joint to its parent body) and a target object of the
// animated pose. Every physics step, while the puppet is Alive and Active:
//   - pins pull each body's position toward its target's world position (velocity matched too):
//     a spring–damper of stiffness pinSpring × s and damping pinDamper × s per unit mass, with
//     s = pinWeight × pinPower × the muscle's own pin weight; gravity is cancelled in proportion
//     to pinWeight × the muscle's pin weight (up to fully);
//   - muscles turn each joint toward its target's rotation relative to the target of the
//     connected body (muscle spring × muscle weight, muscle damper × muscle weight, through the
//     joint's slerp drive); a muscle whose joint has no connected body turns toward its
//     target's world rotation instead.
// A Dead puppet is limp: no pins, muscles at deadMuscleWeight (0 by default). Setting Dead while
// the mode is not Active makes it Active (a dying ragdoll always falls).
// Modes: Active simulates the bodies; Kinematic makes them kinematic and moves them onto their
// targets each step (they push what they touch); Disabled makes them kinematic and leaves them.
// Pin weights above 1 pin harder still; the strength stays stable at any value.

#include <vector>

#include "engine/Component.h"
#include "engine/physics/ConfigurableJoint.h"
#include "engine/physics/PhysicsStepListener.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

class PhysicsWorld;

class RagdollPuppet : public Component, public PhysicsStepListener {
  ENGINE_COMPONENT(RagdollPuppet)
 public:
  enum class State { Alive = 0, Dead = 1 };
  enum class Mode { Active = 0, Kinematic = 1, Disabled = 2 };

  struct Muscle {
    /// The joint to the parent body (empty for the root).
    Ref<ConfigurableJoint> joint;
    /// The body; empty to take the joint's.
    Ref<Rigidbody> rigidbody;
    /// The object of the animated pose this body follows.
    Ref<Object> target;
    /// Multiplies the puppet's pin strength for this body.
    float pinWeight = 1;
    /// Multiplies the puppet's muscle spring and damper for this joint.
    float muscleWeight = 1;

    /// The body this muscle moves (the rigidbody, else the joint's).
    Rigidbody* Body() const;
    void Fields(FieldVisitor& v);
  };

  State state = State::Alive;
  Mode mode = Mode::Active;
  /// Pin strength: 0 is off, 1 full; values above 1 pin harder still.
  float pinWeight = 1;
  /// Multiplies the pin strength.
  float pinPower = 4;
  /// Muscle stiffness, N·m/rad.
  float muscleSpring = 500;
  /// Muscle damping, N·m·s/rad.
  float muscleDamper = 50;
  /// Pin stiffness per unit of strength, 1/s² (acceleration per metre of error).
  float pinSpring = 25;
  /// Pin damping per unit of strength, 1/s.
  float pinDamper = 5;
  /// Muscle weight while Dead (0: limp).
  float deadMuscleWeight = 0;
  std::vector<Muscle> muscles;

  void Fields(FieldVisitor& v) override;

  bool IsDead() const { return state == State::Dead; }

  void OnEnable() override;
  void OnDisable() override;
  void PrePhysicsStep(float dt) override;

 private:
  void DriveMuscle(const Muscle& m, Rigidbody& body, Object& target, float weight);
  void Pin(const Muscle& m, Rigidbody& body, Vec3 targetPos, Vec3 targetVel, float dt);
  void SetDrives(float spring, float damper);
  const Muscle* MuscleOf(const Rigidbody* body) const;

  PhysicsWorld* world_ = nullptr;
  /// Target positions at the last step, to give the pins the target's velocity.
  std::vector<Vec3> lastTargets_;
  std::vector<bool> hasLast_;
};

}  // namespace engine
