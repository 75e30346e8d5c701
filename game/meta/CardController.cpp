#include "game/meta/CardController.h"

#include "engine/Engine.h"
#include "engine/tween/TweenManager.h"
#include "game/screens/UIManagerGorvane.h"

namespace game {

void CardController::OpenCardPanel() {
  isOpen = true;
  if (cardPanel) {
    cardPanel->SetActive(true);
    return;
  }
  // Without its panel the room closes by itself a moment later, so the win goes on.
  GetEngine().Tweens().DelayedCall(this, 1.0f, [this] { CloseCardPanel(); });
}

void CardController::CloseCardPanel() {
  if (!isOpen) return;
  isOpen = false;
  if (cardPanel) cardPanel->SetActive(false);
  if (auto* ui = GetEngine().FindObjectOfType<UIManagerGorvane>()) ui->OpenWinScreenNewUI();
}

}  // namespace game
