// TweenManager's transform tweens and the drivers that move transforms.
//
// Drivers keep a raw Transform pointer: the manager checks the target's object is alive
// before every step, so a driver never runs after its transform is gone.

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "engine/Object.h"
#include "engine/Transform.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/TweenState.h"

namespace engine {

namespace {

Quat ReadRotation(const Transform* t, bool isLocal) { return isLocal ? t->LocalRotation() : t->Rotation(); }
void WriteRotation(Transform* t, bool isLocal, Quat q) {
  if (isLocal) {
    t->SetLocalRotation(q);
  } else {
    t->SetRotation(q);
  }
}
Vec3 ReadPosition(const Transform* t, bool isLocal) { return isLocal ? t->LocalPosition() : t->Position(); }
void WritePosition(Transform* t, bool isLocal, Vec3 p) {
  if (isLocal) {
    t->SetLocalPosition(p);
  } else {
    t->SetPosition(p);
  }
}

/// Rotation to Euler angles (the shortest way, or through the angles themselves) or to a quaternion.
class RotationDriver final : public TweenDriver {
 public:
  // Only FastBeyond360 interpolates the angles themselves; for other modes Capture turns the Euler
  // end into a quaternion.
  RotationDriver(Transform* t, bool isLocal, Vec3 endEuler, RotateMode mode)
      : t_(t), isLocal_(isLocal), isEuler_(mode == RotateMode::FastBeyond360), endEuler_(endEuler) {}
  // Leaves isEuler_ false and sets hasQuat_, so Capture uses the given rotation as it is and
  // ignores endEuler_.
  RotationDriver(Transform* t, bool isLocal, Quat end) : t_(t), isLocal_(isLocal), hasQuat_(true), endQ_(end) {}

  // Fixes both ends from the current rotation. A relative end is resolved before the From swap,
  // because the offset is measured from the pose found here. This overwrites the stored end, so a
  // second call would start from an already resolved value.
  void Capture(bool isRelative, bool isFrom) override {
    startQ_ = ReadRotation(t_, isLocal_);
    if (isEuler_) {
      // Through the angles: 0 → 720 is two whole turns, which no pair of rotations can say.
      startEuler_ = startQ_.EulerAngles();
      // For example, a start of 30° and a relative 90° give an end of 120°; with From as well, the
      // tween runs from 120° back to 30°.
      if (isRelative) endEuler_ = startEuler_ + endEuler_;
      if (isFrom) std::swap(startEuler_, endEuler_);
      return;
    }
    if (hasQuat_) {
      // Quaternion products do not commute, so the offset must stay on the right of the start;
      // swapping the operands would turn about different axes.
      if (isRelative) endQ_ = startQ_ * endQ_;
    } else {
      // The relative offset is added as angles before conversion, and whole turns are lost in it:
      // 350° + 20° = 370° is the same rotation as 10°.
      endQ_ = Quat::Euler(isRelative ? startQ_.EulerAngles() + endEuler_ : endEuler_);
    }
    if (isFrom) std::swap(startQ_, endQ_);
  }

  void Apply(float e, int cycle) override {
    if (isEuler_) {
      Vec3 change = endEuler_ - startEuler_;
      // The cycle adds whole changes for Incremental loops: from 0° to 90°, cycle 2 at e = 0.5
      // gives 90 × 2.5 = 225°.
      WriteRotation(t_, isLocal_, Quat::Euler(startEuler_ + change * (e + static_cast<float>(cycle))));
    } else {
      // Incremental loops have no meaning on the shortest way: every loop plays the same turn.
      WriteRotation(t_, isLocal_, Quat::SlerpUnclamped(startQ_, endQ_, e));
    }
  }

 private:
  Transform* t_;
  bool isLocal_;
  bool isEuler_ = false;
  bool hasQuat_ = false;
  Vec3 startEuler_{}, endEuler_{};
  Quat startQ_{}, endQ_{};
};

/// Turns +z toward a point fixed when the tween starts.
class LookAtDriver final : public TweenDriver {
 public:
  LookAtDriver(Transform* t, Vec3 point, AxisConstraint axis, Vec3 up) : t_(t), point_(point), up_(up), axis_(axis) {}

  // The relative flag is ignored because the point is already a world position. The direction is
  // taken once, here, so moving the transform during the tween does not re-aim it.
  void Capture(bool, bool isFrom) override {
    startQ_ = t_->Rotation();
    endQ_ = startQ_;
    Vec3 d = point_ - t_->Position();
    // Within about 1e-6 units of the point there is no usable direction; the end then stays equal
    // to the start and no turn takes place.
    if (d.SqrMagnitude() > 1e-12f) endQ_ = Quat::LookRotation(d, up_);
    if (axis_ != AxisConstraint::None) {
      // Keep the start's angles about the other two axes.
      Vec3 keep = startQ_.EulerAngles();
      // Both rotations are split into Euler angles and only the constrained one is taken from the
      // look. With Y, a start of (10, 20, 0) and a look of (40, 90, 0) give (10, 90, 0).
      Vec3 look = endQ_.EulerAngles();
      if (axis_ == AxisConstraint::X) keep.x = look.x;
      if (axis_ == AxisConstraint::Y) keep.y = look.y;
      if (axis_ == AxisConstraint::Z) keep.z = look.z;
      endQ_ = Quat::Euler(keep);
    }
    if (isFrom) std::swap(startQ_, endQ_);
  }
  // Unclamped, so eases that leave [0, 1] can swing past the end. The cycle is unused: each loop
  // repeats the same turn.
  void Apply(float e, int) override { t_->SetRotation(Quat::SlerpUnclamped(startQ_, endQ_, e)); }

 private:
  Transform* t_;
  Vec3 point_, up_;
  AxisConstraint axis_;
  Quat startQ_{}, endQ_{};
};

/// Straight to the end point, plus `jumps` parabolic hops of height `power` along y.
class JumpDriver final : public TweenDriver {
 public:
  JumpDriver(Transform* t, bool isLocal, Vec3 end, float power, int jumps)
      : t_(t), isLocal_(isLocal), end_(end), power_(power), jumps_(jumps) {}

  // The offset becomes an end point before the swap, so a relative From jump starts at the offset
  // position and lands where the transform was.
  void Capture(bool isRelative, bool isFrom) override {
    start_ = ReadPosition(t_, isLocal_);
    if (isRelative) end_ = start_ + end_;
    if (isFrom) std::swap(start_, end_);
  }
  void Apply(float e, int cycle) override {
    // The straight path carries on by one full displacement per cycle, while the hops below depend
    // on e alone and so repeat identically in each loop.
    Vec3 p = start_ + (end_ - start_) * (e + static_cast<float>(cycle));
    // Each hop is one unit of e × jumps; at e = 1 every hop has landed, so the end is exact.
    float hops = e * static_cast<float>(jumps_);
    // floor keeps the fraction in [0, 1) even when an ease makes e negative.
    float f = hops - std::floor(hops);
    // 4f(1 − f) is 0 at both ends of a hop and 1 in the middle. With two jumps, e = 0.25 gives f =
    // 0.5 and adds the full power; e = 0.5 gives f = 0, on the straight path.
    p.y += power_ * 4.0f * f * (1.0f - f);
    WritePosition(t_, isLocal_, p);
  }

 private:
  Transform* t_;
  bool isLocal_;
  Vec3 start_{}, end_;
  float power_;
  int jumps_;
};

}  // namespace

// Common exit of the transform tweens: the owning object is the tween's owner, while the transform
// itself is its target. If Add returns a tween with no live state, it is passed back without a
// target.
Tween TweenManager::AddTransform(Transform& t, std::unique_ptr<TweenDriver> driver, float duration) {
  Tween tween = Add(&t.GetObject(), std::move(driver), duration);
  if (auto s = tween.Live()) {
    s->target = &t;
    // The token must come from the object that owns this transform, since the driver's raw pointer
    // is only valid for as long as that object lives.
    s->targetLife = OwnerToken(&t.GetObject());
  }
  return tween;
}

// --- Moves --------------------------------------------------------------------------------------

namespace {
// The closures capture the pointer and the space flag, so the position is read when the driver
// asks for it, not when the tween is created.
std::unique_ptr<TweenDriver> PositionDriver(Transform* t, bool isLocal, Vec3 to) {
  return std::make_unique<ValueDriver<Vec3>>([t, isLocal] { return ReadPosition(t, isLocal); },
                                             [t, isLocal](Vec3 p) { WritePosition(t, isLocal, p); }, to);
}
std::unique_ptr<TweenDriver> PositionAxisDriver(Transform* t, bool isLocal, int axis, float to) {
  return std::make_unique<ValueDriver<float>>([t, isLocal, axis] { return ReadPosition(t, isLocal)[axis]; },
                                              [t, isLocal, axis](float v) {
                                                // The whole vector is read again on each write, so
                                                // only one component changes. MoveX and MoveY can
                                                // then run together on one transform without undoing
                                                // each other.
                                                Vec3 p = ReadPosition(t, isLocal);
                                                p[axis] = v;
                                                WritePosition(t, isLocal, p);
                                              },
                                              to);
}
std::unique_ptr<TweenDriver> ScaleAxisDriver(Transform* t, int axis, float to) {
  return std::make_unique<ValueDriver<float>>([t, axis] { return t->LocalScale()[axis]; },
                                              [t, axis](float v) {
                                                // Read afresh for the same reason as in
                                                // PositionAxisDriver: tweens of the other axes may
                                                // have changed the scale since the last step.
                                                Vec3 s = t->LocalScale();
                                                s[axis] = v;
                                                t->SetLocalScale(s);
                                              },
                                              to);
}
}  // namespace

Tween TweenManager::Move(Transform& t, Vec3 to, float duration) {
  // The flag selects the space: false reads and writes world positions, true local ones. The axis
  // variants also pass 0, 1 or 2 for x, y or z.
  return AddTransform(t, PositionDriver(&t, false, to), duration);
}
Tween TweenManager::MoveX(Transform& t, float to, float duration) {
  return AddTransform(t, PositionAxisDriver(&t, false, 0, to), duration);
}
Tween TweenManager::MoveY(Transform& t, float to, float duration) {
  return AddTransform(t, PositionAxisDriver(&t, false, 1, to), duration);
}
Tween TweenManager::MoveZ(Transform& t, float to, float duration) {
  return AddTransform(t, PositionAxisDriver(&t, false, 2, to), duration);
}
Tween TweenManager::LocalMove(Transform& t, Vec3 to, float duration) {
  return AddTransform(t, PositionDriver(&t, true, to), duration);
}
Tween TweenManager::LocalMoveX(Transform& t, float to, float duration) {
  return AddTransform(t, PositionAxisDriver(&t, true, 0, to), duration);
}
Tween TweenManager::LocalMoveY(Transform& t, float to, float duration) {
  return AddTransform(t, PositionAxisDriver(&t, true, 1, to), duration);
}
Tween TweenManager::LocalMoveZ(Transform& t, float to, float duration) {
  return AddTransform(t, PositionAxisDriver(&t, true, 2, to), duration);
}

// --- Rotations ----------------------------------------------------------------------------------

Tween TweenManager::Rotate(Transform& t, Vec3 toDeg, float duration, RotateMode mode) {
  return AddTransform(t, std::make_unique<RotationDriver>(&t, false, toDeg, mode), duration);
}
Tween TweenManager::LocalRotate(Transform& t, Vec3 toDeg, float duration, RotateMode mode) {
  return AddTransform(t, std::make_unique<RotationDriver>(&t, true, toDeg, mode), duration);
}
Tween TweenManager::RotateQuaternion(Transform& t, Quat to, float duration) {
  // Normalized because slerp works between unit quaternions; a scaled input would otherwise
  // distort the turn.
  return AddTransform(t, std::make_unique<RotationDriver>(&t, false, to.Normalized()), duration);
}
Tween TweenManager::LocalRotateQuaternion(Transform& t, Quat to, float duration) {
  return AddTransform(t, std::make_unique<RotationDriver>(&t, true, to.Normalized()), duration);
}
Tween TweenManager::LookAt(Transform& t, Vec3 worldPoint, float duration, AxisConstraint axis, Vec3 up) {
  return AddTransform(t, std::make_unique<LookAtDriver>(&t, worldPoint, axis, up), duration);
}

// --- Scale and jumps ----------------------------------------------------------------------------

Tween TweenManager::Scale(Transform& t, Vec3 to, float duration) {
  // A pointer copied into both closures; capturing the parameter `t` by reference would tie them
  // to this call's scope.
  Transform* p = &t;
  return AddTransform(
      t, std::make_unique<ValueDriver<Vec3>>([p] { return p->LocalScale(); }, [p](Vec3 s) { p->SetLocalScale(s); }, to),
      duration);
}
Tween TweenManager::Scale(Transform& t, float uniform, float duration) {
  // All three axes go to the same value, so existing proportions are not kept: (1, 2, 1) scaled to
  // 3 ends at (3, 3, 3).
  return Scale(t, Vec3{uniform, uniform, uniform}, duration);
}
Tween TweenManager::ScaleX(Transform& t, float to, float duration) {
  return AddTransform(t, ScaleAxisDriver(&t, 0, to), duration);
}
Tween TweenManager::ScaleY(Transform& t, float to, float duration) {
  return AddTransform(t, ScaleAxisDriver(&t, 1, to), duration);
}
Tween TweenManager::ScaleZ(Transform& t, float to, float duration) {
  return AddTransform(t, ScaleAxisDriver(&t, 2, to), duration);
}

Tween TweenManager::Jump(Transform& t, Vec3 to, float power, int jumps, float duration) {
  // With 0 jumps the driver's hop count would stay 0 and the move would be a flat line, so the
  // count is raised to 1 and logged.
  if (jumps < 1) {
    Error("Tween: Jump with " + std::to_string(jumps) + " jumps is taken as 1");
    jumps = 1;
  }
  return AddTransform(t, std::make_unique<JumpDriver>(&t, false, to, power, jumps), duration);
}
Tween TweenManager::LocalJump(Transform& t, Vec3 to, float power, int jumps, float duration) {
  if (jumps < 1) {
    Error("Tween: LocalJump with " + std::to_string(jumps) + " jumps is taken as 1");
    jumps = 1;
  }
  // Here `to` and the hop height are in local space, so the hops follow the local y axis rather
  // than the world's.
  return AddTransform(t, std::make_unique<JumpDriver>(&t, true, to, power, jumps), duration);
}

}  // namespace engine
