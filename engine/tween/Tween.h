#pragma once
// A handle to one tween, delayed call or sequence of an engine's TweenManager.
//
//   auto& tw = GetEngine().Tweens();
//   tw.LocalMoveZ(pivot, -0.3f, 0.15f).SetId("HandReload").OnComplete([this] { ... });
//
// Handles are cheap to copy and never keep a tween alive: once the tween has ended (completed,
// killed, or its owner or target destroyed) every call on the handle does nothing and the
// queries read as ended. An empty handle (`Tween{}`) behaves the same way.

#include <functional>
#include <memory>
#include <string>

#include "engine/tween/Ease.h"

namespace engine {

class Tracked;
class TweenManager;
struct TweenState;

/// What happens at the end of each loop.
enum class LoopType {
  /// Jump back to the start value and play again.
  Restart,
  /// Play back to the start value, then forward again (back-and-forth).
  Yoyo,
  /// Play again from the end value, adding the whole change each loop.
  Incremental,
};

/// Which clock advances a tween.
enum class UpdateType {
  /// The frame's tween pass (frame step 5); scaled time unless it ignores the time scale.
  Normal,
  /// The frame's tween pass in unscaled time: the same as Normal with SetIgnoreTimeScale(true).
  Unscaled,
  /// Inside each fixed step (after FixedUpdate, before the physics step), by the fixed step:
  /// it waits while the time scale is 0, since no fixed steps run then.
  Fixed,
};

class Tween {
 public:
  Tween() = default;

  /// True until the tween has ended (including while it waits out its delay).
  bool IsActive() const;
  /// True once it has begun (its delay is over and its start values were read).
  bool IsStarted() const;
  /// Seconds of one loop, without the delay (a sequence: its timeline).
  float Duration() const;
  /// Seconds this tween has advanced, delay included.
  float Elapsed() const;
  /// Loops finished so far.
  int CompletedLoops() const;
  const std::string& Id() const;

  // Settings. Timing settings (delay, loops, update, relative, from) are accepted only before
  // the tween first advances and while it is not inside a sequence; later calls are refused
  // with an error in the log. The rest may be changed at any time.

  /// A global string id: TweenManager::Kill(id) ends every tween with it, whatever its owner.
  Tween& SetId(std::string id);
  /// Seconds to wait before starting (in the tween's own clock).
  Tween& SetDelay(float seconds);
  Tween& SetEase(Ease ease);
  /// A curve of the caller's: progress in [0, 1] to eased progress (0 → 0 and 1 → 1 expected).
  Tween& SetEase(std::function<float(float)> curve);
  /// `loops` plays in all (1 plays once; −1 loops without end; 0 is taken as 1).
  Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
  Tween& SetUpdate(UpdateType type);
  /// Tweens follow the time scale by default, delayed calls ignore it.
  Tween& SetIgnoreTimeScale(bool ignore);
  /// The end value is an offset from the value at the start.
  Tween& SetRelative(bool relative = true);
  /// Plays reversed: from the end value back to the value the target has when it starts.
  Tween& From();
  /// The thing KillTarget and IsTweening(target) match (transform tweens: their Transform).
  Tween& SetTarget(const void* target);
  /// Binds the tween to `owner` instead: it dies with it (transform tweens also with their target).
  Tween& SetOwner(const Tracked* owner);

  /// Once, when it starts (after its delay).
  Tween& OnStart(std::function<void()> fn);
  /// After every step that moved it.
  Tween& OnUpdate(std::function<void()> fn);
  /// When it reaches its end (after all loops; inside a sequence, each time the sequence passes
  /// its end). Never for endless loops, a kill, or a destroyed owner.
  Tween& OnComplete(std::function<void()> fn);
  /// When it ends by a kill or a completion (a sequence's tweens: when the sequence ends).
  /// Not when its owner or target is destroyed: then it ends without a word.
  Tween& OnKill(std::function<void()> fn);

  /// Ends it now; with `complete`, first jumps to its end (OnComplete runs), as Complete() does.
  /// Refused for a tween inside a sequence (end the sequence).
  void Kill(bool complete = false);
  /// Jumps to the end of all loops (values at the end, OnComplete, then OnKill). Endless loops
  /// have no end: nothing happens (Kill them instead).
  void Complete();

 protected:
  friend class TweenManager;
  friend class Sequence;
  explicit Tween(std::weak_ptr<TweenState> state) : state_(std::move(state)) {}
  /// The live state, or null once the tween has ended.
  std::shared_ptr<TweenState> Live() const;
  /// Live() for a timing setting: null (and an error logged) once it may no longer change.
  std::shared_ptr<TweenState> Editable(const char* what) const;

  std::weak_ptr<TweenState> state_;
};

}  // namespace engine
