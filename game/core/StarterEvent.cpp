/*
 * Turns a press on the start area into TapToPlayClicked on the level interface, reached through
 * the level builder.
 */
#include "game/core/StarterEvent.h"

#include "engine/Engine.h"
#include "game/levels/ManagerJX.h"
#include "game/screens/UIManagerGorvane.h"

namespace game {

void StarterEvent::Start() { gameManager = GameManager::Instance(GetEngine()); }

void StarterEvent::OnPointerDown(const engine::ui::PointerEventData&) {
  isPressed = true;
  if (!gameManager) gameManager = GameManager::Instance(GetEngine());
  if (!gameManager) return;
  // During a running level a press only sets isPressed; before the start and after the finish it
  // goes on to the interface.
  if (gameManager->IsGameStarted && !gameManager->IsGameFinish) return;
  ManagerJX* builder = ManagerJX::Instance(GetEngine());
  if (builder && builder->_gameUIManager) {
    builder->_gameUIManager->TapToPlayClicked();
  } else {
    Log().Warning("StarterEvent: no level builder with an interface; the tap is ignored");
  }
}

}  // namespace game
