#include "engine/tween/TweenState.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
// Frame and step times are floats: 5 × 0.02f falls a hair short of 0.1f. Ends, delays and loop
// boundaries within this much count as reached.
constexpr double kEps = 1e-6;
}  // namespace

float TweenState::Eased(float progress) const { return customEase ? customEase(progress) : EaseValue(ease, progress); }

void TweenState::Render(double t, bool isSilent) {
  if (isKilled) return;
  if (hasRendered && t == lastTime) return;
  const bool isForward = !hasRendered || t > lastTime;
  hasRendered = true;
  lastTime = t;

  if (t < 0 || t + kEps < delay) {
    // Before its start: a tween that already ran (inside a sequence that rewinds) goes back to
    // its start values, so the next pass over it begins where the first one did.
    if (isStarted) {
      if (isSequence) {
        GotoTimeline(-1, true);
        timelineCycle = 0;
      } else if (driver) {
        driver->Apply(Eased(0.0f), 0);
      }
    }
    isAtEnd = false;
    completedLoops = 0;
    return;
  }

  if (!isStarted) {
    isStarted = true;
    if (driver) driver->Capture(isRelative, isFrom);
    if (!isSilent) {
      InvokeCallback(onStart);
      if (isKilled) return;
    }
  }

  const double local = t - delay;
  int cycle = 0;
  float fraction = 1.0f;
  bool isDone = false;
  if (duration <= 0) {
    cycle = std::max(loops, 1) - 1;
    isDone = true;
  } else if (loops > 0 && local + kEps >= duration * loops) {
    cycle = loops - 1;
    isDone = true;
  } else {
    const double whole = std::floor((local + kEps) / duration);
    cycle = static_cast<int>(std::min(whole, 1e9));
    fraction = static_cast<float>(std::clamp((local - whole * duration) / duration, 0.0, 1.0));
  }
  completedLoops = isDone ? std::max(loops, 1) : cycle;

  if (isSequence) {
    RenderSequence(cycle, fraction, isSilent);
  } else if (driver) {
    const bool isBackward = loopType == LoopType::Yoyo && cycle % 2 == 1;
    driver->Apply(Eased(isBackward ? 1.0f - fraction : fraction), loopType == LoopType::Incremental ? cycle : 0);
  }
  if (isKilled) return;
  if (!isSilent) {
    InvokeCallback(onUpdate);
    if (isKilled) return;
  }

  if (!isDone) {
    isAtEnd = false;
    return;
  }
  if (isForward && !isAtEnd) {
    isAtEnd = true;
    if (!isSilent) {
      InvokeCallback(action);
      if (isKilled) return;
      InvokeCallback(onComplete);
    }
  }
}

void TweenState::RenderSequence(int cycle, float fraction, bool isSilent) {
  auto positionOf = [this](int c, float f) {
    const bool isBackward = loopType == LoopType::Yoyo && c % 2 == 1;
    return duration * static_cast<double>(Eased(isBackward ? 1.0f - f : f));
  };
  // Each loop passed in this step is played to its end first, so every callback and every
  // tween's completion in it happens, in order.
  for (int c = timelineCycle; c < cycle && !isKilled; ++c) {
    GotoTimeline(positionOf(c, 1.0f), isSilent);
    if (isKilled) return;
    // A yoyo turns around where it is; the other loop types start over from the beginning.
    if (loopType != LoopType::Yoyo) GotoTimeline(-1, true);
    timelineCycle = c + 1;
  }
  timelineCycle = cycle;
  if (!isKilled) GotoTimeline(positionOf(cycle, fraction), isSilent);
}

void TweenState::GotoTimeline(double to, bool isSilent) {
  const double from = timelinePos;
  if (!isSilent && children.size() > 1) {
    // Stop at every start and end on the way, so that what comes earlier on the timeline
    // happens first even when one long frame crosses several of them.
    std::vector<double> stops;
    for (const auto& c : children) {
      for (double b : {c.start, c.start + c.tween->Span()}) {
        if ((from < b && b < to) || (to < b && b < from)) stops.push_back(b);
      }
    }
    if (to >= from) {
      std::sort(stops.begin(), stops.end());
    } else {
      std::sort(stops.begin(), stops.end(), [](double a, double b) { return a > b; });
    }
    stops.erase(std::unique(stops.begin(), stops.end()), stops.end());
    for (double b : stops) {
      PlayTimelineAt(b, false);
      if (isKilled) return;
    }
  }
  PlayTimelineAt(to, isSilent);
}

void TweenState::PlayTimelineAt(double to, bool isSilent) {
  const bool isForward = to >= timelinePos;
  timelinePos = to;
  auto play = [&](size_t i) {
    // A copy: a callback may end this sequence, but the child stays alive until we are done.
    std::shared_ptr<TweenState> child = children[i].tween;
    const double start = children[i].start;
    if (child->isKilled) return;
    if (!child->TargetsAlive()) {
      child->Kill(false);
      return;
    }
    const double local = to + kEps < start ? -1.0 : std::min(std::max(to - start, 0.0), child->Span());
    child->Render(local, isSilent);
  };
  // Going forward, earlier tweens settle first; going back, later ones do, so a property that
  // several tweens move one after another ends up where the earliest of them puts it.
  if (isForward) {
    for (size_t i = 0; i < children.size() && !isKilled; ++i) play(i);
  } else {
    for (size_t i = children.size(); i-- > 0 && !isKilled;) play(i);
  }
}

void TweenState::Kill(bool isLoud) {
  if (isKilled) return;
  isKilled = true;
  // A dead owner or target means the callbacks may point at freed things: stay quiet then.
  const bool isHeard = isLoud && TargetsAlive();
  for (auto& c : children) c.tween->Kill(isHeard);
  if (isHeard) InvokeCallback(onKill);
  // The driver and the ease stay: one of them may be running right now (a setter that kills
  // its own tween). Callbacks run from copies, so dropping them here is safe.
  onStart = nullptr;
  onUpdate = nullptr;
  onComplete = nullptr;
  onKill = nullptr;
  action = nullptr;
}

}  // namespace engine
