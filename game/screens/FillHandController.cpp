/*
 * Pays a won level's bolts into the next hand and shows the payment as a filling picture. Enabling
 * the object starts Opening, which picks the target, waits a second, books the whole transfer and
 * starts the flights; UpdateFillUi then moves the picture toward the booked amount. Video and
 * Grant add the paid-for share, and FinalUiNoThanksClicked leaves the panel. The record holds the
 * real amount and shownPaid_ only the visible one, so decisions about payment must read the
 * record. The unlocked flag is shared by the flight and video paths and lets just one of them hand
 * over to the unlock panel.
 */
#include "game/screens/FillHandController.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/render/Sprite.h"
#include "engine/tween/TweenManager.h"
#include "game/core/GameConfigGorvane.h"
#include "game/core/ZefkoPrefabGorvane.h"
#include "game/levels/BoltMoveController2D_New.h"
#include "game/levels/ManagerJX.h"
#include "game/meta/BoltLedger.h"
#include "game/meta/HandCatalogue.h"
#include "game/screens/InterfaceRules.h"
#include "game/screens/RewardedVideo.h"
#include "game/screens/UIManagerGorvane.h"
#include "game/services/AnalyticsEvents.h"

namespace game {

namespace {
constexpr const char* kNotReady = "AD IS NOT READY!";
constexpr float kWithin = 3.0f;  // a hand this close to its price is made whole

// An asset that is null or not a sprite leaves the image as it was.
void ShowSprite(engine::ui::Image* image, const std::shared_ptr<engine::Asset>& asset) {
  if (!image) return;
  if (auto sprite = std::dynamic_pointer_cast<engine::Sprite>(asset)) {
    // The panel's frame sizes the picture (its aspect kept), not the sprite's pixels.
    image->SetSprite(sprite);
  }
}
}  // namespace

void FillHandController::Fields(engine::FieldVisitor& v) {
  v.Field("placementType", placementType);
  v.Field("openFillHandPanel", openFillHandPanel);
  v.Field("fill20AdButton", fill20AdButton);
  v.Field("unlockNow", unlockNow);
  v.Field("frameGray", frameGray);
  v.Field("frameColor", frameColor);
  v.Field("fillImage", fillImage);
  v.Field("frameNoThanks", frameNoThanks);
  v.Field("frameFillText", frameFillText);
  v.Field("ernedBoltText", ernedBoltText);
  v.Field("fillHandUIBoltMovePoint", fillHandUIBoltMovePoint);
  v.Field("boltSpawnPointInNormal", boltSpawnPointInNormal);
  v.Field("canFill", canFill);
  v.Field("gameUIManager", gameUIManager);
}

// Keeps the manager once found, and searches again while the reference is empty.
UIManagerGorvane* FillHandController::Ui() {
  if (!gameUIManager) gameUIManager = GetObject().GetComponentInParent<UIManagerGorvane>();
  if (!gameUIManager) gameUIManager = GetEngine().FindObjectOfType<UIManagerGorvane>(true);
  return gameUIManager.Get();
}

// The routine is started by OnEnable, not here. Starting it here as well would run the settlement
// twice for one opening.
void FillHandController::Open() {
  if (GetObject().ActiveSelf()) return;
  GetObject().SetActive(true);
}

void FillHandController::OnEnable() { StartRoutine(Opening()); }

void FillHandController::OpenFillHandUI() { StartRoutine(Opening()); }

void FillHandController::Update() {
  if (openFillHandPanel) {
    openFillHandPanel = false;
    StartRoutine(Opening());
  }
  // Fills at 2.0 per second, so going from empty to half takes a quarter of a second. The flag
  // clears itself on the first frame that finds the fill past its goal.
  if (canFill && frameColor) {
    if (frameColor->FillAmount() <= fillTempAmount) {
      const float f = frameColor->FillAmount() + 2.0f * Time().deltaTime;
      frameColor->SetFillAmount(f);
      if (fillImage) fillImage->SetFillAmount(f);
      if (frameFillText) frameFillText->SetText(catalogue::PercentText(f));
    } else {
      canFill = false;
    }
  }
}

// Looks the hand up in the record on each call, so no pointer has to outlive a wait or a delayed
// call. Null means no target or no record.
MachineHandsData* FillHandController::TargetData() {
  UIManagerGorvane* ui = Ui();
  GameDatasGorvane* data = ui ? ui->Record() : nullptr;
  return data && hasTarget_ ? catalogue::HandData(*data, target_) : nullptr;
}

// A missing target counts as paid on purpose of the callers: with nothing to fill, neither a video
// nor a grant may go ahead.
bool FillHandController::IsTargetPaid() {
  const MachineHandsData* h = TargetData();
  return unlocked || !h || h->isUnlocked || h->amountSpendPrice >= static_cast<float>(h->buyPrice);
}

void FillHandController::ShowFill(float paid) {
  // A price of zero shows an empty frame instead of dividing by it, and an overpaid hand stops at
  // full: 30 paid of 120 gives 0.25.
  const float f = price_ > 0 ? std::clamp(paid / static_cast<float>(price_), 0.0f, 1.0f) : 0.0f;
  if (frameColor) frameColor->SetFillAmount(f);
  if (fillImage) fillImage->SetFillAmount(f);
  // The percentage is read back from the frame when there is one, so the text and the picture
  // agree.
  if (frameFillText) frameFillText->SetText(catalogue::PercentText(frameColor ? frameColor->FillAmount() : f));
}

void FillHandController::LoadFillHandUI() {
  UIManagerGorvane* ui = Ui();
  GameDatasGorvane* data = ui ? ui->Record() : nullptr;
  const GameConfigGorvane* config = ui && ui->_zefkoPrefab ? ui->_zefkoPrefab->gameConfig.get() : nullptr;
  // Cleared first, so that each early return below leaves the panel without a target instead of
  // with the last opening's hand.
  hasTarget_ = false;
  if (!data || !config) return;
  const MarketDatas* entry = catalogue::NextHandEntry(*config, *data);
  if (!entry) {
    Log().Error("FillHandController: the market list is empty (designer error); no hand to fill");
    return;
  }
  const MachineHandsData* h = catalogue::HandData(*data, entry->type);
  if (!h) {
    Log().Error("FillHandController: the record holds no hand " + std::to_string(static_cast<int>(entry->type)));
    return;
  }
  if (const std::string error = catalogue::PriceError(*h); !error.empty()) {
    Log().Error("FillHandController: " + error);
    return;
  }
  // Set only after the entry, the record and the price have passed their checks; target_ and
  // price_ have to change together, since ShowFill divides by price_.
  hasTarget_ = true;
  target_ = entry->type;
  price_ = h->buyPrice;
  const float f = catalogue::PaidFraction(*h);
  ShowSprite(frameGray.Get(), entry->itemGray);
  ShowSprite(frameColor.Get(), entry->itemNormal);
  fillTempAmount = f;
  shownPaid_ = h->amountSpendPrice;
  ShowFill(shownPaid_);
}

// Everything before the wait only prepares the panel and its target; the level's bolts are booked
// after it. The amounts are therefore read after the wait, not carried across it.
engine::Routine FillHandController::Opening() {
  UIManagerGorvane* ui = Ui();
  GameDatasGorvane* data = ui ? ui->Record() : nullptr;
  if (!ui || !data) co_return;
  managerJx = ManagerJX::Instance(GetEngine());
  _zefkoPrefab = ui->_zefkoPrefab;
  const GameConfigGorvane* config = _zefkoPrefab ? _zefkoPrefab->gameConfig.get() : nullptr;
  // Both latches are reset for each opening: unlocked permits one hand-over and isFinished_ one
  // exit.
  unlocked = false;
  isFinished_ = false;
  earnedBoltCount = earnedBoltCountTemp = 0;
  for (auto* o : {&frameNoThanks, &fill20AdButton, &unlockNow}) {
    if (*o) (*o)->SetActive(false);
  }
  if (ernedBoltText) {
    ernedBoltText->SetText(std::to_string(data->collectedBoltCountInGame));
    if (engine::Transform* parent = ernedBoltText->GetTransform().Parent()) {
      auto& tw = GetEngine().Tweens();
      auto seq = tw.CreateSequence(this);
      seq.Append(tw.Scale(*parent, 1.2f, 0.15f)).Append(tw.Scale(*parent, 1.0f, 0.15f));
    }
  }
  LoadFillHandUI();
  auto& ledger = GetEngine().Service<BoltLedger>();
  // A hand already paid in full is stepped over, once.
  if (hasTarget_ && config) {
    MachineHandsData* h = TargetData();
    if (h && h->amountSpendPrice >= static_cast<float>(h->buyPrice)) {
      h->isUnlocked = true;
      // The hand is marked and the index raised before the next lookup, so that the lookup works
      // on a record that already counts this hand as unlocked.
      catalogue::RaiseUnlockedIndex(*data, *config);
      const MarketDatas* next = catalogue::NextHandEntry(*config, *data);
      const MachineHandsData* nh = next ? catalogue::HandData(*data, next->type) : nullptr;
      if (nh && catalogue::PriceError(*nh).empty()) {
        target_ = next->type;
        price_ = nh->buyPrice;
      } else {
        // With no usable next hand the target is dropped, and the level's bolts go to the wallet
        // further down.
        hasTarget_ = false;
      }
    }
  }
  engine::WaitSeconds second(1);
  co_await second;
  // The buttons come 2.5 s after the one-second wait, so the bolts have time to start flying
  // before a video is offered.
  GetEngine()
      .Tweens()
      .DelayedCall(this, 2.5f, [this] { RevealButtons(); })
      .SetUpdate(engine::UpdateType::Fixed);
  const int E = data->collectedBoltCountInGame;
  earnedBoltCount = earnedBoltCountTemp = static_cast<float>(E);
  ui->earnedBoltCount = ui->earnedBoltCountTemp = static_cast<float>(E);
  MachineHandsData* h = TargetData();
  if (!h) {
    // No hand to fill (a designer error, logged above): the level's bolts go to the wallet.
    ledger.SetTally(*data, 0, BoltCause::Settlement);
    ledger.Wallet(*data, static_cast<float>(E), BoltCause::Settlement);
    ui->UpdateBoltCountText();
    co_return;
  }
  const int hand = static_cast<int>(target_);
  shownPaid_ = h->amountSpendPrice;
  // Never negative: a hand paid past its price has nothing left to take.
  const int R = std::max(0, SaturatingInt(catalogue::Remaining(*h)));
  // With 50 bolts, 120 still owed and 200 in the wallet, the hand takes all 50 and then 70 from
  // the wallet, leaving 130. With 150 bolts and the same debt it takes 120, and the surplus of 30
  // goes to the wallet.
  const int toHand = std::min(E, R);
  const int surplus = E - toHand;
  int fromWallet = 0;
  // The tally is emptied in the same step that pays its bolts out, so a later run of this routine
  // finds none left to book again. E keeps the number for the rest of this one.
  ledger.SetTally(*data, 0, BoltCause::Settlement);
  ledger.Hand(*data, hand, static_cast<float>(toHand), BoltCause::Settlement);
  if (surplus > 0) ledger.Wallet(*data, static_cast<float>(surplus), BoltCause::Settlement);
  // Only a level that falls short draws on the wallet, so a surplus and a wallet share cannot
  // occur in the same opening.
  if (E < R && data->boltCount > 0) {
    const float W = data->boltCount;
    fromWallet = W <= static_cast<float>(R - E) ? SaturatingInt(W) : R - E;
    // The wallet keeps whole bolts only: its fraction goes, as the flight has always done.
    ledger.SetWallet(*data, std::trunc(W), BoltCause::Truncation);
    ledger.Wallet(*data, -static_cast<float>(fromWallet), BoltCause::Purchase);
    ledger.Hand(*data, hand, static_cast<float>(fromWallet), BoltCause::Purchase);
  }
  // A hand left at 98 of 100 is booked as 100. Something must have been paid in this opening, so
  // that merely reopening the panel does not give the last bolts away.
  if (h->amountSpendPrice < static_cast<float>(h->buyPrice) &&
      static_cast<float>(h->buyPrice) - h->amountSpendPrice <= kWithin && toHand + fromWallet > 0) {
    ledger.SetHand(*data, hand, static_cast<float>(h->buyPrice), BoltCause::TopUp);
  }
  BoltMoveController2D_New* flight = ui->boltMoveController_New.Get();
  // Without a flight controller the whole share is shown in one step, so the picture still reaches
  // the booked amount and the unlock still follows.
  if (toHand > 0 && flight) {
    flight->MoveStart(boltSpawnPointInNormal.Get(), fillHandUIBoltMovePoint.Get(), toHand, 0, 10);
  } else if (toHand > 0) {
    UpdateFillUi(static_cast<float>(toHand), 1);
  }
  if (fromWallet > 0 && flight) {
    flight->MoveFromTotalBolt(ui->boltRewardMovePoint.Get(), fillHandUIBoltMovePoint.Get(), fromWallet, 2, 40, true);
  } else if (fromWallet > 0) {
    UpdateFillUi(static_cast<float>(fromWallet), 1);
  }
  if (surplus > 0 && fromWallet == 0) ui->UpdateBoltCountText();
  // Nothing to fly: a paid hand goes on at once.
  if (toHand + fromWallet == 0) UpdateFillUi(0, 1);
}

// Adds one landing's share to the picture: 50 bolts carried by 10 pieces add 5 each. A count of
// zero or less adds the whole amount instead of dividing.
void FillHandController::UpdateFillUi(float boltFillPrice, int count) {
  const MachineHandsData* h = TargetData();
  if (!h) return;
  shownPaid_ += count > 0 ? boltFillPrice / static_cast<float>(count) : boltFillPrice;
  // The booked amount is the ceiling, so rounding or extra landings cannot show more than was
  // paid.
  shownPaid_ = std::min(shownPaid_, h->amountSpendPrice);
  ShowFill(shownPaid_);
  // The tolerance is needed after a top-up: for a price of 100 the flights may bring only 98 while
  // the record already says 100. Checking the record as well keeps a hand that is merely close
  // from unlocking.
  if (static_cast<float>(h->buyPrice) - shownPaid_ <= kWithin &&
      h->amountSpendPrice >= static_cast<float>(h->buyPrice) && !unlocked) {
    shownPaid_ = static_cast<float>(h->buyPrice);
    ShowFill(shownPaid_);
    if (frameFillText) frameFillText->SetText("100%");
    unlocked = true;
    if (fill20AdButton) fill20AdButton->SetActive(false);
    if (unlockNow) unlockNow->SetActive(false);
    // Copied into the delayed call, so that the hand just paid is the one unlocked a second later
    // even if target_ has changed by then.
    const HandEnums type = target_;
    GetEngine().Tweens().DelayedCall(this, 1.0f, [this, type] {
      if (UIManagerGorvane* ui = Ui()) ui->MakeUnlockOperations(type);
    });
  }
}

void FillHandController::RevealButtons() {
  // Once the target is paid no video is offered: it could only unlock the hand again.
  const bool paid = IsTargetPaid();
  const MachineHandsData* h = TargetData();
  // Uses the booked fraction, not the picture, which may still be moving. Below half the partial
  // video is offered, from half upward the full one: 60 of 120 already gets the full one.
  const float f = h ? catalogue::PaidFraction(*h) : 0.0f;
  if (unlockNow) unlockNow->SetActive(!paid && f >= 0.5f);
  if (fill20AdButton) fill20AdButton->SetActive(!paid && f < 0.5f);
  // Hidden once the unlock has been triggered, so the player cannot leave during the delay before
  // the unlock panel.
  if (frameNoThanks) frameNoThanks->SetActive(!unlocked);
}

// --- Videos -------------------------------------------------------------------------------------

void FillHandController::FinalUiFillAdClicked() { Video(true); }
void FillHandController::UnlockNowClicked() { Video(false); }

void FillHandController::Video(bool isHalf) {
  UIManagerGorvane* ui = Ui();
  // Refuses while a video is running and when the hand is already paid, before any analytics are
  // sent.
  if (!ui || isVideoPending_ || IsTargetPaid()) return;
  const std::string level = AnalyticsEvents::LevelIdText(ui->_zefkoPrefab ? ui->_zefkoPrefab->currentLevelInd : 0);
  AnalyticsEvents::SendLevelId(GetEngine(), isHalf ? "RV_clicked_hand_partial_unlock_level_end" : "RV_clicked_hand_full_unlock_level_end", level);
  AnalyticsEvents::SendLevelId(GetEngine(), isHalf ? "HandPartialUnlockClickLevelEnd" : "HandFullUnlockClickLevelEnd", level);
  placementType = isHalf ? "R_HandPartialUnlockLevelEnd" : "R_HandFullUnlockLevelEnd";
  AnalyticsEvents::SendAdEvent(GetEngine(), "Request", "RewardedVideo", placementType);
  RewardedVideo v;
  v.placement = placementType;
  v.place = isHalf ? "HandPartialUnlockLevelEnd" : "HandFullUnlockLevelEnd";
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
  // The watch is counted for the level first. The grant checks the hand again, since it may have
  // been paid while the video ran.
  v.rewarded = [this, isHalf] {
    isVideoPending_ = false;
    UIManagerGorvane* u = Ui();
    if (GameDatasGorvane* data = u ? u->Record() : nullptr; data && u->_zefkoPrefab) {
      GameDatasGorvane::CountSlot(data->rewardedWatchCounts, u->_zefkoPrefab->currentLevelInd) += 1;
    }
    if (isHalf) {
      Unlock20SuccessOperations();
    } else {
      UnlockNowSuccessOperations();
    }
  };
  v.Show(GetEngine(), this);
}

void FillHandController::Unlock20SuccessOperations() { Grant(true); }
void FillHandController::UnlockNowSuccessOperations() { Grant(false); }

// Books the video's share at once and then animates the picture for a second to catch up.
void FillHandController::Grant(bool isHalf) {
  UIManagerGorvane* ui = Ui();
  GameDatasGorvane* data = ui ? ui->Record() : nullptr;
  MachineHandsData* h = TargetData();
  // A success on a paid hand does nothing: the hand is unlocked once.
  if (!data || !h || IsTargetPaid()) return;
  for (auto* o : {&frameNoThanks, &fill20AdButton, &unlockNow}) {
    if (*o) (*o)->SetActive(false);
  }
  const float from = h->amountSpendPrice;
  const float price = static_cast<float>(h->buyPrice);
  // The partial video adds half the full price, not half the rest: 30 of 100 becomes 80, and 60
  // stops at 100.
  const float to = isHalf ? std::min(price, from + 0.5f * price) : price;
  auto& ledger = GetEngine().Service<BoltLedger>();
  ledger.SetHand(*data, static_cast<int>(target_), to, BoltCause::VideoGrant);
  // The same closing rule as for bolts: 48 of 100 becomes 98, which is close enough to be booked
  // as 100.
  if (price - to <= kWithin && to < price) ledger.SetHand(*data, static_cast<int>(target_), price, BoltCause::TopUp);
  // Puts the picture back to the amount before the grant, so that the tween covers exactly what
  // the video added. Its end value is read from the record after both bookings and so includes a
  // top-up.
  shownPaid_ = from;
  GetEngine()
      .Tweens()
      .To<float>(
          this, [this] { return shownPaid_; },
          [this](float v) {
            shownPaid_ = v;
            ShowFill(v);
            const MachineHandsData* t = TargetData();
            // The small margin absorbs float error at the end of the tween. The setter can run
            // again at the full value, so the latch is set before the hand-over to keep it single.
            if (t && shownPaid_ >= static_cast<float>(t->buyPrice) - 1e-3f && !unlocked) {
              unlocked = true;
              GetEngine().Tweens().Kill("MarketHandFill");
              if (UIManagerGorvane* u = Ui()) u->MakeUnlockOperations(target_);
            }
          },
          h->amountSpendPrice, 1.0f)
      .SetId("MarketHandFill")
      .OnComplete([this, isHalf] {
        const float f = frameColor ? frameColor->FillAmount() : 0.0f;
        // After a partial grant the offer is worked out afresh: 80 of 100 now gets the full video,
        // and a paid hand gets neither.
        if (isHalf) {
          if (unlockNow) unlockNow->SetActive(!IsTargetPaid() && f >= 0.5f);
          if (fill20AdButton) fill20AdButton->SetActive(!IsTargetPaid() && f < 0.5f);
        } else {
          if (fill20AdButton) fill20AdButton->SetActive(false);
          if (unlockNow) unlockNow->SetActive(false);
        }
        if (frameNoThanks) frameNoThanks->SetActive(true);
      });
}

void FillHandController::FinalUiNoThanksClicked() {
  // A double press would otherwise finish the level twice.
  if (isFinished_) return;
  isFinished_ = true;
  if (frameNoThanks) frameNoThanks->SetActive(false);
  UIManagerGorvane* ui = Ui();
  if (!ui) return;
  const int n = ui->_zefkoPrefab ? ui->_zefkoPrefab->currentLevelInd : 0;
  // Level indexes divisible by five, 0 included, go to the world map; the others finish the level
  // in the usual way. A missing prefab counts as index 0.
  if (n % 5 == 0) {
    if (ui->levelCompletedAnimatorAfterBoss) ui->levelCompletedAnimatorAfterBoss->SetActive(false);
    ui->ShowWorldMap();
  } else {
    ui->LevelCompletedFinish();
  }
}

bool FillHandController::OnButtonCall(const engine::ui::ButtonCall& call) {
  // Two button names lead to the same exit, so both must stay for the scenes that send them.
  if (call.method == "FinalUiNoThanksClicked" || call.method == "Continue") {
    FinalUiNoThanksClicked();
  } else if (call.method == "FinalUiFillAdClicked") {
    FinalUiFillAdClicked();
  } else if (call.method == "UnlockNowClicked") {
    UnlockNowClicked();
  } else if (call.method == "OpenFillHandUI") {
    OpenFillHandUI();
  } else {
    return false;
  }
  return true;
}

}  // namespace game
