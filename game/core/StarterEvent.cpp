#include "game/core/StarterEvent.h"

#include "engine/Engine.h"

namespace game {

void StarterEvent::Start() { gameManager = GameManager::Instance(GetEngine()); }

void StarterEvent::OnPointerDown(const engine::ui::PointerEventData&) {
  isPressed = true;
  if (!gameManager) gameManager = GameManager::Instance(GetEngine());
  if (!gameManager) return;
  if (!gameManager->IsGameStarted || gameManager->IsGameFinish) {
    // The interface's tap-to-play accepts the tap and the level builder raises StartGameJX;
    // until those exist the tap goes straight to the hub.
    gameManager->StartGameJX.Invoke();
  }
}

}  // namespace game
