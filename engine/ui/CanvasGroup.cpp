/*
 * Combines the settings of nested groups by walking from an object up through its ancestors at
 * each query. Nothing is cached, so a changed flag or alpha counts from the next query on.
 */
#include "engine/ui/CanvasGroup.h"

#include <cmath>

#include "engine/Object.h"
#include "engine/ui/UiEventSystem.h"

namespace engine::ui {

namespace {

// The NaN test comes first because NaN fails every ordered comparison, which a clamp relies on;
// 1.5 becomes 1.
float Clean(float a) { return std::isnan(a) ? 0.0f : math::Clamp01(a); }

template <class F>
void ForEachGroup(const Object& object, F f) {
  for (const Transform* t = &object.GetTransform(); t; t = t->Parent()) {
    for (CanvasGroup* g : t->GetObject().GetComponents<CanvasGroup>()) {
      if (g->Enabled()) f(*g);
    }
  }
}

}  // namespace

void CanvasGroup::Fields(FieldVisitor& v) {
  v.Field("alpha", alpha_);
  // The visitor may have written any number into the field, so the range is restored right after
  // the visit.
  alpha_ = Clean(alpha_);
  v.Field("interactable", interactable_);
  v.Field("blocksRaycasts", blocksRaycasts_);
}

void CanvasGroup::SetAlpha(float a) { alpha_ = Clean(a); }

// A group may sit on an object that is no interface element (and so has no watcher to tell).
void CanvasGroup::OnEnable() { UiEventSystem::NoteChange(*this); }
void CanvasGroup::OnDisable() { UiEventSystem::NoteChange(*this); }

void CanvasGroup::SetInteractable(bool on) {
  interactable_ = on;
  UiEventSystem::NoteChange(*this);
}

void CanvasGroup::SetBlocksRaycasts(bool on) {
  blocksRaycasts_ = on;
  UiEventSystem::NoteChange(*this);
}

float CanvasGroup::InheritedAlpha(const Object& object) {
  // Starting from 1 leaves an object without groups opaque; two nested groups at 0.5 give 0.25.
  float a = 1;
  ForEachGroup(object, [&a](const CanvasGroup& g) { a *= g.alpha_; });
  return a;
}

bool CanvasGroup::InheritedInteractable(const Object& object) {
  bool on = true;
  ForEachGroup(object, [&on](const CanvasGroup& g) { on = on && g.interactable_; });
  return on;
}

bool CanvasGroup::InheritedBlocksRaycasts(const Object& object) {
  bool on = true;
  ForEachGroup(object, [&on](const CanvasGroup& g) { on = on && g.blocksRaycasts_; });
  return on;
}

}  // namespace engine::ui
