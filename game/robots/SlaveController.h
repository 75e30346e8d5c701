#pragma once
// The slave side of an active ragdoll: each physics step it makes the follower pull, and sets
// the follower's strength from the slave's contacts. A contact (counted by the parts'
// CollisionDetectors) makes it lose strength at `looseStrengthLerp` per second; once free it
// regains it at `gainStrengthLerp` per second. Strength s maps to the follower's coefficients
// lerp(minContactForce, full force, s) and lerp(minContactTorque, full torque, s). A dead slave
// stays limp for `deadTime` seconds and then comes alive, regaining strength from nothing.

#include "engine/Component.h"

namespace game {

class AnimationFollowing;

enum class RagdollState { FOLLOWING_ANIMATION = 0, LOOSING_STRENGTH = 1, GAINING_STRENGTH = 2, DEAD = 3 };

class SlaveController : public engine::Component {
  ENGINE_COMPONENT(SlaveController)
 public:
  RagdollState state = RagdollState::FOLLOWING_ANIMATION;
  float looseStrengthLerp = 1;
  float gainStrengthLerp = 0.05f;
  float minContactForce = 0.1f;
  float minContactTorque = 0.1f;
  /// Seconds a dead slave stays limp.
  float deadTime = 4;
  engine::Ref<AnimationFollowing> animFollow;
  float maxTorqueCoefficient = 0;
  float maxForceCoefficient = 0;
  float currentDeadStep = 0;
  float currentStrength = 1;
  int currentNumberOfCollisions = 0;

  void Fields(engine::FieldVisitor& v) override;
  void Start() override;
  void FixedUpdate() override;

  /// Limp now: the follower not alive, strength and coefficients 0, the dead time restarted.
  void Die();
  void ComeAlive();
  /// Strength and the follower's coefficients to 0 (it regains them as usual).
  void ResetForces();
  /// Called by the parts' detectors; the count never goes below 0.
  void ContactBegan() { ++currentNumberOfCollisions; }
  void ContactEnded() {
    if (currentNumberOfCollisions > 0) --currentNumberOfCollisions;
  }

 private:
  void ApplyStrength();
};

}  // namespace game
