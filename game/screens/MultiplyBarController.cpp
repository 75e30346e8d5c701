/*
 * Swings an arrow over a row of multiplier cells on the win screen and turns the place where it
 * stops into a bolt payout. While isActive is set, each update reads the arrow into multiplyer and
 * xIndex and refreshes the button texts. A paid stop freezes the arrow, waits briefly, remembers
 * the reading and opens a rewarded video, whose callbacks either pay or set the arrow swinging
 * again; a free stop pays without a video. SettleWinScreen guards the payouts and hand-overs: when
 * it returns false, nothing is paid or handed over. stopMultiplyClicked turns away further stops
 * and the no-thanks buttons while a stop is pending.
 */
#include "game/screens/MultiplyBarController.h"

#include <cmath>

#include "engine/Engine.h"
#include "engine/tween/TweenManager.h"
#include "game/core/RemoteConfigValues.h"
#include "game/core/ZefkoPrefabGorvane.h"
#include "game/levels/ManagerJX.h"
#include "game/meta/BoltLedger.h"
#include "game/meta/HandCatalogue.h"
#include "game/screens/FillHandController.h"
#include "game/screens/RewardedVideo.h"
#include "game/screens/UIManagerGorvane.h"
#include "game/services/AnalyticsEvents.h"

namespace game {

namespace {
// The sweep is started and killed under this one id, so both sides must use the same constant.
constexpr const char* kSweepId = "ArrowRotate";
constexpr const char* kPlacement = "R_ShowRewardedMultiplier";
constexpr const char* kPlace = "ShowRewardedMultiplier";
constexpr const char* kNotReady = "AD IS NOT READY!";
// The thresholds as the arrow is read, in single precision.
constexpr float kFive = 6.0f;
constexpr float kFour = 16.64f;
constexpr float kThree = 25.2f;
const char* TrueFalse(bool b) { return b ? "True" : "False"; }
}  // namespace

// Expects z in [0, 360). Angles above 180 are the negative half of the swing and are folded to
// their distance from zero, so both sides share one set of thresholds. The cells run 0 to 6 with
// the ×5 cell in the middle at 3: z = 10 gives ×4 in cell 2, while z = 350 folds to 10 and gives
// ×4 in cell 4. The comparisons are strict, so an angle of exactly 6 already reads ×4.
MultiplyBarController::Reading MultiplyBarController::ReadArrow(float z) {
  Reading r{};
  const bool negativeSide = z > 180.0f;
  r.angle = negativeSide ? 360.0f - z : z;
  if (r.angle < kFive) {
    r.multiplyer = 5;
    r.xIndex = 3;
  } else if (r.angle < kFour) {
    r.multiplyer = 4;
    r.xIndex = negativeSide ? 4 : 2;
  } else if (r.angle < kThree) {
    r.multiplyer = 3;
    r.xIndex = negativeSide ? 5 : 1;
  } else {
    r.multiplyer = 2;
    r.xIndex = negativeSide ? 6 : 0;
  }
  return r;
}

void MultiplyBarController::Fields(engine::FieldVisitor& v) {
  v.Field("gameUIManager", gameUIManager);
  v.Field("arrowHolder", arrowHolder);
  v.Field("duration", duration);
  v.Enum("arrowRotateEase", arrowRotateEase);
  v.Field("rewardedBoltSpawnPoint", rewardedBoltSpawnPoint);
  v.Field("rewardedBoltSpawnPointNormal", rewardedBoltSpawnPointNormal);
  v.Field("stopMultiplierCoinText", stopMultiplierCoinText);
  v.Field("stopMultiplierCoinTextNoAds", stopMultiplierCoinTextNoAds);
  v.Field("rewardCoinText", rewardCoinText);
  v.Field("noThanksText", noThanksText);
  v.Field("stopMultiplierButton", stopMultiplierButton);
  v.Field("stopMultiplierButtonWithOutAd", stopMultiplierButtonWithOutAd);
  v.Field("rewardUI", rewardUI);
  v.Field("xImages", xImages);
  v.Field("showNoThanks", showNoThanks);
}

// Finds the manager on first use, among the parents first and then in the whole scene, and keeps
// it in gameUIManager. It can still return null, which is why callers test the result.
UIManagerGorvane* MultiplyBarController::Ui() {
  if (!gameUIManager) gameUIManager = GetObject().GetComponentInParent<UIManagerGorvane>();
  if (!gameUIManager) gameUIManager = GetEngine().FindObjectOfType<UIManagerGorvane>(true);
  return gameUIManager.Get();
}

// A missing manager or record counts as not locked.
bool MultiplyBarController::IsLocked() {
  UIManagerGorvane* ui = Ui();
  GameDatasGorvane* data = ui ? ui->Record() : nullptr;
  return data && catalogue::AnyLocked(*data);
}

// Falls back to level 0 when there is no manager or no level prefab, so an event can still be
// sent.
std::string MultiplyBarController::LevelIdText() {
  UIManagerGorvane* ui = Ui();
  return AnalyticsEvents::LevelIdText(ui && ui->_zefkoPrefab ? ui->_zefkoPrefab->currentLevelInd : 0);
}

void MultiplyBarController::Start() {
  if (rewardUI) rewardUI->SetActive(false);
  showNoThanks = true;
  // The flags are cleared before the early return below, so a screen that gets no sweep does not
  // keep the kind or the pending stop of an earlier one.
  isBonusLevel = isBoss = stopMultiplyClicked = false;
  // A screen whose bolts were handed on as it opened (the multiplier off) has no sweep.
  if (UIManagerGorvane* ui = Ui(); ui && ui->IsWinScreenSettled()) return;
  PlayMultiplyArow();
}

void MultiplyBarController::Update() {
  // Stops clear isActive to freeze the reading; without this test the next frame would overwrite a
  // multiplier that has been fixed for payment.
  if (isActive) CalculateXValue();
}

// --- The sweep and its reading ------------------------------------------------------------------

void MultiplyBarController::PlayMultiplyArow() {
  // Also called to resume after a video that paid nothing. The arrow then starts again from 32
  // degrees instead of from where it stopped, and swings to -32 and back without end until
  // StopSweep kills it.
  if (arrowHolder) {
    engine::Transform& t = arrowHolder->GetTransform();
    t.SetLocalEulerAngles({0, 0, 32});
    GetEngine()
        .Tweens()
        .LocalRotate(t, {0, 0, -32}, duration)
        .SetEase(arrowRotateEase)
        .SetLoops(-1, engine::LoopType::Yoyo)
        .SetId(kSweepId);
  }
  for (auto& cell : xImages) {
    // A cell pulsed by an earlier stop may still be enlarged, so the row goes back to its plain
    // size before a new sweep.
    if (cell) cell->GetTransform().SetLocalScale({1, 1, 1});
  }
  isActive = true;
}

void MultiplyBarController::CalculateXValue() {
  float z = arrowHolder ? arrowHolder->GetTransform().LocalEulerAngles().z : 0.0f;
  // The transform gives its angle back through a rotation, a few millionths of a degree off;
  // an arrow stopped on a threshold must read as standing on it.
  z = static_cast<float>(std::round(static_cast<double>(z) * 1e4) / 1e4);
  // Brings the angle into the [0, 360) range ReadArrow expects: -10 becomes 350, which is read as
  // the negative side.
  if (z < 0) z += 360.0f;
  if (z >= 360.0f) z -= 360.0f;
  const Reading r = ReadArrow(z);
  angle = r.angle;
  multiplyer = r.multiplyer;
  xIndex = r.xIndex;
  UpdateCurrentCoin();
}

void MultiplyBarController::UpdateCurrentCoin() {
  UIManagerGorvane* ui = Ui();
  const GameDatasGorvane* data = ui ? ui->Record() : nullptr;
  // Widened before multiplying, so a large tally cannot overflow in the text. The figure is tally
  // times multiplier without the base: 100 bolts at ×3 show 300.
  const std::string shown = std::to_string(static_cast<long long>(data ? data->collectedBoltCountInGame : 0) * multiplyer);
  if (stopMultiplierCoinText) stopMultiplierCoinText->SetText(shown);
  if (stopMultiplierCoinTextNoAds) stopMultiplierCoinTextNoAds->SetText(shown);
}

// Kills by id and then by target, so a tween on the arrow that does not carry the sweep's id is
// stopped too. It leaves isActive alone; callers clear that themselves when the reading must
// freeze.
void MultiplyBarController::StopSweep() {
  GetEngine().Tweens().Kill(kSweepId);
  if (arrowHolder) GetEngine().Tweens().KillTarget(arrowHolder->GetTransform());
}

void MultiplyBarController::PulseCell() {
  // Nothing pulses when the index lies outside the configured cells or the cell is unset.
  if (xIndex < 0 || xIndex >= static_cast<int>(xImages.size()) || !xImages[static_cast<size_t>(xIndex)]) return;
  engine::Transform& t = xImages[static_cast<size_t>(xIndex)]->GetTransform();
  auto& tw = GetEngine().Tweens();
  auto seq = tw.CreateSequence(this);
  seq.Append(tw.Scale(t, 1.4f, 0.5f)).Append(tw.Scale(t, 1.0f, 0.5f));
}

// Reads isBoss and isBonusLevel at the moment of the call, so they must be set before it. A null
// second name sends one event only.
void MultiplyBarController::SendStopEvents(const char* first, const char* second) {
  const engine::AnalyticsParams params{
      {"levelId", LevelIdText()}, {"isBoss", TrueFalse(isBoss)}, {"isBonusLevel", TrueFalse(isBonusLevel)}};
  AnalyticsEvents::Send(GetEngine(), first, params);
  if (second) AnalyticsEvents::Send(GetEngine(), second, params);
}

// --- Stops ------------------------------------------------------------------------------------------

void MultiplyBarController::StopMultiplyClick() { Stop(Screen::Normal); }
void MultiplyBarController::StopMultiplyClickAfterBoss() { Stop(Screen::Boss); }
void MultiplyBarController::StopMultiplyClickBonusLevel() { Stop(Screen::Bonus); }

// Shared path of the three paid stops. The kind is stored in isBoss and isBonusLevel because the
// reward callback comes later and chooses its display from them.
void MultiplyBarController::Stop(Screen kind) {
  UIManagerGorvane* ui = Ui();
  if (stopMultiplyClicked || !ui || ui->IsWinScreenSettled()) return;
  stopMultiplyClicked = true;
  isBoss = kind == Screen::Boss;
  isBonusLevel = kind == Screen::Bonus;
  StopSweep();
  // A bonus stop freezes at once and keeps the reading of the last update. The other kinds keep
  // reading through the wait and take a final reading at its end, when the arrow is already still.
  if (kind == Screen::Bonus) isActive = false;
  const float wait = kind == Screen::Bonus ? 0.3f : 0.6f;
  GetEngine().Tweens().DelayedCall(this, wait, [this, kind] {
    if (kind != Screen::Bonus) {
      isActive = false;
      CalculateXValue();
    }
    // A copy is needed because the sweep may resume before the reward arrives and would then
    // overwrite multiplyer and xIndex.
    stoppedMultiplyer_ = multiplyer;
    stoppedIndex_ = xIndex;
    SendStopEvents("RV_clicked_multiplayer", "StopMultiplyClick");
    PulseCell();
    AnalyticsEvents::SendAdEvent(GetEngine(), "Request", "RewardedVideo", kPlacement);
    ShowRewardedTirnel();
  });
}

void MultiplyBarController::ShowRewardedTirnel() {
  // Numbers this show so that its close callback can tell whether the reward already received
  // belongs to it or to an earlier video.
  const int show = ++show_;
  RewardedVideo v;
  v.placement = kPlacement;
  v.place = kPlace;
  const std::string level = LevelIdText();
  v.placeParams = {{"levelId", level}, {"isBoss", TrueFalse(isBoss)}, {"isBonusLevel", TrueFalse(isBonusLevel)}};
  v.generalParams = {{"levelId", level}, {"isBoss", TrueFalse(isBoss)}, {"place", kPlace}, {"isBonusLevel", TrueFalse(isBonusLevel)}};
  v.notReady = [this] {
    if (UIManagerGorvane* ui = Ui()) ui->ShowImportantMessage(kNotReady);
    // No video opened, so the stop is undone: the buttons answer again and the arrow swings.
    stopMultiplyClicked = false;
    PlayMultiplyArow();
  };
  v.started = [this] { OnRewardedStartAdEvent(); };
  v.failed = [this] { OnRewardedFailedAdEvent(); };
  v.closed = [this, show] {
    // The reward may already have come (the service picks the order): then the screen is
    // settled and the sweep stays still.
    if (rewardedShow_ == show) {
      if (UIManagerGorvane* ui = Ui()) ui->ShowBannerTirnel();
      stopMultiplyClicked = false;
      return;
    }
    // Closed with no reward so far: the sweep resumes. Should the reward still come, its handler
    // stops the arrow again and uses the stored reading.
    OnRewardedFinishedAdEvent();
  };
  v.rewarded = [this, show] {
    rewardedShow_ = show;
    OnFinishRewardedVideoWithSuccessEvent();
  };
  v.Show(GetEngine(), this);
}

void MultiplyBarController::OnRewardedStartAdEvent() {
  if (UIManagerGorvane* ui = Ui()) ui->HideBannerTirnel();
}

// Brings back the banner hidden at the start and shows the not-ready message. The sweep resumes
// only on a screen that is not settled; on a settled one there is nothing left to multiply.
void MultiplyBarController::OnRewardedFailedAdEvent() {
  UIManagerGorvane* ui = Ui();
  if (ui) {
    ui->ShowBannerTirnel();
    ui->ShowImportantMessage(kNotReady);
  }
  if (!ui || !ui->IsWinScreenSettled()) PlayMultiplyArow();
  stopMultiplyClicked = false;
}

// Reached from a close without a reward; like the failure path, but with no message.
void MultiplyBarController::OnRewardedFinishedAdEvent() {
  stopMultiplyClicked = false;
  UIManagerGorvane* ui = Ui();
  if (!ui || !ui->IsWinScreenSettled()) PlayMultiplyArow();
  if (ui) ui->ShowBannerTirnel();
}

// Pays for a watched video. Without a manager it returns before touching any state.
void MultiplyBarController::OnFinishRewardedVideoWithSuccessEvent() {
  UIManagerGorvane* ui = Ui();
  if (!ui) return;
  // The watch is counted for the current level before the payout is tried, so it counts even if
  // the screen turns out to be settled.
  if (GameDatasGorvane* data = ui->Record(); data && ui->_zefkoPrefab) {
    GameDatasGorvane::CountSlot(data->rewardedWatchCounts, ui->_zefkoPrefab->currentLevelInd) += 1;
  }
  // The reward applies what was stopped, even when the close came first and the arrow moves
  // again; it stops the arrow for good.
  StopSweep();
  isActive = false;
  multiplyer = stoppedMultiplyer_;
  xIndex = stoppedIndex_;
  if (isBoss) {
    ActiveRewardUIAfterBossNew();
  } else if (isBonusLevel) {
    ActiveRewardUIAfterBonusLevelNew();
  } else {
    ActiveRewardUINew();
  }
  ui->ShowBannerTirnel();
}

// --- Rewards ----------------------------------------------------------------------------------------

void MultiplyBarController::ApplyReward(Screen kind) {
  UIManagerGorvane* ui = Ui();
  GameDatasGorvane* data = ui ? ui->Record() : nullptr;
  // The record is tested first, so a missing one does not use up the settling of the screen.
  if (!data || !ui->SettleWinScreen()) return;
  const int base = data->collectedBoltCountInGame;
  const int m = multiplyer;
  // The multiplied bolts come on top of those already earned: 100 bolts at ×3 give a tally of 400,
  // of which 300 is the reward shown.
  const int total = base + base * m;
  GetEngine().Service<BoltLedger>().SetTally(*data, total, BoltCause::Multiplier);
  ui->earnedBoltCount = ui->earnedBoltCountTemp = static_cast<float>(total);
  if (noThanksText) noThanksText->SetActive(false);
  if (stopMultiplierButton) stopMultiplierButton->SetActive(false);
  const std::string totalText = std::to_string(total);
  if (kind == Screen::Normal) {
    showNoThanks = false;
    if (rewardCoinText) rewardCoinText->SetText(std::to_string(base * m));
    if (ui->levelCompletedBoltCountText) ui->levelCompletedBoltCountText->SetText(totalText);
  } else if (kind == Screen::Boss) {
    showNoThanks = false;
    if (ui->nextWorldButton) ui->nextWorldButton->SetActive(false);
    if (ui->levelCompletedBoltCountTextAfterBoss) ui->levelCompletedBoltCountTextAfterBoss->SetText(totalText);
  } else {
    if (ui->levelCompletedBonusBoltCountText) ui->levelCompletedBonusBoltCountText->SetText(totalText);
  }
  FillHandController* panel = kind == Screen::Normal ? ui->fillHandControllerNormal.Get()
                              : kind == Screen::Boss ? ui->fillHandControllerAfterBoss.Get()
                                                     : ui->fillHandControllerAfterBonus.Get();
  // The panel takes over only when there is a hand left to unlock and the screen has a panel;
  // otherwise the code below pays into the counter.
  if (catalogue::AnyLocked(*data) && panel) {
    ui->HideMultipliersFillHanUI();
    panel->Open();
    return;
  }
  // No hand to fill: the product flies into the wallet, the figure the stop button showed
  // (not the tally with its base, which only the fill-hand panel takes).
  const int product = base * m;
  const std::string reward = std::to_string(product);
  if (kind == Screen::Normal) {
    GetEngine()
        .Tweens()
        .DelayedCall(this, 1.0f, [this, reward, product] {
          // The amount was captured when the reward was applied, so later changes to multiplyer or
          // the tally do not alter what is passed here.
          if (UIManagerGorvane* u = Ui()) u->FlyTallyToCounter(0, nullptr, static_cast<float>(product));
          if (rewardCoinText) rewardCoinText->SetText(reward);
        })
        .SetUpdate(engine::UpdateType::Fixed);
    return;
  }
  // Boss and bonus screens hide the bar and fly at once, where the normal screen waits a second.
  ui->HideMultipliers();
  const int stage = kind == Screen::Boss ? 5 : (data->playingBonusLevel ? 11 : 0);
  ui->FlyTallyToCounter(stage, nullptr, static_cast<float>(product));
  if (rewardCoinText) rewardCoinText->SetText(reward);
}

void MultiplyBarController::ActiveRewardUINew() { ApplyReward(Screen::Normal); }
void MultiplyBarController::ActiveRewardUIAfterBossNew() { ApplyReward(Screen::Boss); }
void MultiplyBarController::ActiveRewardUIAfterBonusLevelNew() { ApplyReward(Screen::Bonus); }

// The stop without a video. Reading and payment happen in the same delayed call, so no stored copy
// of the multiplier is needed.
void MultiplyBarController::StopMultiplyClickFree() {
  UIManagerGorvane* ui = Ui();
  if (stopMultiplyClicked || !ui || ui->IsWinScreenSettled()) return;
  stopMultiplyClicked = true;
  StopSweep();
  GetEngine().Tweens().DelayedCall(this, 0.6f, [this] {
    isActive = false;
    CalculateXValue();
    ActiveRewardUIFreeNew();
  });
}

void MultiplyBarController::ActiveRewardUIFreeNew() {
  UIManagerGorvane* ui = Ui();
  GameDatasGorvane* data = ui ? ui->Record() : nullptr;
  if (!data || !ui->SettleWinScreen()) return;
  if (noThanksText) noThanksText->SetActive(false);
  if (stopMultiplierButtonWithOutAd) stopMultiplierButtonWithOutAd->SetActive(false);
  Log().Info("multiplyer: " + std::to_string(multiplyer));
  const int base = data->collectedBoltCountInGame;
  // Here the product replaces the tally and the base is not added: 100 bolts at ×3 become 300,
  // against 400 after a video.
  const int total = base * multiplyer;
  GetEngine().Service<BoltLedger>().SetTally(*data, total, BoltCause::Multiplier);
  if (ui->levelCompletedBoltCountText) ui->levelCompletedBoltCountText->SetText(std::to_string(total));
  if (catalogue::AnyLocked(*data) && ui->fillHandControllerNormal) {
    ui->HideMultipliersFillHanUI();
    ui->fillHandControllerNormal->Open();
  } else {
    ui->HideMultipliers();
    const std::string reward = std::to_string(total);
    GetEngine()
        .Tweens()
        .DelayedCall(this, 1.0f, [this, reward] {
          // No amount is passed, unlike after a video: the tally was already set to the product
          // above.
          if (UIManagerGorvane* u = Ui()) u->FlyTallyToCounter(0, nullptr);
          if (rewardCoinText) rewardCoinText->SetText(reward);
        })
        .SetUpdate(engine::UpdateType::Fixed);
  }
  // Cleared before the event is built, so a free stop is reported as neither boss nor bonus.
  isBoss = false;
  isBonusLevel = false;
  SendStopEvents("StopMultiplyClickFree", nullptr);
  showNoThanks = false;
  PulseCell();
}

// --- Without a multiply -------------------------------------------------------------------------------

void MultiplyBarController::NoThanksClickedWinScreen() {
  UIManagerGorvane* ui = Ui();
  // A stop in progress (its video pending) holds the screen until the video ends.
  if (!ui || stopMultiplyClicked) return;
  if (noThanksText) noThanksText->SetActive(false);
  if (stopMultiplierButtonWithOutAd) stopMultiplierButtonWithOutAd->SetActive(false);
  // Decided by what the screen opened with: values that arrive later cannot strand it.
  if (ui->levelEndMultiplierAtOpen && ui->SettleWinScreen()) {
    if (stopMultiplierButton) stopMultiplierButton->SetActive(false);
    GameDatasGorvane* data = ui->Record();
    if (data && catalogue::AnyLocked(*data) && ui->fillHandControllerNormal) {
      ui->HideMultipliersFillHanUI();
      ui->fillHandControllerNormal->Open();
    } else {
      ui->HideMultipliers();
      GetEngine().Tweens().DelayedCall(this, 1.0f, [this] {
        if (UIManagerGorvane* u = Ui()) u->FlyTallyToCounter(8, rewardedBoltSpawnPointNormal.Get());
      });
    }
  }
  StopSweep();
  isActive = false;
  AnalyticsEvents::SendLevelId(GetEngine(), "Win_NoThanks", LevelIdText());
}

// The bonus counterpart. It flies the tally without a delay, and hides the buttons, stops the
// sweep and sends the event even when the screen was already settled.
void MultiplyBarController::NoThanksClickedBonusLevel() {
  UIManagerGorvane* ui = Ui();
  if (!ui || stopMultiplyClicked) return;
  GameDatasGorvane* data = ui->Record();
  if (noThanksText) noThanksText->SetActive(false);
  if (ui->SettleWinScreen()) {
    if (data && catalogue::AnyLocked(*data) && ui->fillHandControllerAfterBonus) {
      ui->HideMultipliersFillHanUI();
      ui->fillHandControllerAfterBonus->Open();
    } else {
      ui->HideMultipliers();
      ui->FlyTallyToCounter(9, rewardedBoltSpawnPointNormal.Get());
    }
  }
  showNoThanks = false;
  // The loop holds pointers to the fields because some may be unset; each is tested before use.
  for (auto* o : {&ui->noThanksGOBonusLevel, &ui->stopMultiplierBtn, &ui->stopMultiplierBtnWithoutAd}) {
    if (*o) (*o)->SetActive(false);
  }
  if (stopMultiplierButton) stopMultiplierButton->SetActive(false);
  if (stopMultiplierButtonWithOutAd) stopMultiplierButtonWithOutAd->SetActive(false);
  StopSweep();
  isActive = false;
  AnalyticsEvents::SendLevelId(GetEngine(), "NoThanksClickedBonusLevel", LevelIdText());
  // Stored whether or not this click settled the screen, so the bonus level is marked as done with
  // in either case.
  if (data) data->lastBonusLevelId = data->levelInd;
}

void MultiplyBarController::ShowFillHandUI() { HandOver(Screen::Normal); }
void MultiplyBarController::ShowFillHandUIBossLevel() { HandOver(Screen::Boss); }
void MultiplyBarController::ShowFillHandUIBonusLevel() { HandOver(Screen::Bonus); }

// Moves the earned tally on without a multiplier, for all three screens. An already settled screen
// returns at once, before the sweep or any button is touched.
void MultiplyBarController::HandOver(Screen screen) {
  UIManagerGorvane* ui = Ui();
  if (!ui || !ui->SettleWinScreen()) return;
  ui->HideMultipliersFillHanUI();
  if (stopMultiplierButtonWithOutAd) stopMultiplierButtonWithOutAd->SetActive(false);
  GameDatasGorvane* data = ui->Record();
  const bool locked = data && catalogue::AnyLocked(*data);
  FillHandController* panel = screen == Screen::Normal ? ui->fillHandControllerNormal.Get()
                              : screen == Screen::Boss ? ui->fillHandControllerAfterBoss.Get()
                                                       : ui->fillHandControllerAfterBonus.Get();
  // Without a locked hand or a panel, the tally flies to the counter after a second instead.
  if (locked && panel) {
    panel->Open();
  } else {
    ui->HideMultipliers();
    GetEngine().Tweens().DelayedCall(this, 1.0f, [this] {
      if (UIManagerGorvane* u = Ui()) u->FlyTallyToCounter(8, rewardedBoltSpawnPointNormal.Get());
    });
  }
  StopSweep();
  isActive = false;
}

// --- Next buttons ---------------------------------------------------------------------------------------

void MultiplyBarController::NextLevelClickedAfterBoss() {
  UIManagerGorvane* ui = Ui();
  if (!ui || stopMultiplyClicked) return;
  isActive = false;
  StopSweep();
  if (stopMultiplierButton) stopMultiplierButton->SetActive(false);
  ui->NextLevelBtnClickedAfterBoss();
}

void MultiplyBarController::NextLevelClickedAfterWatchAd() {
  UIManagerGorvane* ui = Ui();
  if (!ui) return;
  // Sent before IncreaseLevelId, so the event carries the level id as it stood at the click.
  AnalyticsEvents::SendLevelId(GetEngine(), "NextLevelClickedAfterWatchAd", LevelIdText());
  ui->IncreaseLevelId();
  ui->SendLevelCompletedEvents("No");
  ui->CloseSuccessUI();
  if (ManagerJX* builder = ui->_gameManager.Get()) builder->NextButtonClickedAfterWatchAdWinScreen();
}

// Differs from the normal screen in recording the bonus level and in not calling IncreaseLevelId
// here; the manager's own bonus handler goes on from there.
void MultiplyBarController::NextLevelClickedAfterWatchAdBonusLevel() {
  UIManagerGorvane* ui = Ui();
  if (!ui) return;
  AnalyticsEvents::SendLevelId(GetEngine(), "NextLevelClickedAfterWatchAdBonusLevel", LevelIdText());
  if (GameDatasGorvane* data = ui->Record()) data->lastBonusLevelId = data->levelInd;
  ui->SendLevelCompletedEvents("No");
  ui->CloseSuccessUI();
  ui->NextLevelBtnClickedAfterBonusLevel();
}

// --- The older displays ---------------------------------------------------------------------------------

void MultiplyBarController::OlderDisplay(int stage, bool logIt) {
  UIManagerGorvane* ui = Ui();
  GameDatasGorvane* data = ui ? ui->Record() : nullptr;
  if (!data || !ui->SettleWinScreen()) return;
  if (logIt) Log().Info("multiplyer: " + std::to_string(multiplyer));
  const int reward = data->collectedBoltCountInGame * multiplyer;
  // What flies is paid: the grant enters the tally and the whole tally flies.
  GetEngine().Service<BoltLedger>().SetTally(*data, reward, BoltCause::Multiplier);
  // The spawn point is moved before the flight starts, since that call is given no point of its
  // own. If either object is unset, the point stays where it was.
  if (ui->boltSpawnPoint && rewardedBoltSpawnPoint) {
    ui->boltSpawnPoint->GetTransform().SetPosition(rewardedBoltSpawnPoint->GetTransform().Position());
  }
  ui->FlyTallyToCounter(stage, nullptr);
  if (rewardCoinText) rewardCoinText->SetText(std::to_string(reward));
}

// The buttons are hidden before the payout is tried, so they disappear even when OlderDisplay
// returns early.
void MultiplyBarController::ActiveRewardUI() {
  for (auto* o : {&noThanksText, &stopMultiplierButton, &stopMultiplierButtonWithOutAd}) {
    if (*o) (*o)->SetActive(false);
  }
  OlderDisplay(0, true);
}

void MultiplyBarController::ActiveRewardUIFree() { ActiveRewardUI(); }

void MultiplyBarController::ActiveRewardUIAfterBoss() {
  if (stopMultiplierButton) stopMultiplierButton->SetActive(false);
  OlderDisplay(1, false);
}

void MultiplyBarController::ActiveRewardUIAfterBonusLevel() {
  if (noThanksText) noThanksText->SetActive(false);
  if (stopMultiplierButton) stopMultiplierButton->SetActive(false);
  OlderDisplay(2, false);
}

// Maps a button's method name to its handler. A new handler needs a row in this table to be
// reachable from here, and its string must match the name the button carries. True means the name
// was known, not that the handler acted: many return early on a settled screen or a pending stop.
// An unknown name gives false.
bool MultiplyBarController::OnButtonCall(const engine::ui::ButtonCall& call) {
  using Fn = void (MultiplyBarController::*)();
  static const std::pair<const char*, Fn> kCalls[] = {
      {"StopMultiplyClick", &MultiplyBarController::StopMultiplyClick},
      {"StopMultiplyClickAfterBoss", &MultiplyBarController::StopMultiplyClickAfterBoss},
      {"StopMultiplyClickBonusLevel", &MultiplyBarController::StopMultiplyClickBonusLevel},
      {"StopMultiplyClickFree", &MultiplyBarController::StopMultiplyClickFree},
      {"NoThanksClickedWinScreen", &MultiplyBarController::NoThanksClickedWinScreen},
      {"NoThanksClickedBonusLevel", &MultiplyBarController::NoThanksClickedBonusLevel},
      {"ShowFillHandUI", &MultiplyBarController::ShowFillHandUI},
      {"ShowFillHandUIBossLevel", &MultiplyBarController::ShowFillHandUIBossLevel},
      {"ShowFillHandUIBonusLevel", &MultiplyBarController::ShowFillHandUIBonusLevel},
      {"NextLevelClickedAfterBoss", &MultiplyBarController::NextLevelClickedAfterBoss},
      {"NextLevelClickedAfterWatchAd", &MultiplyBarController::NextLevelClickedAfterWatchAd},
      {"NextLevelClickedAfterWatchAdBonusLevel", &MultiplyBarController::NextLevelClickedAfterWatchAdBonusLevel},
  };
  for (const auto& [name, fn] : kCalls) {
    if (call.method == name) {
      (this->*fn)();
      return true;
    }
  }
  return false;
}

}  // namespace game
