/*
 * Steers ragdoll bodies toward a target pose, once before each physics step. While enabled, the
 * puppet listens to the physics world; PrePhysicsStep sets each body's kinematic flag, measures
 * its target's velocity, then moves the body or drives it by mode and state. Pin corrects position
 * through a velocity change, and DriveMuscle corrects rotation through the joint or a direct
 * torque. Target positions are kept between steps, as the velocity comes from their difference.
 */
#include "engine/physics/RagdollPuppet.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

namespace {

// Negative, NaN and infinite settings all become 0, so a bad value switches its effect off instead
// of reaching the solver.
float NonNegative(float v) { return std::isfinite(v) && v > 0 ? v : 0.0f; }

}  // namespace

Rigidbody* RagdollPuppet::Muscle::Body() const {
  if (Rigidbody* rb = rigidbody.Get()) return rb;
  ConfigurableJoint* j = joint.Get();
  return j ? j->Body() : nullptr;
}

void RagdollPuppet::Muscle::Fields(FieldVisitor& v) {
  v.Field("joint", joint);
  v.Field("rigidbody", rigidbody);
  v.Field("target", target);
  v.Field("pinWeight", pinWeight);
  v.Field("muscleWeight", muscleWeight);
}

void RagdollPuppet::Fields(FieldVisitor& v) {
  v.Enum("state", state);
  v.Enum("mode", mode);
  v.Field("pinWeight", pinWeight);
  v.Field("pinPower", pinPower);
  v.Field("muscleSpring", muscleSpring);
  v.Field("muscleDamper", muscleDamper);
  v.Field("pinSpring", pinSpring);
  v.Field("pinDamper", pinDamper);
  v.Field("deadMuscleWeight", deadMuscleWeight);
  v.Field("muscles", muscles);
}

void RagdollPuppet::OnEnable() {
  world_ = &GetEngine().Service<PhysicsWorld>();
  world_->AddStepListener(this);
}

void RagdollPuppet::OnDisable() {
  if (world_) world_->RemoveStepListener(this);
  world_ = nullptr;
  // A switched-off puppet holds nothing up.
  SetDrives(0, 0);
}

// Joint drives keep their values between steps, so they have to be cleared explicitly when the
// puppet stops updating them.
void RagdollPuppet::SetDrives(float spring, float damper) {
  for (const Muscle& m : muscles) {
    if (ConfigurableJoint* j = m.joint.Get()) {
      j->slerpDrive.positionSpring = spring;
      j->slerpDrive.positionDamper = damper;
    }
  }
}

const RagdollPuppet::Muscle* RagdollPuppet::MuscleOf(const Rigidbody* body) const {
  // A muscle with neither rigidbody nor joint has a null Body(), so without this check a null
  // argument would match it.
  if (!body) return nullptr;
  for (const Muscle& m : muscles) {
    if (m.Body() == body) return &m;
  }
  return nullptr;
}

void RagdollPuppet::PrePhysicsStep(float dt) {
  if (state == State::Dead && mode != Mode::Active) mode = Mode::Active;
  if (lastTargets_.size() != muscles.size()) {
    // A changed muscle count discards the whole history, since the old entries may no longer line
    // up by index.
    lastTargets_.assign(muscles.size(), Vec3{});
    hasLast_.assign(muscles.size(), false);
  }
  for (size_t i = 0; i < muscles.size(); ++i) {
    const Muscle& m = muscles[i];
    Rigidbody* body = m.Body();
    if (!body) continue;
    // Written on every step, so the puppet's mode overrides any value set on the body elsewhere.
    body->isKinematic = mode != Mode::Active;
    Object* target = m.target.Get();
    if (!target) {
      // A target that appears later then starts with zero velocity instead of a jump from an
      // outdated position.
      hasLast_[i] = false;
      continue;
    }
    const Transform& tt = target->GetTransform();
    const Vec3 tp = tt.Position();
    // Needs dt above 0. A target that moved 0.02 m in a 0.02 s step gives 1 m/s. The history is
    // updated in every mode, so a switch to Active starts with a current velocity.
    const Vec3 tv = hasLast_[i] ? (tp - lastTargets_[i]) / dt : Vec3{};
    lastTargets_[i] = tp;
    hasLast_[i] = true;
    switch (mode) {
      case Mode::Kinematic:
        body->MovePosition(tp);
        body->MoveRotation(tt.Rotation());
        break;
      case Mode::Disabled: break;
      case Mode::Active:
        if (state == State::Dead) {
          DriveMuscle(m, *body, *target, NonNegative(deadMuscleWeight));
        } else {
          Pin(m, *body, tp, tv, dt);
          DriveMuscle(m, *body, *target, 1);
        }
        break;
    }
  }
}

void RagdollPuppet::Pin(const Muscle& m, Rigidbody& body, Vec3 targetPos, Vec3 targetVel, float dt) {
  const float s = NonNegative(pinWeight) * NonNegative(pinPower) * NonNegative(m.pinWeight);
  if (!(s > 0)) return;
  const float kp = NonNegative(pinSpring) * s;
  const float kd = NonNegative(pinDamper) * s;
  // A spring–damper per unit mass, solved for the velocity at the end of the step: stable at
  // any strength, and it meets a moving target without lag.
  const Vec3 error = targetPos - body.Position();
  const Vec3 slip = body.Velocity() - targetVel;
  const float d = kp * dt + kd;
  // With the default settings s = 4, kp = 100 and kd = 20. At dt = 0.02, d is 22, so an error of
  // 0.1 m with no slip gives 10 × 0.02 / 1.44, about 0.14 m/s.
  Vec3 dv = (error * kp - slip * d) * (dt / (1 + dt * d));
  // pinPower is left out and the product is clamped, so a weight of 0.5 cancels half of gravity
  // and weights above 1 never push the body upward.
  if (body.useGravity && world_) dv -= world_->Gravity() * (dt * math::Clamp01(NonNegative(pinWeight) * NonNegative(m.pinWeight)));
  body.AddForce(dv, ForceMode::VelocityChange);
}

void RagdollPuppet::DriveMuscle(const Muscle& m, Rigidbody& body, Object& target, float weight) {
  const float w = NonNegative(m.muscleWeight) * weight;
  const float spring = NonNegative(muscleSpring) * w;
  const float damper = NonNegative(muscleDamper) * w;
  const Quat want = target.GetTransform().Rotation();
  ConfigurableJoint* j = m.joint.Get();
  if (j && j->IsConnected()) {
    j->rotationDriveMode = RotationDriveMode::Slerp;
    j->slerpDrive.positionSpring = spring;
    j->slerpDrive.positionDamper = damper;
    // Relative to the parent's target when the parent is a muscle too, else to the parent body.
    Rigidbody* parent = j->connectedBody.Get();
    const Muscle* pm = MuscleOf(parent);
    const Object* parentTarget = pm ? pm->target.Get() : nullptr;
    // Using the parent's target, not its body, keeps the joint angle equal to the pose's even
    // while the parent body lags behind.
    const Quat parentRot = parentTarget ? parentTarget->GetTransform().Rotation() : parent->Rotation();
    // The target's rotation in the parent's frame: a parent at 30° and a target at 50° about the
    // same axis leave 20° for the joint.
    j->targetRotation = j->TargetRotationFor(Quat::Inverse(parentRot) * want);
  } else {
    body.DriveRotation(want, spring, damper);
  }
}

}  // namespace engine
