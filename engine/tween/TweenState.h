#pragma once
// The state of one tween, delayed call or sequence, and the clock that plays it. Internal to
// the tween library: game code holds `Tween` handles, which see this only while it lives.
//
// Own time runs from 0 (creation) over the delay, then `loops` plays of `duration` seconds.
// A top-level tween's own time grows with its pass; a sequence sets each of its tweens' own
// time from its timeline position ("before" is −1).

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenDriver.h"

namespace engine {

struct TweenState {
  TweenManager* manager = nullptr;
  std::string id;
  OwnerToken owner;
  /// Liveness of the object whose transform is moved (transform tweens only).
  OwnerToken targetLife;
  const void* target = nullptr;
  /// Null for delayed calls, sequence callbacks and sequences.
  std::unique_ptr<TweenDriver> driver;
  /// A delayed call's or a sequence callback's action, run when the end is reached.
  std::function<void()> action;

  // Timing.
  double delay = 0;
  double duration = 0;
  int loops = 1;  // −1: endless
  LoopType loopType = LoopType::Restart;
  Ease ease = kDefaultEase;
  std::function<float(float)> customEase;
  UpdateType update = UpdateType::Normal;
  bool isIgnoreTimeScale = false;
  bool isRelative = false;
  bool isFrom = false;
  /// Frame count at creation, and the fixed step in progress at creation (−1 outside one):
  /// a pass of that same frame or step advances it by 0, so no time from before it counts.
  int64_t bornFrame = 0;
  int64_t bornFixedStep = -1;

  // Sequences.
  bool isSequence = false;
  struct Child {
    std::shared_ptr<TweenState> tween;
    double start;
  };
  std::vector<Child> children;  // kept sorted by start (stable)
  double lastAddedStart = 0;
  double timelinePos = -1;  // −1: before everything
  int timelineCycle = 0;
  /// The sequence this tween belongs to (null at top level).
  TweenState* parent = nullptr;

  // Progress.
  double elapsed = 0;    // own time of a top-level tween
  double lastTime = -1;  // own time last rendered
  bool hasRendered = false;
  bool hasAdvanced = false;  // a pass has seen it: timing settings are frozen
  bool isStarted = false;
  bool isAtEnd = false;  // rendered at its end, going forward
  bool isKilled = false;
  int completedLoops = 0;

  std::function<void()> onStart, onUpdate, onComplete, onKill;

  /// Seconds from own time 0 to the end of the last loop (endless: one loop).
  double Span() const { return delay + duration * (loops < 0 ? 1 : loops); }
  bool IsEndless() const { return loops < 0 && duration > 0; }
  /// Owner and target both still alive.
  bool TargetsAlive() const { return owner.Alive() && targetLife.Alive(); }
  bool IsTopLevel() const { return parent == nullptr; }

  /// Plays the tween at own time `t` (below 0: before its place in a sequence). Silent renders
  /// (a sequence rewinding for its next loop) set values but run no callbacks.
  void Render(double t, bool isSilent);
  /// Ends it: OnKill (and the OnKill of a sequence's tweens) when `isLoud`; callbacks dropped.
  void Kill(bool isLoud);

 private:
  float Eased(float progress) const;
  /// Moves the timeline to `to` (−1: before everything), stopping at the children's ends on the way.
  void GotoTimeline(double to, bool isSilent);
  void PlayTimelineAt(double to, bool isSilent);
  void RenderSequence(int cycle, float fraction, bool isSilent);
};

/// Runs a callback from a copy, so that it may replace or clear itself while it runs.
inline void InvokeCallback(const std::function<void()>& fn) {
  if (!fn) return;
  std::function<void()> copy = fn;
  copy();
}

}  // namespace engine
