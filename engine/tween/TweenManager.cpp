/*
 * Creates tween states, advances them once per frame or fixed step, and ends them singly or by id,
 * target or owner. Creation appends a state to one list that holds the strong reference, while
 * callers get only weak handles. The passes and the kill calls walk that list by index, up to the
 * size it had when they began. Since callbacks may re-enter the manager, a Busy count delays
 * removal: killed states are only marked and skipped until the outermost scope closes and compacts
 * the list.
 */
#include "engine/tween/TweenManager.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/Engine.h"
#include "engine/tween/TweenState.h"

namespace engine {

TweenManager::TweenManager(Engine& engine) : engine_(engine) {}

TweenManager::~TweenManager() {
  // Quietly: whatever the callbacks would touch has been destroyed before us.
  for (auto& s : active_) s->Kill(false);
  active_.clear();
}

TweenManager::Busy::~Busy() {
  // A callback that calls Kill during a pass takes busy_ from 1 to 2 and back to 1, so nothing is
  // erased until the pass itself finishes and the count reaches 0.
  if (--m_.busy_ == 0) m_.Compact();
}

void TweenManager::Compact() {
  // Tweens moved into a sequence leave the list here too. The erase keeps the order of the rest,
  // which the passes rely on for creation order.
  std::erase_if(active_, [](const std::shared_ptr<TweenState>& s) { return s->isKilled || !s->IsTopLevel(); });
}

void TweenManager::Error(std::string_view text) { engine_.Log().Error(text); }

float TweenManager::CheckedSeconds(float seconds, const char* what) {
  // The finite test turns away NaN and infinities, the second one negatives: -0.5 becomes 0 with
  // an error.
  if (std::isfinite(seconds) && seconds >= 0) return seconds;
  Error(std::string("Tween: ") + what + " of " + std::to_string(seconds) + " s is taken as 0");
  return 0.0f;
}

// --- Creation -----------------------------------------------------------------------------------

std::shared_ptr<TweenState> TweenManager::NewState(const Tracked* owner) {
  auto s = std::make_shared<TweenState>();
  s->manager = this;
  s->owner = OwnerToken(owner);
  const Time& time = engine_.GetTime();
  s->bornFrame = time.frameCount;
  // A tween made inside fixed step 7 gets 0 seconds in that step's pass and the full step in step
  // 8. Made outside a fixed step it stores -1, so the next fixed step counts in full.
  s->bornFixedStep = time.inFixedStep ? time.fixedStepCount : -1;
  // Appending is safe during a pass: passes walk by index and stop at the size they began with.
  active_.push_back(s);
  return s;
}

Tween TweenManager::Add(const Tracked* owner, std::unique_ptr<TweenDriver> driver, float duration) {
  auto s = NewState(owner);
  s->driver = std::move(driver);
  s->duration = CheckedSeconds(duration, "duration");
  return Tween(s);
}

Tween TweenManager::Refuse(const char* why) {
  Error(std::string("Tween: ") + why);
  return Tween{};
}

Tween TweenManager::ToAlpha(const Tracked* owner, std::function<Color()> get, std::function<void(Color)> set,
                            float toAlpha, float duration) {
  if (!get || !set) return Refuse("ToAlpha: a getter and a setter are needed");
  auto getAlpha = [get] { return get().a; };
  auto setAlpha = [get, set](float a) {
    // The colour is read afresh for each write, so changes made to red, green or blue while the
    // alpha tween runs are kept.
    Color c = get();
    c.a = a;
    set(c);
  };
  return To<float>(owner, getAlpha, setAlpha, toAlpha, duration);
}

Tween TweenManager::DelayedCall(const Tracked* owner, float seconds, std::function<void()> fn) {
  auto s = NewState(owner);
  // The wait is stored as the delay itself, so a later SetDelay replaces it rather than adding to
  // it.
  s->delay = CheckedSeconds(seconds, "DelayedCall delay");
  s->isIgnoreTimeScale = true;
  s->action = std::move(fn);
  return Tween(s);
}

Sequence TweenManager::CreateSequence(const Tracked* owner) {
  auto s = NewState(owner);
  s->isSequence = true;
  s->ease = Ease::Linear;
  return Sequence(s);
}

// --- Passes -------------------------------------------------------------------------------------

void TweenManager::Step(const std::shared_ptr<TweenState>& s, double dt) {
  // A pass touches nothing of a dead owner or target; the tween just ends.
  if (!s->TargetsAlive()) {
    s->Kill(false);
    return;
  }
  // The first pass goes on even with 0 seconds, so a new tween is rendered once in it; later
  // passes without time, as at time scale 0, stop here.
  if (s->hasAdvanced && !(dt > 0)) return;
  // Set before Render, so callbacks run from there already find the timing settings closed.
  s->hasAdvanced = true;
  if (dt > 0) s->elapsed += dt;
  s->Render(s->elapsed, false);
  if (s->isAtEnd) s->Kill(true);
}

void TweenManager::AdvanceFrame(float scaledDt, float unscaledDt) {
  if (active_.empty()) return;
  Busy busy(*this);
  const int64_t frame = engine_.GetTime().frameCount;
  const size_t count = active_.size();
  for (size_t i = 0; i < count; ++i) {
    // A copy rather than a reference, since a callback that creates a tween can make the vector
    // reallocate.
    std::shared_ptr<TweenState> s = active_[i];  // held: a callback may end it mid-step
    if (s->isKilled || !s->IsTopLevel() || s->update == UpdateType::Fixed) continue;
    // At time scale 0.5 a 0.02 s frame gives 0.01 s to scaled tweens and 0.02 s to those that
    // ignore the scale.
    const double dt = s->bornFrame == frame ? 0.0 : (s->isIgnoreTimeScale ? unscaledDt : scaledDt);
    Step(s, dt);
  }
}

void TweenManager::AdvanceFixed(float dt) {
  if (active_.empty()) return;
  Busy busy(*this);
  const int64_t step = engine_.GetTime().fixedStepCount;
  const size_t count = active_.size();
  for (size_t i = 0; i < count; ++i) {
    std::shared_ptr<TweenState> s = active_[i];
    if (s->isKilled || !s->IsTopLevel() || s->update != UpdateType::Fixed) continue;
    // The ignore flag plays no part here: each fixed tween advances by the same step.
    Step(s, s->bornFixedStep == step ? 0.0 : static_cast<double>(dt));
  }
}

// --- Control ------------------------------------------------------------------------------------

void TweenManager::End(const std::shared_ptr<TweenState>& s, bool complete) {
  if (s->isKilled) return;
  if (complete && !s->IsEndless() && s->TargetsAlive()) {
    s->hasAdvanced = true;
    // The clock only moves forward: an elapsed time already past the span is kept, while Render
    // still gets the exact end.
    s->elapsed = std::max(s->elapsed, s->Span());
    s->Render(s->Span(), false);
  }
  s->Kill(true);
}

template <class Match>
int TweenManager::EndWhere(Match match, bool complete) {
  if (active_.empty()) return 0;
  Busy busy(*this);
  int ended = 0;
  // Only what exists now: a tween that an OnKill starts under the same id lives on.
  const size_t count = active_.size();
  for (size_t i = 0; i < count; ++i) {
    std::shared_ptr<TweenState> s = active_[i];
    // Tested at each tween's turn, so changes made by earlier callbacks count. If the first of
    // three matches kills the third from its OnKill, this loop returns 2.
    if (s->isKilled || !s->IsTopLevel() || !match(*s)) continue;
    End(s, complete);
    ++ended;
  }
  return ended;
}

int TweenManager::Kill(std::string_view id, bool complete) {
  // Without this check an empty id would match every tween that has none.
  if (id.empty()) return 0;
  // The view is compared again after callbacks have run, so the caller's characters must stay
  // valid until the call returns.
  return EndWhere([id](const TweenState& s) { return s.id == id; }, complete);
}

int TweenManager::KillTarget(const void* target, bool complete) {
  if (!target) return 0;
  return EndWhere([target](const TweenState& s) { return s.target == target; }, complete);
}

int TweenManager::KillTarget(const Transform& target, bool complete) {
  return KillTarget(static_cast<const void*>(&target), complete);
}

int TweenManager::KillAll(bool complete) {
  return EndWhere([](const TweenState&) { return true; }, complete);
}

int TweenManager::Complete(std::string_view id) {
  if (id.empty()) return 0;
  // Endless tweens are filtered out in the match because End would kill them.
  return EndWhere([id](const TweenState& s) { return s.id == id && !s.IsEndless(); }, true);
}

bool TweenManager::IsTweening(std::string_view id) const {
  if (id.empty()) return false;
  return std::any_of(active_.begin(), active_.end(), [id](const std::shared_ptr<TweenState>& s) {
    // A tween whose owner or target has died may stay listed until a pass reaches it, so life is
    // checked here as well.
    return !s->isKilled && s->IsTopLevel() && s->TargetsAlive() && s->id == id;
  });
}

bool TweenManager::IsTweening(const void* target) const {
  if (!target) return false;
  return std::any_of(active_.begin(), active_.end(), [target](const std::shared_ptr<TweenState>& s) {
    return !s->isKilled && s->IsTopLevel() && s->TargetsAlive() && s->target == target;
  });
}

size_t TweenManager::ActiveCount() const {
  return static_cast<size_t>(std::count_if(active_.begin(), active_.end(), [](const std::shared_ptr<TweenState>& s) {
    return !s->isKilled && s->IsTopLevel() && s->TargetsAlive();
  }));
}

void TweenManager::KillOwner(const Tracked* owner) {
  if (!owner || active_.empty()) return;
  Busy busy(*this);
  // Only the address is compared; the owner is not read through this pointer.
  const void* key = owner;
  // Quiet kills run no callbacks, so the list cannot change under this loop.
  for (auto& s : active_) {
    // Either link is enough: a tween owned by A that moves B ends when A or B is reported.
    if (!s->isKilled && (s->owner.Owner() == key || s->targetLife.Owner() == key)) s->Kill(false);
  }
}

}  // namespace engine
