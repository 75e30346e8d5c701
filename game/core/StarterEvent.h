#pragma once
// The tap-to-start area of the level interface.

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/ui/PointerDownHandler.h"
#include "game/core/GameManager.h"

namespace game {

class StarterEvent : public engine::Component, public engine::ui::PointerDownHandler {
  ENGINE_COMPONENT(StarterEvent)
 public:
  engine::Event swipe;  ///< nothing raises it
  engine::Ref<GameManager> gameManager;
  bool isPressed = false;

  void Fields(engine::FieldVisitor& v) override { v.Field("isPressed", isPressed); }
  void Start() override;
  void OnPointerDown(const engine::ui::PointerEventData& event) override;
};

}  // namespace game
