#pragma once
// A clickable control. A click is a press and a release over the same button (see
// PointerClickHandler) while the button is active, enabled and interactable, and every
// enclosing canvas group is interactable. The pointer reaches the button through a graphic on
// its object or below it (an Image with raycastTarget on, usually).
//
// A click runs the calls bound in the scene file (`onClick`, see ButtonCall), then the
// listeners added by code, each in the order they were added. Listeners added during a click
// run from the next click; a listener removed during a click does not run after its removal.
// RemoveAllListeners removes the code listeners only, never the scene bindings.

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/Component.h"
#include "engine/ui/ButtonCall.h"
#include "engine/ui/PointerClickHandler.h"

namespace engine::ui {

class Button : public Component, public PointerClickHandler {
  ENGINE_COMPONENT(Button)

 public:
  using ListenerId = uint64_t;

  void Fields(FieldVisitor& v) override;

  bool Interactable() const { return interactable_; }
  void SetInteractable(bool on);
  /// Active, enabled, interactable, and every enclosing canvas group interactable.
  bool IsInteractable() const;

  /// Adds `fn`, bound to `owner` (a component or object; null for none): once the owner is
  /// destroyed the listener is skipped and dropped. Ids are never reused.
  ListenerId AddListener(const Tracked* owner, std::function<void()> fn);
  /// False when no listener has that id (already removed, or never added).
  bool RemoveListener(ListenerId id);
  void RemoveAllListeners();
  /// Code listeners whose owner still lives.
  size_t ListenerCount() const;
  const std::vector<ButtonCall>& SceneCalls() const { return onClick_; }

  /// Runs the click (scene calls, then listeners) whatever the interactable state: the
  /// pointer path and PressButton check IsInteractable first.
  void Click();

  void OnPointerClick(const PointerEventData& event) override;

 private:
  struct Listener {
    ListenerId id;
    OwnerToken owner;
    std::function<void()> fn;
  };

  bool interactable_ = true;
  std::vector<ButtonCall> onClick_;
  std::vector<Listener> listeners_;
  ListenerId nextId_ = 1;
};

}  // namespace engine::ui
