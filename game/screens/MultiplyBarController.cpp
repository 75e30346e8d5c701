#include "game/screens/MultiplyBarController.h"

#include "engine/Engine.h"
#include "engine/tween/TweenManager.h"
#include "game/core/ZefkoPrefabGorvane.h"
#include "game/levels/BoltMoveController2D.h"
#include "game/screens/FillHandController.h"
#include "game/screens/InterfaceRules.h"
#include "game/screens/UIManagerGorvane.h"

namespace game {

void MultiplyBarController::Fields(engine::FieldVisitor& v) {
  v.Field("uiManager", uiManager);
  v.Field("showNoThanks", showNoThanks);
  v.Field("stopMultiplierButton", stopMultiplierButton);
  v.Field("stopMultiplierButtonWithOutAd", stopMultiplierButtonWithOutAd);
  v.Field("rewardedBoltSpawnPointNormal", rewardedBoltSpawnPointNormal);
}

UIManagerGorvane* MultiplyBarController::Ui() {
  if (!uiManager) uiManager = GetObject().GetComponentInParent<UIManagerGorvane>();
  if (!uiManager) uiManager = GetEngine().FindObjectOfType<UIManagerGorvane>(true);
  return uiManager.Get();
}

void MultiplyBarController::ShowFillHandUI() { HandOver(Screen::Normal); }
void MultiplyBarController::ShowFillHandUIBossLevel() { HandOver(Screen::Boss); }
void MultiplyBarController::ShowFillHandUIBonusLevel() { HandOver(Screen::Bonus); }

void MultiplyBarController::HandOver(Screen screen) {
  UIManagerGorvane* ui = Ui();
  if (!ui || !ui->SettleWinScreen()) return;
  ui->HideMultipliersFillHanUI();
  if (stopMultiplierButtonWithOutAd) stopMultiplierButtonWithOutAd->SetActive(false);
  GameDatasGorvane* data = ui->Record();
  const bool locked = data && LockedHandCount(data->machineHandData) > 0;
  FillHandController* panel = screen == Screen::Normal ? ui->fillHandControllerNormal.Get()
                              : screen == Screen::Boss ? ui->fillHandControllerAfterBoss.Get()
                                                       : ui->fillHandControllerAfterBonus.Get();
  if (locked && panel) {
    panel->Open();
  } else {
    ui->HideMultipliers();
    GetEngine().Tweens().DelayedCall(this, 1.0f, [this] {
      if (UIManagerGorvane* u = Ui()) u->FlyTallyToCounter(8, rewardedBoltSpawnPointNormal.Get());
    });
  }
  GetEngine().Tweens().Kill("ArrowRotate");
}

bool MultiplyBarController::OnButtonCall(const engine::ui::ButtonCall& call) {
  if (call.method == "ShowFillHandUI") {
    ShowFillHandUI();
  } else if (call.method == "ShowFillHandUIBossLevel") {
    ShowFillHandUIBossLevel();
  } else if (call.method == "ShowFillHandUIBonusLevel") {
    ShowFillHandUIBonusLevel();
  } else {
    return false;
  }
  return true;
}

}  // namespace game
