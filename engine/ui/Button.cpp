/*
 * Plays a click in two stages: scene bindings are offered to the components of their target, then
 * code listeners are called by id. A pointer click must pass IsInteractable first, while Click
 * itself checks nothing. Listeners stay in the order they were added, because AddListener appends
 * and removals erase without reordering.
 */
#include "engine/ui/Button.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/ui/ButtonCallReceiver.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ObjectPath.h"
#include "engine/ui/UiEventSystem.h"

namespace engine::ui {

void Button::Fields(FieldVisitor& v) {
  v.Field("interactable", interactable_);
  v.Field("onClick", onClick_);
}

void Button::SetInteractable(bool on) {
  interactable_ = on;
  UiEventSystem::NoteChange(*this);
}

bool Button::IsInteractable() const {
  return interactable_ && IsActiveAndEnabled() && CanvasGroup::InheritedInteractable(GetObject());
}

Button::ListenerId Button::AddListener(const Tracked* owner, std::function<void()> fn) {
  const ListenerId id = nextId_++;
  listeners_.push_back({id, OwnerToken(owner), std::move(fn)});
  return id;
}

bool Button::RemoveListener(ListenerId id) {
  return std::erase_if(listeners_, [id](const Listener& l) { return l.id == id; }) > 0;
}

void Button::RemoveAllListeners() { listeners_.clear(); }

size_t Button::ListenerCount() const {
  auto alive = [](const Listener& l) { return l.owner.Alive(); };
  return static_cast<size_t>(std::count_if(listeners_.begin(), listeners_.end(), alive));
}

void Button::Click() {
  // Handlers may rebuild this button's bindings and listeners (a market refresh does), so
  // work from copies and look every listener up again before calling it.
  const std::vector<ButtonCall> calls = onClick_;
  // A binding whose target is gone or whose method is empty is offered to nobody and goes straight
  // to the error log.
  for (const ButtonCall& call : calls) {
    Object* target = call.target.Get();
    bool handled = false;
    if (target && !call.method.empty()) {
      for (Component* c : target->GetComponents<Component>()) {
        // ButtonCallReceiver is not a Component, so this cast gives null for a component that
        // doesn't also derive from it.
        auto* receiver = dynamic_cast<ButtonCallReceiver*>(c);
        if (receiver && receiver->OnButtonCall(call)) {
          handled = true;
          break;
        }
      }
    }
    if (!handled) {
      Log().Error("Button '" + PathOf(GetObject()) + "': click binding '" + call.method + "' on " +
                  (target ? "'" + PathOf(*target) + "'" : std::string("a missing object")) + " was not handled");
    }
  }

  // Listeners with a dead owner stay in the list until a click or an explicit removal, so
  // ListenerCount has to filter them.
  std::erase_if(listeners_, [](const Listener& l) { return !l.owner.Alive(); });
  std::vector<ListenerId> ids;
  ids.reserve(listeners_.size());
  for (const Listener& l : listeners_) ids.push_back(l.id);
  // With ids 1, 2 and 3, if 1 removes 2 and adds 4, the lookup misses 2 and 4 was never collected:
  // 1 and 3 run.
  for (ListenerId id : ids) {
    auto it = std::find_if(listeners_.begin(), listeners_.end(), [id](const Listener& l) { return l.id == id; });
    if (it == listeners_.end() || !it->owner.Alive() || !it->fn) continue;
    std::function<void()> fn = it->fn;  // the list may grow or shrink while it runs
    fn();
  }
}

void Button::OnPointerClick(const PointerEventData&) {
  if (IsInteractable()) Click();
}

}  // namespace engine::ui
