#pragma once
// A sequence: tweens, intervals and callbacks laid out on one timeline, played as one tween.
//
//   auto s = tw.CreateSequence(this);
//   s.Append(tw.Scale(chest, 1.2f, 0.2f)).Append(tw.Scale(chest, 1.0f, 0.2f));
//   s.Join(tw.MoveY(chest, y + 1, 0.5f)).AppendCallback([this] { ... });
//   s.SetId("ChestOpen");
//
// A sequence is a Tween: ids, delay, loops, update type, kill, complete and callbacks work on
// it. Tweens put into it belong to it: they leave the manager's lists (Kill(id), KillTarget
// and IsTweening no longer see them), play on the sequence's clock and end with it. Each
// reads its start values when the timeline first reaches it, so tweens appended one after
// another on the same property chain naturally. The timeline runs linearly unless SetEase
// is given. A sequence restarts for Incremental loops as for Restart; From and SetRelative
// concern its tweens, not the sequence, and do nothing on it.
//
// Passing several tweens' starts and ends in one long frame, the timeline stops at each in
// turn: callbacks and completions come in timeline order whatever the frame rate.
//
// Building is legal only before the sequence first advances and while it is not itself
// inside another sequence. A tween can be added only while it has not advanced and belongs
// to no sequence; a tween with endless loops is played once. Refused additions leave the
// tween where it was and log an error.

#include <functional>

#include "engine/tween/Tween.h"

namespace engine {

class Sequence : public Tween {
 public:
  Sequence() = default;

  /// Adds `tween` at the end of the timeline.
  Sequence& Append(Tween tween);
  /// Adds `tween` at the start time of the last added tween (or interval, or callback).
  Sequence& Join(Tween tween);
  /// Adds `tween` at `atSeconds` from the start of the timeline.
  Sequence& Insert(float atSeconds, Tween tween);
  /// Adds an empty stretch of `seconds` at the end.
  Sequence& AppendInterval(float seconds);
  /// Shifts everything already added later by `seconds`.
  Sequence& PrependInterval(float seconds);
  /// Calls `fn` when the timeline reaches its current end (going forward).
  Sequence& AppendCallback(std::function<void()> fn);
  /// Calls `fn` when the timeline reaches `atSeconds` (going forward).
  Sequence& InsertCallback(float atSeconds, std::function<void()> fn);

 private:
  friend class TweenManager;
  explicit Sequence(std::weak_ptr<TweenState> state) : Tween(std::move(state)) {}
  void Add(double at, Tween tween, bool isJoin);
  void AddCallback(double at, std::function<void()> fn);
};

}  // namespace engine
