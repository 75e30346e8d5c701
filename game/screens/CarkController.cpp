/*
 * Runs a prize wheel from button press to payout. Spin asks for a rewarded video, and its reward
 * callback starts the wheel, either through the animator, whose events come back by way of
 * CarkAnimEvent, or through delayed calls. OffsetCark draws the segment into giftIndex, SpinEnd
 * turns that into carkXMultiplierValue, and Apply books the result for one of three win screens.
 * That order matters, since each step reads what the one before it stored.
 */
#include "game/screens/CarkController.h"

#include "engine/Engine.h"
#include "engine/content/Resources.h"
#include "engine/tween/TweenManager.h"
#include "game/core/MakeNoiseGorvane.h"
#include "game/core/VibrationController.h"
#include "game/core/ZefkoPrefabGorvane.h"
#include "game/levels/BoltMoveController2D.h"
#include "game/levels/ManagerJX.h"
#include "game/meta/BoltLedger.h"
#include "game/meta/HandCatalogue.h"
#include "game/screens/FillHandController.h"
#include "game/screens/RewardedVideo.h"
#include "game/screens/UIManagerGorvane.h"
#include "game/services/AnalyticsEvents.h"

namespace game {

namespace {
constexpr const char* kNotReady = "AD IS NOT READY!";
}

void CarkController::Fields(engine::FieldVisitor& v) {
  v.Field("carkTransform", carkTransform);
  v.Field("carkAnimator", carkAnimator);
  v.Field("diamondCountTexts", diamondCountTexts);
  v.Field("giftPercents", giftPercents);
  v.Field("carkWatchVideoBtn", carkWatchVideoBtn);
  v.Field("boltSpawnPoint", boltSpawnPoint);
  v.Field("noThanks", noThanks);
  v.Field("rewardCoinText", rewardCoinText);
  v.Field("rewardUI", rewardUI);
  v.Field("offsetAt", offsetAt);
  v.Field("endAt", endAt);
}

void CarkController::Start() {
  gameManager = ManagerJX::Instance(GetEngine());
  carkXMultiplierValue = 1;
}

// A manager among the parents wins over one found by the engine-wide search. The result can be
// null, so callers check it before use.
UIManagerGorvane* CarkController::Ui() {
  if (auto* ui = GetObject().GetComponentInParent<UIManagerGorvane>()) return ui;
  return GetEngine().FindObjectOfType<UIManagerGorvane>(true);
}

void CarkController::Spin(int i) {
  // The flag is set once a video has started and cleared by its failed, closed and rewarded
  // callbacks, so a press in between is ignored.
  if (isVideoPending_) return;
  UIManagerGorvane* ui = Ui();
  if (ui && ui->_zefkoPrefab && ui->_zefkoPrefab->vibrationController) {
    ui->_zefkoPrefab->vibrationController->Vibrate(engine::HapticPreset::LightImpact);
  }
  spinPlace = i;
  // Without a manager or its prefab the level is reported as index 0; the spin itself still goes
  // ahead.
  const std::string level = AnalyticsEvents::LevelIdText(ui && ui->_zefkoPrefab ? ui->_zefkoPrefab->currentLevelInd : 0);
  AnalyticsEvents::Send(GetEngine(), "RV_clicked_spin", {{"levelId", level}});
  AnalyticsEvents::Send(GetEngine(), "SpinBtnClicked", {{"levelId", level}});
  placementType = "R_Spin";
  ShowRewardedTirnel(placementType);
}

// Fills in one video request and its callbacks. Each callback looks the manager up again instead
// of keeping the pointer from here, because it runs later. The banner is hidden when the video
// starts, and each of the three endings brings it back.
void CarkController::ShowRewardedTirnel(const std::string& placement) {
  UIManagerGorvane* ui = Ui();
  const std::string level = AnalyticsEvents::LevelIdText(ui && ui->_zefkoPrefab ? ui->_zefkoPrefab->currentLevelInd : 0);
  RewardedVideo v;
  v.placement = placement;
  v.place = "Spin";
  v.closedAction = "RewardReceived";
  v.placeParams = {{"levelId", level}};
  v.generalParams = RewardedVideo::LevelAndPlace(level, v.place);
  v.notReady = [this] {
    if (UIManagerGorvane* u = Ui()) u->ShowImportantMessage(kNotReady);
  };
  v.started = [this] {
    isVideoPending_ = true;
    if (UIManagerGorvane* u = Ui()) u->HideBannerTirnel();
  };
  v.failed = [this] {
    isVideoPending_ = false;
    if (UIManagerGorvane* u = Ui()) {
      u->ShowBannerTirnel();
      u->ShowImportantMessage(kNotReady);
    }
  };
  v.closed = [this] {
    isVideoPending_ = false;
    if (UIManagerGorvane* u = Ui()) u->ShowBannerTirnel();
  };
  v.rewarded = [this] {
    isVideoPending_ = false;
    UIManagerGorvane* u = Ui();
    if (u) u->ShowBannerTirnel();
    // A non-null record implies a non-null manager, which is why u is used here without its own
    // check. When the record is missing the watch goes uncounted, but the player still gets the
    // spin.
    if (GameDatasGorvane* d = u ? u->Record() : nullptr; d && u->_zefkoPrefab) {
      GameDatasGorvane::CountSlot(d->rewardedWatchCounts, u->_zefkoPrefab->currentLevelInd) += 1;
    }
    SpinOperations();
  };
  v.Show(GetEngine(), this);
}

// Locks the video button first, so it cannot buy another spin while this one runs; nothing in this
// class unlocks it again. With an animator the method stops at the trigger, and the animation's
// events must then call OffsetCark before SpinEnd.
void CarkController::SpinOperations() {
  if (carkWatchVideoBtn) {
    carkWatchVideoBtn->SetInteractable(false);
    if (auto* a = carkWatchVideoBtn->GetObject().GetComponent<engine::Animator>()) a->SetEnabled(false);
  }
  if (carkAnimator) {
    carkAnimator->SetTrigger("Spin");
    return;
  }
  // No spin animation: its events on a fixed timeline.
  auto& tw = GetEngine().Tweens();
  SpinVoiceStart();
  tw.DelayedCall(this, offsetAt, [this] { OffsetCark(); });
  // The six ticks split the spin into seven equal parts, so none falls on the end itself: with
  // endAt 2.5 they come from about 0.36 s to 2.14 s. offsetAt has to stay below endAt, or SpinEnd
  // would read the previous draw.
  for (int k = 1; k <= 6; ++k) tw.DelayedCall(this, endAt * k / 7.0f, [this] { SpinVoiceTick(); });
  tw.DelayedCall(this, endAt, [this] { SpinEnd(); });
}

// Makes a weighted draw by listing each segment as many times as its weight and picking one entry.
// Weights 3, 0, 1 give the list 0, 0, 0, 2, so segment 0 comes up three times in four and segment
// 1 not at all.
void CarkController::OffsetCark() {
  if (giftPercents.size() > static_cast<size_t>(kSegments)) {
    Log().Error("CarkController: giftPercents holds " + std::to_string(giftPercents.size()) +
                " weights for 8 segments (designer error); the extra ones are not used");
  }
  std::vector<int> draw;
  for (int s = 0; s < kSegments && s < static_cast<int>(giftPercents.size()); ++s) {
    const int w = giftPercents[static_cast<size_t>(s)];
    if (w < 0) {
      Log().Error("CarkController: segment " + std::to_string(s) + " has a negative weight (designer error)");
      continue;
    }
    // The list stops at 100000 entries in total, so a mistyped huge weight cannot eat up memory;
    // segments reached after that point add nothing.
    for (int k = 0; k < w && draw.size() < 100000; ++k) draw.push_back(s);
  }
  if (draw.empty()) {
    Log().Error("CarkController: giftPercents gives nothing to draw (designer error); the spin gives no multiplier");
    // SpinEnd recognises -1 as no result and sets the multiplier to 1. The wheel is left unturned.
    giftIndex = -1;
    return;
  }
  giftIndex = draw[static_cast<size_t>(Rng().Range(0, static_cast<int>(draw.size())))];
  // Eight segments share 360 degrees, 45 each: segment 3 sets the angle to -135.
  if (carkTransform) carkTransform->GetTransform().SetLocalEulerAngles({0, 0, -45.0f * static_cast<float>(giftIndex)});
}

void CarkController::SpinEnd() {
  // Covers both the -1 of a failed draw and a multiplier list shorter than the wheel. With the
  // default list, index 4 gives 3.
  if (giftIndex < 0 || giftIndex >= static_cast<int>(multiplierValues.size())) {
    carkXMultiplierValue = 1;
    return;
  }
  carkXMultiplierValue = multiplierValues[static_cast<size_t>(giftIndex)];
  Log().Info("giftIndex: " + std::to_string(giftIndex));
  Log().Info("carkXMultiplierValue: " + std::to_string(carkXMultiplierValue));
}

void CarkController::SpinVoiceStart() {
  if (auto* noise = GetEngine().FindObjectOfType<MakeNoiseGorvane>()) noise->PlaySFX(38);
}

void CarkController::SpinVoiceTick() {
  if (auto* noise = GetEngine().FindObjectOfType<MakeNoiseGorvane>()) noise->PlaySFX(39);
}

// Shared by the three win screens. SettleWinScreen must agree before anything is changed, which
// keeps a repeated press from multiplying the bolts again.
void CarkController::Apply(Screen screen) {
  UIManagerGorvane* ui = Ui();
  GameDatasGorvane* data = ui ? ui->Record() : nullptr;
  if (!data || !ui->SettleWinScreen()) return;
  if (noThanks) noThanks->SetActive(false);
  const int base = data->collectedBoltCountInGame;
  const int m = carkXMultiplierValue;
  // With 30 bolts and a multiplier of 5 the tally becomes 180, while the reward text and the
  // wallet path below use the product, 150.
  const int total = base + base * m;
  // Booked before the panel opens, because the panel's opening routine spends the level's bolts
  // from the record.
  GetEngine().Service<BoltLedger>().SetTally(*data, total, BoltCause::Multiplier);
  ui->earnedBoltCount = ui->earnedBoltCountTemp = static_cast<float>(total);
  if (screen == Screen::Boss && rewardCoinText) rewardCoinText->SetText(std::to_string(base * m));
  if (ui->levelCompletedBoltCountText) ui->levelCompletedBoltCountText->SetText(std::to_string(total));
  FillHandController* panel = screen == Screen::Normal ? ui->fillHandControllerNormal.Get()
                              : screen == Screen::Boss ? ui->fillHandControllerAfterBoss.Get()
                                                       : ui->fillHandControllerAfterBonus.Get();
  // While a hand is locked the panel shares out the tally, so this branch must return before the
  // flight to the wallet; otherwise the bolts would be paid twice.
  if (catalogue::AnyLocked(*data) && panel) {
    ui->HideMultipliers();
    panel->Open();
    return;
  }
  // The wallet receives the product the wheel won, not the tally with its base.
  ui->FlyTallyToCounter(0, nullptr, static_cast<float>(base * m));
  if (rewardCoinText) rewardCoinText->SetText(std::to_string(base * m));
}

void CarkController::ActiveRewardUI() { Apply(Screen::Normal); }
void CarkController::ActiveRewardUIAfterBoss() { Apply(Screen::Boss); }
void CarkController::ActiveRewardUIAfterBonusLevel() { Apply(Screen::Bonus); }

// Display only: it shows the product and the reward object but books nothing and does not settle
// the win screen.
void CarkController::ActiveRewardUIFree() {
  UIManagerGorvane* ui = Ui();
  const GameDatasGorvane* data = ui ? ui->Record() : nullptr;
  if (noThanks) noThanks->SetActive(false);
  if (rewardCoinText && data) rewardCoinText->SetText(std::to_string(data->collectedBoltCountInGame * carkXMultiplierValue));
  if (rewardUI) rewardUI->SetActive(true);
}

void CarkController::SetDiamondCounts() {
  const int counts[] = {200, 120, 80, 50, 20, 10};
  const int odul[] = {10, 20, 50, 80, 120, 200};
  // Both lists are kept at eight entries, but only the first six are filled; the last two keep
  // what they held, zero by default. The text loop stops at the shorter list, so fewer labels are
  // fine.
  diamondCounts.resize(8, 0);
  diamondCountsOdul.resize(8, 0);
  for (int i = 0; i < 6; ++i) {
    diamondCounts[static_cast<size_t>(i)] = counts[i];
    diamondCountsOdul[static_cast<size_t>(i)] = odul[i];
  }
  for (size_t i = 0; i < diamondCountTexts.size() && i < diamondCounts.size(); ++i) {
    if (diamondCountTexts[i]) diamondCountTexts[i]->SetText(std::to_string(diamondCounts[i]));
  }
}

void CarkController::MoveDiamondsCark(int diamondCount) {
  UIManagerGorvane* ui = Ui();
  GameDatasGorvane* data = ui ? ui->Record() : nullptr;
  if (!data || !ui->boltMoveController || diamondCount <= 0) return;
  // The shared spawn point is moved to the wheel before the flight begins, so that the bolts leave
  // from there.
  if (boltSpawnPoint && ui->boltMoveController->boltSpawnPoint) {
    ui->boltMoveController->boltSpawnPoint->GetTransform().SetPosition(boltSpawnPoint->GetTransform().Position());
  }
  // The wallet is booked first and the flight then gets the same number. Zero and negative counts
  // were turned away above.
  GetEngine().Service<BoltLedger>().Wallet(*data, static_cast<float>(diamondCount), BoltCause::Other);
  ui->boltMoveController->MoveBookedBolts(static_cast<float>(diamondCount));
}

// Calls are matched by the method's name as text, so renaming a handler here cuts off the buttons
// that send the old name. Only Spin uses the argument, and false reports a name this class does
// not handle.
bool CarkController::OnButtonCall(const engine::ui::ButtonCall& call) {
  if (call.method == "Spin") {
    Spin(call.argument);
  } else if (call.method == "ActiveRewardUI") {
    ActiveRewardUI();
  } else if (call.method == "ActiveRewardUIAfterBoss") {
    ActiveRewardUIAfterBoss();
  } else if (call.method == "ActiveRewardUIAfterBonusLevel") {
    ActiveRewardUIAfterBonusLevel();
  } else if (call.method == "ActiveRewardUIFree") {
    ActiveRewardUIFree();
  } else {
    return false;
  }
  return true;
}

}  // namespace game
