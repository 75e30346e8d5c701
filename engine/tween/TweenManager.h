#pragma once
// Tweens and delayed calls of one engine (`engine.Tweens()`).
//
//   auto& tw = GetEngine().Tweens();
//   tw.LocalMoveZ(pivot, -0.3f, 0.15f).SetId("HandReload").OnComplete([this] { ... });
//   tw.DelayedCall(this, 0.1f, [this] { ... });                  // ignores the time scale
//   tw.DelayedCall(this, 0.4f, fn).SetUpdate(UpdateType::Fixed);  // waits at time scale 0
//   tw.Kill("HandReload");                                         // every tween with the id
//
// Clocks. Tweens run in scaled time in the frame's tween pass (frame step 5) unless told to
// ignore the time scale; delayed calls ignore it by default; UpdateType::Fixed tweens and
// calls advance only inside fixed steps, by the fixed step, and so stop at time scale 0. No
// time from before a tween's creation counts: one made during a frame (or a fixed step) is
// advanced by 0 in that frame's (step's) pass, and by the full frame (step) after that.
//
// Lifetime. Every tween is bound to an owner (an object or component): transform tweens to
// their target's object unless given another, value tweens and delayed calls to the owner
// passed in (null: bound to nothing, it lives until it ends). A destroyed owner or target ends
// its tweens without any callback, both when the engine reports the destruction (KillOwner)
// and when a pass finds it dead. Callbacks may create, kill and complete tweens, their own
// included, at any time: a tween made during a pass is first advanced by the next pass.
//
// Ids, targets and queries see top-level tweens only: a tween put into a sequence belongs to
// the sequence. Everything is deterministic: no wall clock, a fixed order (creation order).

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/Math.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenDriver.h"

namespace engine {

class Engine;
class Tracked;
class Transform;
struct TweenState;

/// How a rotation tween turns.
enum class RotateMode {
  /// The shortest way to the end rotation (never more than 180°).
  Fast,
  /// Through the Euler angles from the current ones to the given ones, so 0 → 720 spins twice.
  FastBeyond360,
};

/// The one axis a look-at tween may turn about (None: a full look-at).
enum class AxisConstraint { None, X, Y, Z };

class TweenManager {
 public:
  explicit TweenManager(Engine& engine);
  /// Ends everything left without callbacks (the engine destroys its objects first).
  ~TweenManager();
  TweenManager(const TweenManager&) = delete;
  TweenManager& operator=(const TweenManager&) = delete;

  // --- Transform tweens (owner: the target's object; target: the Transform) -------------------
  // Durations are seconds (negative or not finite: 0, with an error logged). Positions and
  // scales are in the named space; angles are degrees.

  Tween Move(Transform& t, Vec3 to, float duration);
  Tween MoveX(Transform& t, float to, float duration);
  Tween MoveY(Transform& t, float to, float duration);
  Tween MoveZ(Transform& t, float to, float duration);
  Tween LocalMove(Transform& t, Vec3 to, float duration);
  Tween LocalMoveX(Transform& t, float to, float duration);
  Tween LocalMoveY(Transform& t, float to, float duration);
  Tween LocalMoveZ(Transform& t, float to, float duration);

  /// World rotation to Euler angles `toDeg` (relative: added to the start's angles). Incremental
  /// loops add a whole turn per loop only with FastBeyond360; the shortest way repeats its turn.
  Tween Rotate(Transform& t, Vec3 toDeg, float duration, RotateMode mode = RotateMode::Fast);
  Tween LocalRotate(Transform& t, Vec3 toDeg, float duration, RotateMode mode = RotateMode::Fast);
  /// The shortest way to `to` (relative: `to` applied after the start rotation).
  Tween RotateQuaternion(Transform& t, Quat to, float duration);
  Tween LocalRotateQuaternion(Transform& t, Quat to, float duration);
  /// Turns +z toward `worldPoint` (read when the tween starts), the shortest way; with an axis,
  /// only the Euler angle about that axis changes (Y: turn about the vertical only). Relative and
  /// incremental settings have no meaning here and are ignored.
  Tween LookAt(Transform& t, Vec3 worldPoint, float duration, AxisConstraint axis = AxisConstraint::None,
               Vec3 up = Vec3::Up());

  Tween Scale(Transform& t, Vec3 to, float duration);
  Tween Scale(Transform& t, float uniform, float duration);
  Tween ScaleX(Transform& t, float to, float duration);
  Tween ScaleY(Transform& t, float to, float duration);
  Tween ScaleZ(Transform& t, float to, float duration);

  /// Hops to `to` in `jumps` arcs (at least 1) that rise `power` above the straight path
  /// (along y of the space), landing exactly on `to` at the end.
  Tween Jump(Transform& t, Vec3 to, float power, int jumps, float duration);
  Tween LocalJump(Transform& t, Vec3 to, float power, int jumps, float duration);

  // --- Value tweens through a getter and a setter ----------------------------------------------
  // T is float, int (rounded to the nearest), Vec2, Vec3 or Color, deduced from `to` (write 75.0f
  // for a float). `owner` bounds the tween's life; SetTarget names what it moves for KillTarget.
  // A missing getter or setter gives an ended tween and an error in the log.

  template <TweenValue T>
  Tween To(const Tracked* owner, std::type_identity_t<std::function<T()>> get,
           std::type_identity_t<std::function<void(T)>> set, T to, float duration) {
    if (!get || !set) return Refuse("To: a getter and a setter are needed");
    return Add(owner, std::make_unique<ValueDriver<T>>(std::move(get), std::move(set), to), duration);
  }
  /// Only the alpha of a colour read and written whole (canvas groups, images, materials).
  Tween ToAlpha(const Tracked* owner, std::function<Color()> get, std::function<void(Color)> set, float toAlpha,
                float duration);

  // --- Delayed calls and sequences ---------------------------------------------------------------

  /// Calls `fn` after `seconds` (ignoring the time scale unless told otherwise). The call is the
  /// tween's end: OnComplete runs after it, Kill before it cancels it.
  Tween DelayedCall(const Tracked* owner, float seconds, std::function<void()> fn);
  /// An empty sequence bound to `owner` (see engine/tween/Sequence.h).
  Sequence CreateSequence(const Tracked* owner);

  // --- Control -----------------------------------------------------------------------------------

  /// Ends every tween with this id, whoever owns it; with `complete`, each first jumps to its end
  /// (endless ones are only killed). Returns how many ended. An empty id matches nothing.
  int Kill(std::string_view id, bool complete = false);
  /// Ends every tween that moves `target` (a Transform, or what SetTarget named).
  int KillTarget(const void* target, bool complete = false);
  int KillTarget(const Transform& target, bool complete = false);
  /// Ends everything.
  int KillAll(bool complete = false);
  /// Jumps every finite tween with this id to its end (OnComplete, then OnKill).
  int Complete(std::string_view id);
  /// A tween with this id is running or waiting out its delay.
  bool IsTweening(std::string_view id) const;
  bool IsTweening(const char* id) const { return IsTweening(std::string_view(id ? id : "")); }
  /// A tween moves `target`.
  bool IsTweening(const void* target) const;
  /// Top-level tweens still running (for tests and diagnostics).
  size_t ActiveCount() const;

  // --- Engine entry points -----------------------------------------------------------------------

  /// Frame step 5: `scaledDt` for tweens in scaled time, `unscaledDt` for the rest.
  void AdvanceFrame(float scaledDt, float unscaledDt);
  /// Inside each fixed step: tweens and delayed calls that run on physics-step timing.
  void AdvanceFixed(float dt);
  /// Kills everything bound to `owner` (an object or a component being destroyed), and every
  /// tween moving that object's transform, without callbacks.
  void KillOwner(const Tracked* owner);

 private:
  friend class Tween;
  friend class Sequence;

  /// Keeps the lists still while passes, kills and callbacks run; compacts at the outermost end.
  class Busy {
   public:
    explicit Busy(TweenManager& m) : m_(m) { ++m_.busy_; }
    ~Busy();
    Busy(const Busy&) = delete;
    Busy& operator=(const Busy&) = delete;

   private:
    TweenManager& m_;
  };

  std::shared_ptr<TweenState> NewState(const Tracked* owner);
  Tween Add(const Tracked* owner, std::unique_ptr<TweenDriver> driver, float duration);
  Tween AddTransform(Transform& t, std::unique_ptr<TweenDriver> driver, float duration);
  Tween Refuse(const char* why);
  float CheckedSeconds(float seconds, const char* what);
  void Step(const std::shared_ptr<TweenState>& s, double dt);
  /// Ends `s`; with `complete`, a finite tween first plays to its end.
  void End(const std::shared_ptr<TweenState>& s, bool complete);
  template <class Match>
  int EndWhere(Match match, bool complete);
  void Compact();
  void Error(std::string_view text);

  Engine& engine_;
  std::vector<std::shared_ptr<TweenState>> active_;  // top level, creation order
  int busy_ = 0;
};

}  // namespace engine
