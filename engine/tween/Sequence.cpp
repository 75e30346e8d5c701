#include "engine/tween/Sequence.h"

#include <algorithm>
#include <string>

#include "engine/tween/TweenManager.h"
#include "engine/tween/TweenState.h"

namespace engine {

Sequence& Sequence::Append(Tween tween) {
  if (auto s = Live()) Add(s->duration, std::move(tween), false);
  return *this;
}

Sequence& Sequence::Join(Tween tween) {
  if (auto s = Live()) Add(s->lastAddedStart, std::move(tween), true);
  return *this;
}

Sequence& Sequence::Insert(float atSeconds, Tween tween) {
  if (auto s = Live()) Add(s->manager->CheckedSeconds(atSeconds, "Sequence::Insert"), std::move(tween), false);
  return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
  if (auto s = Editable("AppendInterval")) {
    s->lastAddedStart = s->duration;
    s->duration += s->manager->CheckedSeconds(seconds, "AppendInterval");
  }
  return *this;
}

Sequence& Sequence::PrependInterval(float seconds) {
  if (auto s = Editable("PrependInterval")) {
    const double shift = s->manager->CheckedSeconds(seconds, "PrependInterval");
    for (auto& c : s->children) c.start += shift;
    s->lastAddedStart += shift;
    s->duration += shift;
  }
  return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> fn) {
  if (auto s = Editable("AppendCallback")) AddCallback(s->duration, std::move(fn));
  return *this;
}

Sequence& Sequence::InsertCallback(float atSeconds, std::function<void()> fn) {
  if (auto s = Editable("InsertCallback")) {
    AddCallback(s->manager->CheckedSeconds(atSeconds, "Sequence::InsertCallback"), std::move(fn));
  }
  return *this;
}

void Sequence::AddCallback(double at, std::function<void()> fn) {
  // A callback is a zero-length tween on the timeline whose end runs `fn`. It needs no owner of
  // its own: it plays only while the sequence does.
  Tween call = Live()->manager->DelayedCall(nullptr, 0.0f, std::move(fn));
  Add(at, call, false);
}

void Sequence::Add(double at, Tween tween, bool isJoin) {
  auto s = Editable(isJoin ? "Join" : "Append/Insert");
  if (!s) return;
  TweenManager& m = *s->manager;
  auto child = tween.Live();
  if (!child) {
    m.Error("Sequence: a tween that has already ended cannot be added");
    return;
  }
  if (child == s) {
    m.Error("Sequence: a sequence cannot contain itself");
    return;
  }
  if (child->manager != s->manager) {
    m.Error("Sequence: the tween belongs to another engine");
    return;
  }
  if (!child->IsTopLevel() || child->hasAdvanced) {
    m.Error(std::string("Sequence: the tween ") +
            (child->IsTopLevel() ? "has already begun to advance" : "is already inside a sequence"));
    return;
  }
  if (child->loops < 0) {
    m.Error("Sequence: a tween with endless loops plays once inside a sequence");
    child->loops = 1;
  }
  child->parent = s.get();
  TweenState::Child entry{child, at};
  // Sorted by start, and after every child with the same start: insertion order breaks ties.
  auto pos = std::upper_bound(s->children.begin(), s->children.end(), at,
                              [](double t, const TweenState::Child& c) { return t < c.start; });
  s->children.insert(pos, std::move(entry));
  s->lastAddedStart = at;
  s->duration = std::max(s->duration, at + child->Span());
  // It now plays on the sequence's clock: out of the manager's list (at once, or after the pass).
  if (m.busy_ == 0) m.Compact();
}

}  // namespace engine
