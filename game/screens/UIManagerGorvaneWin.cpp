// The win screens, the level payout and the move to the next level; the game-over screen
// with its retry and skip.
#include <algorithm>

#include "engine/Engine.h"
#include "engine/analytics/FirstAnalytics.h"
#include "engine/analytics/SecondAnalytics.h"
#include "engine/tween/TweenManager.h"
#include "game/core/ObjectManagerNew.h"
#include "game/core/RemoteConfigValues.h"
#include "game/core/ZefkoPrefabGorvane.h"
#include "game/levels/BoltMoveController2D.h"
#include "game/levels/ManagerJX.h"
#include "game/levels/PlayerPoints.h"
#include "game/meta/CardController.h"
#include "game/meta/ChestManager.h"
#include "game/meta/MachineController.h"
#include "game/meta/BoltLedger.h"
#include "game/core/GiveMeTheMusicGorvane.h"
#include "game/screens/FillHandController.h"
#include "game/screens/InterfaceRules.h"
#include "game/screens/MultiplyBarController.h"
#include "game/screens/UIManagerGorvane.h"
#include "game/screens/UnlockPanelParent.h"
#include "game/services/AdvertisementManager.h"
#include "game/services/AnalyticsEvents.h"

namespace game {

namespace {
// The bonus screen's own bar when it carries one, else the normal screen's (a designer choice).
MultiplyBarController* BonusBar(UIManagerGorvane& ui) {
  if (ui.levelCompletedBonusLevelAnimator) {
    if (auto* own = ui.levelCompletedBonusLevelAnimator->GetComponent<MultiplyBarController>()) return own;
  }
  return ui.multiplyBarController.Get();
}
}  // namespace

bool UIManagerGorvane::IsHandLocked() const {
  // Without a record the answer is false, the same as when all hands are open, so the win screens
  // then do not offer the fill panel.
  const GameDatasGorvane* data = Record();
  return data && LockedHandCount(data->machineHandData) > 0;
}

// A latch for the win screen's payout. The first caller gets true and may pay; later ones get
// false, so a button and an automatic flight cannot both settle the same win.
bool UIManagerGorvane::SettleWinScreen() {
  if (isWinSettled_) return false;
  isWinSettled_ = true;
  return true;
}

// Turns the level's result into its tally. The normal and boss wins pass a factor of 1, the bonus
// win 1.5. The payout draws on the random generator, so a second call could give another amount;
// the wins call it once, behind their HasOutcome test.
void UIManagerGorvane::SetBoltCountInGame(float barem, bool isBonus) {
  GameDatasGorvane* data = Record();
  if (!data) return;
  const int payout = LevelPayout(data->machineHandData, RemoteConfigValues::Of(GetEngine()).Barems, barem, isBonus, Rng());
  GetEngine().Service<BoltLedger>().SetTally(*data, payout, BoltCause::Payout);
}

void UIManagerGorvane::SendWin(const char* name, bool isBoss, bool isBonus) {
  AnalyticsEvents::Send(GetEngine(), name,
                      {{"levelId", LevelIdText()},
                       {"attempt", AttemptText()},
                       {"isBoss", isBoss ? "Yes" : "No"},
                       {"isBonus", isBonus ? "Yes" : "No"}});
}

void UIManagerGorvane::HideWinChrome() {
  Show(marketOpenBtn, false);
  Show(restartBtn, false);
}

void UIManagerGorvane::CloseOpenPause() {
  // A level can end while paused (the boss's win screen comes by a delayed call): the end
  // screens wait on scaled time and cover the menu's resume, so the pause ends here.
  if (pauseAnimator && pauseAnimator->ActiveSelf()) {
    Log().Info("UIManagerGorvane: the level ended while paused; the pause menu closes");
    pauseAnimator->SetActive(false);
    GetEngine().SetTimeScale(1);
  }
}

// Moves a key found in the level into the saved count, which stops at 3: with 2 saved it becomes
// 3, and with 3 saved it stays 3. Clearing the flag means that a second call adds nothing, so
// LevelCompletedFinish can call it after LevelCompletedNewUI has already taken the key.
void UIManagerGorvane::BankKey() {
  GameDatasGorvane* data = Record();
  if (!data) return;
  if (data->collectedKeyInGame) {
    data->keyCount += 1;
    data->collectedKeyInGame = false;
  }
  if (data->keyCount >= 3) data->keyCount = 3;
}

// --- The three wins -------------------------------------------------------------------------------

void UIManagerGorvane::LevelCompletedNewUI() {
  // One outcome per level: on a boss level the in-game interstitial's continuation reaches
  // here after the boss win, and a late win never opens over game over.
  if (HasOutcome()) return;
  GameDatasGorvane* data = Record();
  if (!data) return;
  Log().Info("Interface: LevelCompletedNewUI");
  levelCompletedBeforeMachine = true;
  CloseOpenPause();
  // The tally has to be written before the routine starts, because the win screen reads its text
  // and the earned amounts from it.
  SetBoltCountInGame(1, false);
  SendWin("Win_NormalLevel", false, false);
  HideWinChrome();
  SuccessHaptic();
  if (data->collectedKeyInGame) {
    data->keyCount += 1;
    data->collectedKeyInGame = false;
  }
  // From level 7 on the reward cards come at numbers ending in 2, 4, 7 or 9, with 9 itself left
  // out: 7, 12, 14, 17, 19, 22 and so on. Level 8 gives 8 % 5 = 3 and goes straight to the win
  // screen.
  const int n = _zefkoPrefab->currentLevelInd;
  // The chest is tested before the cards, so three keys on level 12 open the chest. When either
  // one opens, this method returns without starting the win screen; OpenWinScreenNewUI is the
  // separate entry that starts it.
  if (data->keyCount >= 3) {
    data->keyCount = 3;
    if (auto* chest = GetEngine().FindObjectOfType<ChestManager>(true)) {
      chest->ActiveChest();
      return;
    }
    Log().Warning("UIManagerGorvane: three keys but no chest room; the win screen opens");
  } else if (n >= 7 && (n % 5 == 2 || n % 5 == 4) && n != 9) {
    if (auto* cards = GetEngine().FindObjectOfType<CardController>(true)) {
      cards->OpenCardPanel();
      return;
    }
    Log().Warning("UIManagerGorvane: no reward cards; the win screen opens");
  }
  StartRoutine(OpenSuccessUIBeforeMachine());
}

// Makes no outcome test of its own. With a builder present, the levelFinished test in the routine
// stops a second opening.
void UIManagerGorvane::OpenWinScreenNewUI() { StartRoutine(OpenSuccessUIBeforeMachine()); }

engine::Routine UIManagerGorvane::OpenSuccessUIBeforeMachine() {
  engine::WaitSeconds frame(0);
  co_await frame;
  ManagerJX* builder = _gameManager.Get();
  // levelFinished works as a latch: the first routine to get here raises it and later ones leave
  // without touching the screen.
  if (builder && builder->levelFinished) co_return;
  if (builder) builder->levelFinished = true;
  GameDatasGorvane* data = Record();
  if (!data) co_return;
  auto& remote = RemoteConfigValues::Of(GetEngine());
  const int locked = LockedHandCount(data->machineHandData);
  Log().Info("remainingHandCount: " + std::to_string(locked));
  // With all hands open there is nothing left to fill, so the multiplier is offered whatever the
  // setting said. The shared settings object itself is changed, so later readers see the new value
  // too.
  if (locked == 0) remote.ShowLevelEndMultiplier = true;
  const bool multiplier = remote.ShowLevelEndMultiplier;
  // Keeps the choice this screen was opened with, apart from the shared setting, which can change
  // while the screen is up.
  levelEndMultiplierAtOpen = multiplier;
  // Both amounts start at the tally.
  earnedBoltCount = earnedBoltCountTemp = static_cast<float>(data->collectedBoltCountInGame);
  if (!multiplier) {
    // No multiplier bar is in play on this route, so its arrow's tween is stopped by name.
    GetEngine().Tweens().Kill("ArrowRotate");
    AnalyticsEvents::SendLevelId(GetEngine(), "Win_NoThanks", LevelIdText());
  } else {
    ActivateMultipliersFillHanUI();
    Show(stopMultiplierBtnWithoutAd, false);
    Show(stopMultiplierBtn, true);
    isLevelEndRewardClicked = false;
  }
  if (levelCompletedBoltCountText) levelCompletedBoltCountText->SetText(std::to_string(data->collectedBoltCountInGame));
  Show(boltKeeper, true);
  Show(keyHolder, false);
  Show(levelCompletedAnimator, true);
  if (!multiplier) {
    // The screen shows first, then the panel (or the flight) takes the bolts over.
    if (multiplyBarController) {
      multiplyBarController->ShowFillHandUI();
    } else if (SettleWinScreen()) {
      // Reached only without a bar to open the fill panel. The settling test comes first, so the
      // tally is paid here only if nothing else has paid it. The normal screen passes stage 8, the
      // boss screen 5 and the bonus screen 9; FlyTallyToCounter itself tests only for 5.
      FlyTallyToCounter(8, nullptr);
    }
    co_return;
  }
  engine::WaitSeconds second(1);
  co_await second;
  // Checked after the wait, not before: the player may have opened the fill panel within that
  // second, and the refusal must not appear over it.
  const bool panelUp = fillHandControllerNormal && fillHandControllerNormal->GetObject().ActiveSelf();
  if (multiplyBarController && multiplyBarController->showNoThanks && !panelUp) Show(noThanksGO, true);
}

// The boss counterpart of LevelCompletedNewUI. It makes no detour to the chest or the cards, and a
// key found in the level is banked later by LevelCompletedFinish.
void UIManagerGorvane::LevelCompletedAfterBossNewUI() {
  if (HasOutcome()) return;
  if (!Record()) return;
  Log().Info("Interface: LevelCompletedAfterBossNewUI");
  levelCompletedAfterBoss = true;
  CloseOpenPause();
  SetBoltCountInGame(1, false);
  SendWin("Win_BossLevel", true, false);
  HideWinChrome();
  // Raised here and not in the routine, so OpenSuccessUIAfterBossNewUI has no levelFinished test:
  // such a test would end it at once.
  if (_gameManager) _gameManager->levelFinished = true;
  SuccessHaptic();
  StartRoutine(OpenSuccessUIAfterBossNewUI());
}

engine::Routine UIManagerGorvane::OpenSuccessUIAfterBossNewUI() {
  engine::WaitSeconds frame(0);
  co_await frame;
  isLevelEndRewardClicked = false;
  GameDatasGorvane* data = Record();
  if (!data) co_return;
  auto& remote = RemoteConfigValues::Of(GetEngine());
  // The same rule as on the normal screen: no locked hand means the multiplier is offered, and the
  // shared setting is changed.
  if (!IsHandLocked()) remote.ShowLevelEndMultiplier = true;
  const bool multiplier = remote.ShowLevelEndMultiplier;
  levelEndMultiplierAtOpen = multiplier;
  earnedBoltCount = earnedBoltCountTemp = static_cast<float>(data->collectedBoltCountInGame);
  if (!multiplier) {
    GetEngine().Tweens().Kill("ArrowRotate");
    AnalyticsEvents::SendLevelId(GetEngine(), "NoThanksClickedBonusLevel", LevelIdText());
  } else {
    ActivateMultipliersFillHanUI();
  }
  if (levelCompletedBoltCountTextAfterBoss) {
    levelCompletedBoltCountTextAfterBoss->SetText(std::to_string(data->collectedBoltCountInGame));
  }
  Show(boltKeeper, true);
  Show(keyHolder, false);
  Show(levelCompletedAnimatorAfterBoss, true);
  if (!multiplier) {
    if (multiplyBarController) {
      multiplyBarController->ShowFillHandUIBossLevel();
    } else if (SettleWinScreen()) {
      FlyTallyToCounter(5, nullptr);
    }
    co_return;
  }
  engine::WaitSeconds second(1);
  co_await second;
  const bool panelUp = fillHandControllerAfterBoss && fillHandControllerAfterBoss->GetObject().ActiveSelf();
  // On the boss screen the button to the next world takes the part of the refusal, so it follows
  // the same conditions: the bar allows it and the fill panel is not up.
  if (!panelUp && multiplyBarControllerAfterBoss && multiplyBarControllerAfterBoss->showNoThanks) Show(nextWorldButton, true);
}

void UIManagerGorvane::LevelCompletedBonusLevelNewUI() {
  if (HasOutcome()) return;
  if (!Record()) return;
  Log().Info("Interface: LevelCompletedBonusLevelNewUI");
  levelCompletedBonusLevel = true;
  CloseOpenPause();
  // The bonus win uses the factor 1.5 and the bonus flag. Like the other wins, it must set the
  // tally before its routine reads it.
  SetBoltCountInGame(1.5f, true);
  Show(restartBtn, false);
  SendWin("Win_BonusLevel", false, true);
  SuccessHaptic();
  StartRoutine(OpenSuccessUIBonusLevelNewUI());
}

engine::Routine UIManagerGorvane::OpenSuccessUIBonusLevelNewUI() {
  engine::WaitSeconds frame(0);
  co_await frame;
  // The bar is chosen once and used to the end of the routine, so the panel it opens and the
  // refusal test belong to the same bar.
  MultiplyBarController* bonusBar = BonusBar(*this);
  ManagerJX* builder = _gameManager.Get();
  if (builder && builder->levelFinished) co_return;
  if (builder) builder->levelFinished = true;
  GameDatasGorvane* data = Record();
  if (!data) co_return;
  auto& remote = RemoteConfigValues::Of(GetEngine());
  if (!IsHandLocked()) remote.ShowLevelEndMultiplier = true;
  const bool multiplier = remote.ShowLevelEndMultiplier;
  levelEndMultiplierAtOpen = multiplier;
  earnedBoltCount = earnedBoltCountTemp = static_cast<float>(data->collectedBoltCountInGame);
  // Stored once the levelFinished test is passed, so a routine that leaves early does not mark the
  // bonus run.
  data->lastBonusLevelId = data->levelInd;
  if (multiplier) {
    ActivateMultipliersFillHanUI();
    Show(stopMultiplierBtnWithoutAd, false);
    Show(stopMultiplierBtnBonusLevel, true);
    isLevelEndRewardClicked = false;
  } else {
    GetEngine().Tweens().Kill("ArrowRotate");
    AnalyticsEvents::SendLevelId(GetEngine(), "NoThanksClickedBonusLevel", LevelIdText());
    Show(noThanksGOBonusLevel, false);
  }
  if (levelCompletedBonusBoltCountText) levelCompletedBonusBoltCountText->SetText(std::to_string(data->collectedBoltCountInGame));
  Show(boltKeeper, true);
  Show(keyHolder, false);
  Show(levelCompletedBonusLevelAnimator, true);
  if (!multiplier) {
    if (bonusBar) {
      bonusBar->ShowFillHandUIBonusLevel();
    } else if (SettleWinScreen()) {
      FlyTallyToCounter(9, nullptr);
    }
    co_return;
  }
  engine::WaitSeconds second(1);
  co_await second;
  const bool panelUp = fillHandControllerAfterBonus && fillHandControllerAfterBonus->GetObject().ActiveSelf();
  // The stop button must still be visible one second later. If it has been hidden by then, the
  // refusal does not come up either.
  const bool stopShown = bonusBar && bonusBar->stopMultiplierButton &&
                         bonusBar->stopMultiplierButton->ActiveInHierarchy();
  if (bonusBar && bonusBar->showNoThanks && !panelUp && stopShown) Show(noThanksGOBonusLevel, true);
}

// --- Items of the screens -----------------------------------------------------------------------

void UIManagerGorvane::ActivateMultipliersFillHanUI() {
  // The lists of all three win screens are switched together, so the caller need not know which
  // screen is about to open.
  ShowAll(multiplierControllerItemsLevelCompleted, true);
  ShowAll(multiplierControllerItemsLevelCompletedBoss, true);
  ShowAll(multiplierControllerItemsLevelCompletedBonusLevel, true);
}

void UIManagerGorvane::HideMultipliersFillHanUI() {
  // Clears the room for the fill panel: all six lists go, the multiplier items and the cark items
  // of the three screens.
  for (const auto* list : {&multiplierControllerItemsLevelCompleted, &multiplierControllerItemsLevelCompletedBoss,
                           &multiplierControllerItemsLevelCompletedBonusLevel, &carkControllerItemsLevelCompleted,
                           &carkControllerItemsLevelCompletedBoss, &carkControllerItemsLevelCompletedBonusLevel}) {
    ShowAll(*list, false);
  }
}

void UIManagerGorvane::HideMultipliers() {
  // Unlike HideMultipliersFillHanUI, this hides just the first multiplier item of each screen,
  // while the cark items go entirely. The empty test is needed because front() on an empty list is
  // undefined.
  for (const auto* list : {&multiplierControllerItemsLevelCompleted, &multiplierControllerItemsLevelCompletedBoss,
                           &multiplierControllerItemsLevelCompletedBonusLevel}) {
    if (!list->empty()) Show(list->front(), false);
  }
  ShowAll(carkControllerItemsLevelCompleted, false);
  ShowAll(carkControllerItemsLevelCompletedBoss, false);
  ShowAll(carkControllerItemsLevelCompletedBonusLevel, false);
}

// Shows one of two groups: with isCarkActive the cark items are on and the multiplier items off,
// otherwise the reverse. Both groups are written on each call, so nothing remains from an earlier
// state.
void UIManagerGorvane::LoadMultiplierCark() {
  for (const auto* list : {&carkControllerItemsLevelCompleted, &carkControllerItemsLevelCompletedBoss,
                           &carkControllerItemsLevelCompletedBonusLevel}) {
    ShowAll(*list, isCarkActive);
  }
  for (const auto* list : {&multiplierControllerItemsLevelCompleted, &multiplierControllerItemsLevelCompletedBoss,
                           &multiplierControllerItemsLevelCompletedBonusLevel}) {
    ShowAll(*list, !isCarkActive);
  }
}

// --- Flights and the map ----------------------------------------------------------------------------

void UIManagerGorvane::FlyTallyToCounter(int stage, engine::Object* from) {
  // The short form pays the tally as it stands, so no multiplier booking arises.
  const GameDatasGorvane* data = Record();
  if (!data) return;
  FlyTallyToCounter(stage, from, static_cast<float>(data->collectedBoltCountInGame));
}

// Moves the level's tally into the wallet and starts the flight that shows it. With a tally of 120
// and an amount of 360, the tally is first booked up to 360 as Multiplier, then set to 0, and the
// wallet gets 360, both as Settlement.
void UIManagerGorvane::FlyTallyToCounter(int stage, engine::Object* from, float amount) {
  GameDatasGorvane* data = Record();
  if (!data) return;
  // The part of the shown tally that a multiplier does not pay leaves it as the multiplier's
  // own booking, so the settlement stays a move between accounts.
  auto& ledger = GetEngine().Service<BoltLedger>();
  // The fraction is dropped before the comparison: 187.5 becomes 187, and 187 is what gets paid.
  const int paid = static_cast<int>(amount);
  if (paid != data->collectedBoltCountInGame) ledger.SetTally(*data, paid, BoltCause::Multiplier);
  // Read after the multiplier's booking and before the tally is cleared; in another order the
  // wallet would get the old amount or nothing.
  const float tally = static_cast<float>(data->collectedBoltCountInGame);
  // Booked when the flight starts: the tally is then in the wallet, the bolts only show it.
  ledger.SetTally(*data, 0, BoltCause::Settlement);
  ledger.Wallet(*data, tally, BoltCause::Settlement);
  // Without a flight nothing would later move the level on, so the ending is done here. Stage 5
  // closes the boss screen; the others go to LevelCompletedFinish.
  if (!boltMoveController) {
    UpdateBoltCountText();
    Log().Warning("UIManagerGorvane: no payout flight; the bolts are paid and the level goes on");
    if (stage == 5) {
      CloseSuccessUIAfterBoss();
    } else {
      LevelCompletedFinish();
    }
    return;
  }
  // Without a source object the spawn point stays where it last was.
  if (from && boltSpawnPoint) boltSpawnPoint->GetTransform().SetPosition(from->GetTransform().Position());
  boltMoveController->stage = stage;
  boltMoveController->MoveBookedBolts(tally);
}

void UIManagerGorvane::ShowWorldMap() {
  ObjectManagerNew* registry = ObjectManagerNew::Instance(GetEngine());
  // The registry's map comes first, and the interface's own reference is used when the registry
  // has none.
  engine::Object* map = registry && registry->mapParent ? registry->mapParent.Get() : mapParent.Get();
  if (!map) {
    Log().Warning("UIManagerGorvane: no world map; the level goes on");
    LevelCompletedFinish();
    return;
  }
  // The map takes the whole view and ends the win itself: no win screen stays over it, whichever
  // control led here.
  for (const ObjectRef* o : {&levelCompletedAnimator, &levelCompletedAnimatorAfterBoss, &levelCompletedBonusLevelAnimator}) {
    Show(*o, false);
  }
  map->SetActive(true);
}

FillHandController* UIManagerGorvane::FillHandOfThisLevel() {
  const GameDatasGorvane* data = Record();
  const int n = _zefkoPrefab ? _zefkoPrefab->currentLevelInd : 0;
  // The multiples of five are tested first, so level 15 gets the boss panel even while a bonus run
  // is marked in the record.
  if (n % 5 == 0) return fillHandControllerAfterBoss.Get();
  if (data && data->playingBonusLevel) return fillHandControllerAfterBonus.Get();
  return fillHandControllerNormal.Get();
}

// --- Closing the screens --------------------------------------------------------------------------

void UIManagerGorvane::CloseSuccessUI() {
  // The closing calls are bound to this component and run a moment later, so the screen stays up
  // for another 0.1 seconds.
  GetEngine().Tweens().DelayedCall(this, 0.1f, [this] { Show(levelCompletedAnimator, false); });
}

void UIManagerGorvane::CloseSuccessUIBonusLevel() {
  GetEngine().Tweens().DelayedCall(this, 0.1f, [this] { Show(levelCompletedBonusLevelAnimator, false); });
}

void UIManagerGorvane::CloseSuccessUIAfterBoss() {
  GetEngine().Tweens().DelayedCall(this, 0.1f, [this] {
    // The hands are checked when the delay ends, so an unlock made in the meantime counts. A
    // locked hand leads to the fill panel; with none, the world map takes over.
    if (IsHandLocked() && fillHandControllerAfterBoss) {
      HideMultipliersFillHanUI();
      fillHandControllerAfterBoss->Open();
    } else {
      Show(levelCompletedAnimatorAfterBoss, false);
      ShowWorldMap();
    }
  });
}

void UIManagerGorvane::NextLevelBtnClickedAfterBoss() {
  // A second press ends here, before it can log the event again, open the panel twice or start a
  // second flight.
  if (!SettleWinScreen()) return;
  Show(nextWorldButton, false);
  AnalyticsEvents::SendLevelId(GetEngine(), "NextLevelClickedAfterBoss", LevelIdText());
  // While a hand is locked the tally is not paid here: the fill panel opens with the tally
  // untouched. Only the other route flies it to the counter, with stage 5 so that the boss screen
  // closes in its own way.
  if (IsHandLocked() && fillHandControllerAfterBoss) {
    HideMultipliersFillHanUI();
    fillHandControllerAfterBoss->Open();
    return;
  }
  GetEngine().Tweens().DelayedCall(this, 1.0f, [this] {
    engine::Object* from = multiplyBarController ? multiplyBarController->rewardedBoltSpawnPointNormal.Get() : nullptr;
    FlyTallyToCounter(5, from);
  });
}

void UIManagerGorvane::NextLevelBtnClickedAfterBonusLevel() {
  CloseSuccessUIBonusLevel();
  LevelCompletedSimple();
}

// The common end of a win. It banks the key and then takes the first of three routes that fits:
// the normal level after a bonus run, the builder's next step, or the steps done here without a
// builder.
void UIManagerGorvane::LevelCompletedFinish() {
  GameDatasGorvane* data = Record();
  if (!data) return;
  BankKey();
  ManagerJX* builder = _gameManager.Get();
  const bool mapOn = builder && builder->mapEnabled;
  // A bonus run on level 14 gives 14 % 5 = 4, so the normal level 14 is played next and the level
  // number is not raised. With the map enabled this return is passed over and the builder decides.
  if (data->playingBonusLevel && data->levelInd % 5 == 4 && !mapOn) {
    StartNormalLevel();
    return;
  }
  if (builder) {
    builder->OpenNextLevelNewSystem();
    return;
  }
  // Without a level builder (an interface on its own) the same steps: on, and the lab map
  // before levels 2 and 12.
  IncreaseLevelId();
  // The level number has been raised before the map tests below, so finishing level 1 leaves 2 in
  // the record and opens the first lab map.
  SendLevelCompletedEvents("No");
  ObjectManagerNew* registry = ObjectManagerNew::Instance(GetEngine());
  engine::Object* map = nullptr;
  if (data->levelInd == 2) map = registry && registry->labMap ? registry->labMap.Get() : labMap.Get();
  if (data->levelInd == 12) map = registry && registry->labMap2 ? registry->labMap2.Get() : labMap2.Get();
  if (map) {
    Show(boltKeeper, false);
    Show(levelCompletedAnimator, false);
    map->SetActive(true);
    return;
  }
  LevelCompletedSimpleDoneButton();
}

void UIManagerGorvane::IncreaseLevelId() {
  // Once per level: a second call (a double tap, two routes of one screen) would otherwise
  // raise finishCount again right after the wrap.
  if (isLevelAdvanced_) return;
  GameDatasGorvane* data = Record();
  if (!data || !_zefkoPrefab) return;
  // The latch is raised only after the record and the prefab have been found, so a call that comes
  // without them can be repeated.
  isLevelAdvanced_ = true;
  finishedLevelCount += 1;
  const int current = _zefkoPrefab->currentLevelInd;
  const int total = _zefkoPrefab->gameConfig ? _zefkoPrefab->gameConfig->totalLevelCount : 30;
  // Progress moves only forwards: replaying level 5 with 9 saved leaves 9. Finishing level 30 of
  // 30 sets 31, which is past the total, so finishCount goes up by one and play continues from
  // level 11.
  if (data->levelInd < current + 1) {
    // With dontIncreaseLevelId set the saved level stays as it is, though finishedLevelCount has
    // been raised and the latch is closed.
    if (!data->dontIncreaseLevelId) data->levelInd = current + 1;
    if (data->levelInd > total) {
      data->finishCount += 1;
      data->levelInd = 11;
    }
  }
}

void UIManagerGorvane::SendLevelCompletedEvents(const std::string& isBoss) {
  // Sent once, whichever route of the screen gets here first. A call without the prefab does not
  // use up that one time.
  if (areCompletionEventsSent_ || !_zefkoPrefab) return;
  areCompletionEventsSent_ = true;
  auto& engine = GetEngine();
  engine.Service<engine::SecondAnalytics>().ProgressionEvent(engine::ProgressionStatus::Complete,
                                                             std::to_string(_zefkoPrefab->currentLevelInd));
  const engine::AnalyticsParams params{{"levelId", LevelIdText()}, {"attempt", AttemptText()}, {"isBoss", isBoss}};
  AnalyticsEvents::Send(engine, "level_" + LevelIdText() + "_completed", params);
  AnalyticsEvents::Send(engine, "levelCompleted", params);
}

// The way to the next scene for the win, skip and normal-level routes. It sets time running,
// silences the level and starts the black fade; RetryLevelExecute shares its isFading_ latch, so a
// retry and a next level cannot both start.
void UIManagerGorvane::FadeToLevel(int sfx) {
  // One fade per level: a second press or route while the screen goes black changes nothing.
  if (isFading_) return;
  isFading_ = true;
  // Counts the fades that were accepted; calls turned away by the latch do not show in it.
  ++fadeCount;
  GetEngine().SetTimeScale(1);
  // The sounds are stopped before the new one starts, or the fade's own sound would be cut off
  // with them.
  StopSounds();
  Sfx(sfx);
  if (_zefkoPrefab && _zefkoPrefab->black) {
    _zefkoPrefab->black->BlackIn(1);
  } else {
    Log().Error("UIManagerGorvane: no black fade; the level scene is not reloaded");
  }
}

// Differs from the two calls below only in the sound it passes, 50 instead of 100.
void UIManagerGorvane::NextLevelExecute() { FadeToLevel(50); }

void UIManagerGorvane::LevelCompletedSimpleDoneButton() { FadeToLevel(100); }

void UIManagerGorvane::LevelCompletedSimple() { FadeToLevel(100); }

void UIManagerGorvane::StartNormalLevel() {
  Show(bonusLevelHolder, false);
  // Written before the fade starts, so the choice is already in the record when the level is
  // loaded again.
  if (GameDatasGorvane* data = Record()) data->openNormalLevel = true;
  FadeToLevel(100);
}

// Clears the win screens and the start displays and hands over to the unlock panel. If that panel
// is absent, the win is finished directly, as the screens the player could have used are hidden by
// then.
void UIManagerGorvane::MakeUnlockOperations(HandEnums type) {
  if (GameDatasGorvane* data = Record()) data->showMarketWarning = true;
  for (const ObjectRef* o : {&levelCompletedAnimator, &levelCompletedAnimatorAfterBoss, &levelCompletedBonusLevelAnimator,
                             &keyHolder, &tapToPlay, &worldProgressHolder, &levelIdHolderAnim}) {
    Show(*o, false);
  }
  if (!unlockPanelParent) {
    Log().Warning("UIManagerGorvane: no unlock panel; the level goes on");
    LevelCompletedFinish();
    return;
  }
  // The panel is prepared for the new hand before it is shown, so it does not appear with old
  // contents.
  unlockPanelParent->UnlockNewHand(type);
  Show(unlockPanelParent->unlockPanel, true);
}

// --- The Done button and the lab maps --------------------------------------------------------------

void UIManagerGorvane::OpenDoneButton() { Show(doneButtonAnimator, true); }

void UIManagerGorvane::CloseDoneButton() { Show(doneButtonAnimator, false); }

void UIManagerGorvane::DoneButtonClicked() {
  // Without a machine in the scene there is nothing to wait for, and the press goes through.
  if (auto* machine = GetEngine().FindObjectOfType<MachineController>()) {
    if (!machine->DoneAllowed()) return;  // turning, drone bolts flowing, or an equip not yet written
  }
  CloseDoneButton();
  AnalyticsEvents::SendLevelId(GetEngine(), "DoneButtonClicked", LevelIdText());
  const GameDatasGorvane* data = Record();
  ObjectManagerNew* registry = ObjectManagerNew::Instance(GetEngine());
  const int L = data ? data->levelInd : 0;
  // The lab maps stand before levels 2 and 12. The registry's map is preferred, then the
  // interface's own; if both are absent, the press fades to the level like elsewhere.
  if (L == 12 || L == 2) {
    engine::Object* map = nullptr;
    if (registry) map = L == 12 ? registry->labMap2.Get() : registry->labMap.Get();
    if (!map) map = L == 12 ? labMap2.Get() : labMap.Get();
    if (map) {
      Show(boltKeeper, false);
      map->SetActive(true);
      return;
    }
  }
  LevelCompletedSimpleDoneButton();
}

void UIManagerGorvane::AfterLabNextLevelButton() {
  // InterstitialContinuation reads this flag on levels 2 and 12 to fade on directly instead of
  // asking the builder.
  isLabOpen = true;
  LevelCompletedSimpleDoneButton();
}

// --- The older win operations -------------------------------------------------------------------

void UIManagerGorvane::LevelCompletedBeforeMachine() {
  if (HasOutcome()) return;
  levelCompletedBeforeMachine = true;
  CloseOpenPause();
  AnalyticsEvents::Send(GetEngine(), "Win_BeforeINT", {{"levelId", LevelIdText()}, {"attempt", AttemptText()}, {"isBoss", "No"}});
  HideWinChrome();
  SuccessHaptic();
  const GameDatasGorvane* data = Record();
  auto& remote = RemoteConfigValues::Of(GetEngine());
  // The threshold itself is excluded: with a start level of 3, level 3 asks for no advert and
  // level 4 does. With ShowINTInGame set the request is still logged, but the win screen opens at
  // once.
  if (data && remote.INT_StartLevel < data->levelInd) {
    placementType = "I_LevelCompleted";
    AnalyticsEvents::SendAdEvent(GetEngine(), "Request", "Interstitial", placementType);
    if (!remote.ShowINTInGame) {
      ShowInterstitialTirnel(placementType, false);
      return;
    }
  }
  AnalyticsEvents::Send(GetEngine(), "Win_AfterINT", {{"levelId", LevelIdText()}, {"attempt", AttemptText()}, {"isBoss", "No"}});
  StartRoutine(OpenSuccessUIBeforeMachine());
}

void UIManagerGorvane::LevelCompletedAfterBoss() {
  if (HasOutcome()) return;
  levelCompletedAfterBoss = true;
  CloseOpenPause();
  HideWinChrome();
  if (_gameManager) _gameManager->levelFinished = true;
  SuccessHaptic();
  // Stored before the call, because isOutSide false makes ShowInterstitialTirnel take the
  // placement from this field.
  placementType = "I_LevelCompletedBoss";
  AnalyticsEvents::SendAdEvent(GetEngine(), "Request", "Interstitial", placementType);
  const auto& remote = RemoteConfigValues::Of(GetEngine());
  // The advert comes before the screen only when both settings are off. There is no level
  // threshold here, unlike in LevelCompletedBeforeMachine.
  if (!remote.INTAfterRV && !remote.ShowINTInGame) {
    ShowInterstitialTirnel(placementType, false);
    return;
  }
  StartRoutine(OlderBossRoutine());
}

// Opens the older boss screen, either from LevelCompletedAfterBoss or from ShowInterstitialTirnel
// when no advert was ready. It displays the tally as it stands and sets no payout.
engine::Routine UIManagerGorvane::OlderBossRoutine() {
  engine::WaitSeconds frame(0);
  co_await frame;
  isLevelEndRewardClicked = false;
  if (const GameDatasGorvane* data = Record(); data && levelCompletedBoltCountTextAfterBoss) {
    levelCompletedBoltCountTextAfterBoss->SetText(std::to_string(data->collectedBoltCountInGame));
  }
  Show(boltKeeper, true);
  Show(keyHolder, false);
  // The items are switched before the screen is shown, so the player does not see both groups
  // change over.
  LoadMultiplierCark();
  Show(levelCompletedAnimatorAfterBoss, true);
  engine::WaitSeconds second(1);
  co_await second;
  if (multiplyBarControllerAfterBoss && multiplyBarControllerAfterBoss->showNoThanks) Show(nextWorldButton, true);
}

// The older bonus win. Unlike LevelCompletedBonusLevelNewUI it sets no payout, so its screen
// displays whatever the tally already holds.
void UIManagerGorvane::LevelCompletedBonusLevel() {
  if (HasOutcome()) return;
  levelCompletedBonusLevel = true;
  CloseOpenPause();
  AnalyticsEvents::Send(GetEngine(), "Win_BonusLevel", {{"levelId", LevelIdText()}, {"attempt", AttemptText()}, {"isBoss", "No"}});
  HideWinChrome();
  SuccessHaptic();
  StartRoutine(OlderBonusRoutine());
}

engine::Routine UIManagerGorvane::OlderBonusRoutine() {
  engine::WaitSeconds frame(0);
  co_await frame;
  MultiplyBarController* bonusBar = BonusBar(*this);
  ManagerJX* builder = _gameManager.Get();
  if (builder && builder->levelFinished) co_return;
  if (builder) builder->levelFinished = true;
  // Set before the wait, so the refusal below depends on the fill panel unless something lowers
  // the flag within that second.
  if (bonusBar) bonusBar->showNoThanks = true;
  Show(stopMultiplierBtnWithoutAd, false);
  Show(stopMultiplierBtnBonusLevel, true);
  isLevelEndRewardClicked = false;
  if (const GameDatasGorvane* data = Record(); data && levelCompletedBonusBoltCountText) {
    levelCompletedBonusBoltCountText->SetText(std::to_string(data->collectedBoltCountInGame));
  }
  Show(boltKeeper, true);
  Show(keyHolder, false);
  LoadMultiplierCark();
  Show(levelCompletedBonusLevelAnimator, true);
  engine::WaitSeconds second(1);
  co_await second;
  const bool panelUp = fillHandControllerAfterBonus && fillHandControllerAfterBonus->GetObject().ActiveSelf();
  if (bonusBar && bonusBar->showNoThanks && !panelUp) Show(noThanksGOBonusLevel, true);
}

void UIManagerGorvane::SendLevelCompletedEventsBonusLevel() {
  // Has no latch like the one in SendLevelCompletedEvents, so each call sends the whole set again
  // and the caller has to call it once per run.
  if (!_zefkoPrefab) return;
  auto& engine = GetEngine();
  engine.Service<engine::SecondAnalytics>().ProgressionEvent(engine::ProgressionStatus::Complete,
                                                             std::to_string(_zefkoPrefab->currentLevelInd));
  const engine::AnalyticsParams params{{"levelId", LevelIdText()}, {"attempt", AttemptText()}};
  AnalyticsEvents::Send(engine, "level_" + LevelIdText() + "_completed", params);
  AnalyticsEvents::Send(engine, "levelCompleted", params);
  AnalyticsEvents::Send(engine, "bonusLevel_" + LevelIdText() + "_completed", params);
  AnalyticsEvents::Send(engine, "bonusLevelCompleted", params);
}

// The boss route without a map: the level number is raised, the events go out marked as a boss,
// and the fade comes last.
void UIManagerGorvane::LevelCompletedSimpleBossLevel() {
  IncreaseLevelId();
  SendLevelCompletedEvents("Yes");
  LevelCompletedSimpleDoneButton();
}

// --- Game over ------------------------------------------------------------------------------------

void UIManagerGorvane::GameOver(int) {
  // One outcome per level: a late fail report never opens game over over a win.
  if (HasOutcome()) return;
  GameDatasGorvane* data = Record();
  if (!data) return;
  Log().Info("Interface: GameOver");
  gameOver = true;
  CloseOpenPause();
  HideWinChrome();
  if (_gameManager) _gameManager->levelFinished = true;
  // The tally is displayed but not moved: losing a level books nothing into the wallet here.
  if (levelFailedBoltCountText) levelFailedBoltCountText->SetText(std::to_string(data->collectedBoltCountInGame));
  if (auto* music = GetEngine().FindObjectOfType<GiveMeTheMusicGorvane>()) music->EndMusic();
  // The routine waits before it shows the screen, while the events below go out without waiting
  // for it.
  StartRoutine(GameOverRoutine());
  auto& engine = GetEngine();
  engine.Service<engine::SecondAnalytics>().ProgressionEvent(engine::ProgressionStatus::Fail,
                                                             std::to_string(_zefkoPrefab->currentLevelInd));
  const engine::AnalyticsParams params{{"levelId", LevelIdText()}, {"attempt", AttemptText()}};
  AnalyticsEvents::Send(engine, "level_" + LevelIdText() + "_failed", params);
  AnalyticsEvents::Send(engine, "levelFailed", params);
}

engine::Routine UIManagerGorvane::GameOverRoutine() {
  // Leaves 1.4 seconds between the failure and the screen. GameOver has closed an open pause
  // before this, as the wait would not end while time stood still.
  engine::WaitSeconds wait(1.4f);
  co_await wait;
  Haptic(static_cast<int>(engine::HapticPreset::Warning));
  Show(gameOverAnimator, true);
}

void UIManagerGorvane::RetryBtn() {
  // The flag is shared with SkipLevelBtn, so a retry and a skip cannot run side by side.
  if (isFailFlowRunning) return;
  isFailFlowRunning = true;
  Haptic(static_cast<int>(engine::HapticPreset::SoftImpact));
  AnalyticsEvents::Send(GetEngine(), "RetryBtnClicked", {{"levelId", LevelIdText()}});
  const GameDatasGorvane* data = Record();
  // With a start level of 3, a failure on level 3 retries at once and one on level 4 asks for an
  // advert first. Without a record the retry does not wait either.
  if (!data || RemoteConfigValues::Of(GetEngine()).INT_StartLevel >= data->levelInd) {
    RetryLevelExecute();
    return;
  }
  placementType = "I_LevelFailed";
  AnalyticsEvents::SendAdEvent(GetEngine(), "Request", "Interstitial", "I_LevelFailed");
  ShowInterstitialTirnel(placementType, false);
}

// Reached from RetryBtn or from the continuation of the I_LevelFailed advert. It leaves the saved
// level number alone, so the same level comes back, and unlike FadeToLevel it plays no sound.
void UIManagerGorvane::RetryLevelExecute() {
  // Raised again because the interstitial's continuation can come here without passing RetryBtn;
  // it keeps retry and skip shut while the screen goes black.
  isFailFlowRunning = true;
  GetEngine().SetTimeScale(1);
  if (PlayerPoints* path = PlayerPoints::Instance(GetEngine())) path->PlayAllEnemy();
  StopSounds();
  if (isFading_) return;
  isFading_ = true;
  ++fadeCount;
  if (_zefkoPrefab && _zefkoPrefab->black) {
    _zefkoPrefab->black->BlackIn(1);
  } else {
    Log().Error("UIManagerGorvane: no black fade; the level scene is not reloaded");
  }
}

void UIManagerGorvane::SkipLevelBtn() {
  if (isFailFlowRunning) return;
  Haptic(static_cast<int>(engine::HapticPreset::SoftImpact));
  AnalyticsEvents::Send(GetEngine(), "RV_clicked_skip_level", {{"levelId", LevelIdText()}});
  AnalyticsEvents::Send(GetEngine(), "SkipLevelBtnClicked", {{"levelId", LevelIdText()}});
  placementType = "R_SkipLevel";
  // Until the video is over the retry waits; without a video both controls are live again.
  isFailFlowRunning = true;
  // The flag is up before this call because the call may lower it again at once when no video is
  // ready. Raised afterwards, it would stay up and shut both buttons.
  ShowRewardedTirnel(placementType);
}

void UIManagerGorvane::MakeGameOverOperations() {
  // The level number is raised before the fade, so the next scene opens on the new level. No
  // completion events are sent on this route.
  IncreaseLevelId();
  NextLevelExecute();
}

}  // namespace game
