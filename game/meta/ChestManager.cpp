#include "game/meta/ChestManager.h"

#include "engine/Engine.h"
#include "engine/tween/TweenManager.h"
#include "game/core/ZefkoPrefabGorvane.h"
#include "game/levels/GemParticleController.h"
#include "game/screens/UIManagerGorvane.h"

namespace game {

void ChestManager::UpdateCoinOnCompleteAnimate(GemParticleController* coin, float rewardPrice) {
  bookedReward += rewardPrice;
  if (coin) coin->GetObject().SetActive(false);
}

void ChestManager::ActiveChest() {
  isActive = true;
  Log().Info("Chest room: opened");
  if (chestPanel) {
    chestPanel->SetActive(true);
    return;
  }
  // Without its panel the room closes by itself a moment later, so the win goes on.
  GetEngine().Tweens().DelayedCall(this, 1.0f, [this] { CloseChest(); });
}

void ChestManager::CloseChest() {
  if (!isActive) return;
  isActive = false;
  if (chestPanel) chestPanel->SetActive(false);
  auto* ui = GetEngine().FindObjectOfType<UIManagerGorvane>();
  if (ui && ui->_zefkoPrefab && ui->_zefkoPrefab->gameData) ui->_zefkoPrefab->gameData->keyCount = 0;
  if (ui) ui->OpenWinScreenNewUI();
}

}  // namespace game
