/*
 * Runs a small state machine over the follower each physics step, testing for dead, in contact,
 * below full strength and full strength in that order. Start records the follower's coefficients
 * as full strength, and ApplyStrength later scales between the minimums and those. Die and
 * ResetForces drop the strength to 0, and the gaining branch brings it back.
 */
#include "game/robots/SlaveController.h"

#include "engine/Log.h"
#include "engine/Time.h"
#include "game/robots/AnimationFollowing.h"
#include "game/robots/HumanoidSetUp.h"

namespace game {

void SlaveController::Fields(engine::FieldVisitor& v) {
  v.Enum("state", state);
  v.Field("looseStrengthLerp", looseStrengthLerp);
  v.Field("gainStrengthLerp", gainStrengthLerp);
  v.Field("minContactForce", minContactForce);
  v.Field("minContactTorque", minContactTorque);
  v.Field("deadTime", deadTime);
}

void SlaveController::Start() {
  if (HumanoidSetUp* setUp = GetObject().GetComponentInParent<HumanoidSetUp>()) animFollow = setUp->animFollow;
  if (!animFollow) {
    Log().Error("SlaveController: no AnimationFollowing to drive; the slave stays as it is.");
    return;
  }
  maxForceCoefficient = animFollow->forceCoefficient;
  maxTorqueCoefficient = animFollow->torqueCoefficient;
  currentStrength = 1;
  currentNumberOfCollisions = 0;
  // Starts full, so a follower whose isAlive is cleared without Die comes alive on its first dead
  // step instead of waiting out deadTime.
  currentDeadStep = deadTime;
}

void SlaveController::ApplyStrength() {
  currentStrength = engine::math::Clamp01(currentStrength);
  animFollow->forceCoefficient = engine::math::Lerp(minContactForce, maxForceCoefficient, currentStrength);
  animFollow->torqueCoefficient = engine::math::Lerp(minContactTorque, maxTorqueCoefficient, currentStrength);
}

void SlaveController::FixedUpdate() {
  AnimationFollowing* follow = animFollow.Get();
  if (!follow) return;
  // Pulls before the strength is updated, so a change made below is felt one step later.
  follow->FollowAnimation();
  const float dt = Time().fixedDeltaTime;
  if (!follow->isAlive) {
    state = RagdollState::DEAD;
    follow->forceCoefficient = follow->torqueCoefficient = 0;
    currentStrength = 0;
    currentDeadStep += dt;
    if (currentDeadStep >= deadTime) ComeAlive();
    return;
  }
  if (currentNumberOfCollisions > 0) {
    state = RagdollState::LOOSING_STRENGTH;
    currentStrength -= looseStrengthLerp * dt;
    ApplyStrength();
  } else if (currentStrength < 1) {
    state = RagdollState::GAINING_STRENGTH;
    // At the default 0.05 per second, recovery from 0 to 1 takes 20 seconds, against 1 second to
    // lose it all at the default loss rate.
    currentStrength += gainStrengthLerp * dt;
    ApplyStrength();
  } else {
    state = RagdollState::FOLLOWING_ANIMATION;
  }
}

void SlaveController::Die() {
  if (animFollow) {
    animFollow->isAlive = false;
    animFollow->forceCoefficient = animFollow->torqueCoefficient = 0;
  }
  currentDeadStep = 0;
  currentStrength = 0;
}

void SlaveController::ComeAlive() {
  if (animFollow) animFollow->isAlive = true;
}

void SlaveController::ResetForces() {
  if (animFollow) animFollow->forceCoefficient = animFollow->torqueCoefficient = 0;
  currentStrength = 0;
}

}  // namespace game
