/*
 * Each call on a handle first turns its weak pointer into the live state, so a handle whose tween
 * has ended does nothing or returns a default. Setters write straight into that shared state and
 * return the handle for chaining; those that affect timing pass a stricter gate. Kill and Complete
 * hand the state to the manager's End inside a Busy scope, so the manager's list stays put while
 * callbacks run.
 */
#include "engine/tween/Tween.h"

#include <cmath>
#include <string>

#include "engine/tween/TweenManager.h"
#include "engine/tween/TweenState.h"

namespace engine {

namespace {
// Id() returns a reference, so an ended tween needs a string that outlives the call.
const std::string kNoId;
}  // namespace

std::shared_ptr<TweenState> Tween::Live() const {
  auto s = state_.lock();
  // A killed state can stay in the manager's list until it compacts, so a successful lock alone
  // does not mean the tween is running.
  return (s && !s->isKilled) ? s : nullptr;
}

std::shared_ptr<TweenState> Tween::Editable(const char* what) const {
  auto s = Live();
  if (!s) return nullptr;
  // The first pass that reaches a tween sets hasAdvanced even if it advances it by 0 seconds, so
  // timing settings belong right after creation.
  if (s->hasAdvanced || !s->IsTopLevel()) {
    s->manager->Error(std::string("Tween: ") + what + " refused: the tween " +
                      (s->IsTopLevel() ? "has already begun to advance" : "is inside a sequence"));
    return nullptr;
  }
  return s;
}

bool Tween::IsActive() const { return Live() != nullptr; }

bool Tween::IsStarted() const {
  auto s = Live();
  return s && s->isStarted;
}

float Tween::Duration() const {
  auto s = Live();
  return s ? static_cast<float>(s->duration) : 0.0f;
}

float Tween::Elapsed() const {
  auto s = Live();
  if (!s) return 0.0f;
  return static_cast<float>(s->IsTopLevel() ? s->elapsed : std::max(s->lastTime, 0.0));
}

int Tween::CompletedLoops() const {
  auto s = Live();
  return s ? s->completedLoops : 0;
}

const std::string& Tween::Id() const {
  auto s = Live();
  return s ? s->id : kNoId;
}

Tween& Tween::SetId(std::string id) {
  if (auto s = Live()) s->id = std::move(id);
  return *this;
}

Tween& Tween::SetDelay(float seconds) {
  if (auto s = Editable("SetDelay")) s->delay = s->manager->CheckedSeconds(seconds, "SetDelay");
  return *this;
}

Tween& Tween::SetEase(Ease ease) {
  if (auto s = Live()) {
    s->ease = ease;
    s->customEase = nullptr;
  }
  return *this;
}

Tween& Tween::SetEase(std::function<float(float)> curve) {
  if (auto s = Live()) s->customEase = std::move(curve);
  return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
  if (auto s = Editable("SetLoops")) {
    if (loops < -1) {
      s->manager->Error("Tween: SetLoops(" + std::to_string(loops) + ") is taken as endless (-1)");
      loops = -1;
    }
    // SetLoops(-3) logs an error and stores -1; SetLoops(0) stores 1 without a message.
    s->loops = loops == 0 ? 1 : loops;
    s->loopType = type;
  }
  return *this;
}

Tween& Tween::SetUpdate(UpdateType type) {
  if (auto s = Editable("SetUpdate")) {
    if (type == UpdateType::Unscaled) {
      s->update = UpdateType::Normal;
      s->isIgnoreTimeScale = true;
    } else {
      s->update = type;
    }
  }
  return *this;
}

Tween& Tween::SetIgnoreTimeScale(bool ignore) {
  if (auto s = Editable("SetIgnoreTimeScale")) s->isIgnoreTimeScale = ignore;
  return *this;
}

Tween& Tween::SetRelative(bool relative) {
  if (auto s = Editable("SetRelative")) s->isRelative = relative;
  return *this;
}

Tween& Tween::From() {
  if (auto s = Editable("From")) s->isFrom = true;
  return *this;
}

Tween& Tween::SetTarget(const void* target) {
  if (auto s = Live()) s->target = target;
  return *this;
}

Tween& Tween::SetOwner(const Tracked* owner) {
  if (auto s = Live()) s->owner = OwnerToken(owner);
  return *this;
}

Tween& Tween::OnStart(std::function<void()> fn) {
  if (auto s = Live()) s->onStart = std::move(fn);
  return *this;
}

Tween& Tween::OnUpdate(std::function<void()> fn) {
  if (auto s = Live()) s->onUpdate = std::move(fn);
  return *this;
}

Tween& Tween::OnComplete(std::function<void()> fn) {
  if (auto s = Live()) s->onComplete = std::move(fn);
  return *this;
}

Tween& Tween::OnKill(std::function<void()> fn) {
  if (auto s = Live()) s->onKill = std::move(fn);
  return *this;
}

void Tween::Kill(bool complete) {
  auto s = Live();
  if (!s) return;
  if (!s->IsTopLevel()) {
    s->manager->Error("Tween: Kill refused for a tween inside a sequence (kill the sequence)");
    return;
  }
  // Declared after s and so destroyed first: if this is the outermost Busy, the list drops the
  // state while s still holds it.
  TweenManager::Busy busy(*s->manager);
  s->manager->End(s, complete);
}

void Tween::Complete() {
  auto s = Live();
  if (!s) return;
  if (!s->IsTopLevel()) {
    s->manager->Error("Tween: Complete refused for a tween inside a sequence (complete the sequence)");
    return;
  }
  // End would kill an endless tween without any jump, so it has to be turned away here.
  if (s->IsEndless()) return;
  TweenManager::Busy busy(*s->manager);
  s->manager->End(s, true);
}

}  // namespace engine
