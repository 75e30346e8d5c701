#include "game/screens/UIManagerGorvane.h"

#include <cmath>

#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "game/core/ZefkoPrefabGorvane.h"
#include "game/levels/ManagerJX.h"
#include "game/services/AdvertisementManager.h"

namespace game {

void UIManagerGorvane::Fields(engine::FieldVisitor& v) {
  v.Field("isClickable", isClickable);
  v.Field("internetChecking", internetChecking);
  v.Field("placementType", placementType);
  v.Field("restartBtn", restartBtn);
  v.Field("bonusLevelHolder", bonusLevelHolder);
  v.Field("checkInternetMenu", checkInternetMenu);
  v.Field("tapToPlay", tapToPlay);
  v.Field("boltKeeper", boltKeeper);
  v.Field("winAnimatorObject", winAnimatorObject);
  v.Field("boltCountText", boltCountText);
}

void UIManagerGorvane::OnEnable() {
  // Switched on once per level by the level builder: every level starts from a clean slate.
  _zefkoPrefab = GetObject().GetComponentInParent<ZefkoPrefabGorvane>();
  if (!_zefkoPrefab) _zefkoPrefab = GetEngine().FindObjectOfType<ZefkoPrefabGorvane>();
  isClickable = false;
  internetChecking = false;
  if (tapToPlay) tapToPlay->SetActive(true);
  if (checkInternetMenu) checkInternetMenu->SetActive(false);
}

void UIManagerGorvane::TapToPlayClicked() {
  if (!isClickable) return;
  if (tapToPlay) tapToPlay->SetActive(false);
  if (_gameManager) _gameManager->TapToPlayClicked();
}

void UIManagerGorvane::CheckInternetRetryButtonClicked() {
  if (internetChecking) return;
  internetChecking = true;
  if (_gameManager) {
    _gameManager->ControlInternetInGame();
  } else {
    internetChecking = false;
  }
}

bool UIManagerGorvane::OnButtonCall(const engine::ui::ButtonCall& call) {
  if (call.method == "CheckInternetRetryButtonClicked") {
    CheckInternetRetryButtonClicked();
    return true;
  }
  if (call.method == "TapToPlayClicked") {
    TapToPlayClicked();
    return true;
  }
  return false;
}

void UIManagerGorvane::UpdateBoltCountText() {
  if (!boltCountText || !_zefkoPrefab || !_zefkoPrefab->gameData) return;
  boltCountText->SetText(std::to_string(static_cast<long long>(std::ceil(_zefkoPrefab->gameData->boltCount))));
}

void UIManagerGorvane::BlackAnim(const std::string& trigger) {
  if (!_zefkoPrefab || !_zefkoPrefab->black) return;
  if (auto* animator = _zefkoPrefab->black->blackAnimator.Get()) animator->SetTrigger(trigger);
}

void UIManagerGorvane::ShowBannerTirnel() { GetEngine().Service<AdvertisementManager>().ShowBanner(); }

void UIManagerGorvane::HideBannerTirnel() { GetEngine().Service<AdvertisementManager>().HideBanner(); }

void UIManagerGorvane::ShowInterstitialTirnel(const std::string& placement, bool isOutSide) {
  if (isOutSide) placementType = placement;
  // No interstitial can play yet, so the flow goes on at once, as for one that is not ready.
  if (placementType == "I_LevelCompletedInGame") {
    if (ManagerJX* builder = ManagerJX::Instance(GetEngine())) builder->CallRuskoAfterINTInGame();
  }
}

void UIManagerGorvane::Reached(const char* screen) { Log().Info(std::string("Interface: ") + screen); }

void UIManagerGorvane::LevelCompletedNewUI() { Reached("LevelCompletedNewUI"); }
void UIManagerGorvane::LevelCompletedAfterBossNewUI() { Reached("LevelCompletedAfterBossNewUI"); }
void UIManagerGorvane::LevelCompletedBonusLevelNewUI() { Reached("LevelCompletedBonusLevelNewUI"); }
void UIManagerGorvane::LevelCompletedSimpleDoneButton() { Reached("LevelCompletedSimpleDoneButton"); }
void UIManagerGorvane::NextLevelExecute() { Reached("NextLevelExecute"); }
void UIManagerGorvane::OpenDoneButton() { Reached("OpenDoneButton"); }
void UIManagerGorvane::ShowTutorial() { Reached("ShowTutorial"); }
void UIManagerGorvane::GameOver(bool) { Reached("GameOver"); }
void UIManagerGorvane::IncreaseLevelId() { Reached("IncreaseLevelId"); }
void UIManagerGorvane::SendLevelCompletedEvents(const std::string&) { Reached("SendLevelCompletedEvents"); }

}  // namespace game
