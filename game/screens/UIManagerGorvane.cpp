/*
 * Drives the level interface: it resets the screens when enabled, fills the HUD and the world
 * strip from the player record, and handles the start tap, the market, the pause menu and its
 * switches, the rating popup and the connectivity probe. OnEnable finds the hub and clears the
 * flags of the last level before MakeEnableOperations rebuilds the start screen for the current
 * one. Button calls arrive by name in OnButtonCall, which offers them to the offer handlers before
 * its own table. The methods share state through the record that the hub holds.
 */
#include "game/screens/UIManagerGorvane.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/analytics/FirstAnalytics.h"
#include "engine/analytics/SecondAnalytics.h"
#include "engine/haptics/Haptics.h"
#include "engine/input/Input.h"
#include "engine/net/WebRequests.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/RectTransform.h"
#include "game/core/GameManager.h"
#include "game/core/GiveMeTheMusicGorvane.h"
#include "game/core/MakeNoiseGorvane.h"
#include "game/core/ObjectManagerNew.h"
#include "game/core/RemoteConfigValues.h"
#include "game/core/ZefkoPrefabGorvane.h"
#include "game/core/toolkit/ZefkoGamesUtility.h"
#include "game/levels/BoltMoveController2D.h"
#include "game/levels/BoltMoveController2D_New.h"
#include "game/levels/ManagerJX.h"
#include "game/levels/PlayerPoints.h"
#include "game/meta/MarketController.h"
#include "game/meta/BoltLedger.h"
#include "game/robots/EnemyInfoNew.h"
#include "game/robots/EnemyMove.h"
#include "game/screens/FillHandController.h"
#include "game/screens/InterfaceRules.h"
#include "game/screens/MultiplyBarController.h"
#include "game/screens/Rate.h"
#include "game/screens/UnlockPanelParent.h"
#include "game/services/AdvertisementManager.h"
#include "game/services/AnalyticsEvents.h"

namespace game {

void UIManagerGorvane::Fields(engine::FieldVisitor& v) {
  v.Field("_zefkoPrefab", _zefkoPrefab);
  v.Field("changeSceneEffect", changeSceneEffect);
  v.Field("boltMoveController", boltMoveController);
  v.Field("boltRewardMovePoint", boltRewardMovePoint);
  v.Field("boltSpawnPoint", boltSpawnPoint);
  v.Field("moveBoltTest", moveBoltTest);
  v.Field("boltKeeper", boltKeeper);
  v.Field("boltCountText", boltCountText);
  v.Field("boltIcon", boltIcon);
  v.Field("importantMessageInfo", importantMessageInfo);
  v.Field("importantMessageInfoText", importantMessageInfoText);
  v.Field("importantMessageInfoBonusLevel", importantMessageInfoBonusLevel);
  v.Field("pauseAnimator", pauseAnimator);
  v.Field("pauseBtn", pauseBtn);
  v.Field("rateScript", rateScript);
  v.Field("checkInternetMenu", checkInternetMenu);
  v.Field("levelCompletedAnimator", levelCompletedAnimator);
  v.Field("levelCompletedAnimatorAfterBoss", levelCompletedAnimatorAfterBoss);
  v.Field("levelCompletedBonusLevelAnimator", levelCompletedBonusLevelAnimator);
  v.Field("noThanksGO", noThanksGO);
  v.Field("noThanksGOBonusLevel", noThanksGOBonusLevel);
  v.Field("nextWorldButton", nextWorldButton);
  v.Field("levelCompletedBoltCountText", levelCompletedBoltCountText);
  v.Field("levelFailedBoltCountText", levelFailedBoltCountText);
  v.Field("levelCompletedBoltCountTextAfterBoss", levelCompletedBoltCountTextAfterBoss);
  v.Field("levelCompletedBonusBoltCountText", levelCompletedBonusBoltCountText);
  v.Field("gameOverAnimator", gameOverAnimator);
  v.Field("doneButtonAnimator", doneButtonAnimator);
  v.Field("blackAnimator", blackAnimator);
  v.Field("soundFxToggleOn", soundFxToggleOn);
  v.Field("soundFxToggleOff", soundFxToggleOff);
  v.Field("hapticToggleOn", hapticToggleOn);
  v.Field("hapticToggleOff", hapticToggleOff);
  v.Field("musicToggleOn", musicToggleOn);
  v.Field("musicToggleOff", musicToggleOff);
  v.Field("pauseVersionText", pauseVersionText);
  v.Field("levelProgressHolder", levelProgressHolder);
  v.Field("levelId", levelId);
  v.Field("levelIdHolderAnim", levelIdHolderAnim);
  v.Field("tapToPlay", tapToPlay);
  v.Field("tapToPlayText", tapToPlayText);
  v.Field("boltMoveController_New", boltMoveController_New);
  v.Field("fillHandControllerNormal", fillHandControllerNormal);
  v.Field("fillHandControllerAfterBoss", fillHandControllerAfterBoss);
  v.Field("fillHandControllerAfterBonus", fillHandControllerAfterBonus);
  v.Field("worldProgressHolder", worldProgressHolder);
  v.Field("worldSprites", worldSprites);
  v.Field("levelImages", levelImages);
  v.Field("bossImage", bossImage);
  v.Field("currentWorldImage", currentWorldImage);
  v.Field("nextWorldImage", nextWorldImage);
  v.Field("bossOrangeUI", bossOrangeUI);
  v.Field("normalGreenUI", normalGreenUI);
  v.Field("normalOrangeUI", normalOrangeUI);
  v.Field("normalWhiteUI", normalWhiteUI);
  v.Field("placementType", placementType);
  v.Field("restartBtn", restartBtn);
  v.Field("marketOpenBtn", marketOpenBtn);
  v.Field("marketWarning", marketWarning);
  v.Field("multiplyBarController", multiplyBarController);
  v.Field("multiplyBarControllerAfterBoss", multiplyBarControllerAfterBoss);
  v.Field("winScreenNextButtonAfterRewarded", winScreenNextButtonAfterRewarded);
  v.Field("bonusLevelNextButtonAfterRewarded", bonusLevelNextButtonAfterRewarded);
  v.Field("stopMultiplierBtn", stopMultiplierBtn);
  v.Field("stopMultiplierBtnWithoutAd", stopMultiplierBtnWithoutAd);
  v.Field("stopMultiplierBtnBonusLevel", stopMultiplierBtnBonusLevel);
  v.Field("isClickable", isClickable);
  v.Field("bonusLevelHolder", bonusLevelHolder);
  v.Field("areYouSureDroneUI", areYouSureDroneUI);
  v.Field("turretTutorial", turretTutorial);
  v.Field("turretContent", turretContent);
  v.Field("turretHolder", turretHolder);
  OfferFields(v);
  v.Field("keyHolder", keyHolder);
  v.Field("keyIcons", keyIcons);
  v.Field("keySpriteBack", keySpriteBack);
  v.Field("keySpriteFilled", keySpriteFilled);
  v.Field("carkControllerItemsLevelCompleted", carkControllerItemsLevelCompleted);
  v.Field("multiplierControllerItemsLevelCompleted", multiplierControllerItemsLevelCompleted);
  v.Field("carkControllerItemsLevelCompletedBoss", carkControllerItemsLevelCompletedBoss);
  v.Field("multiplierControllerItemsLevelCompletedBoss", multiplierControllerItemsLevelCompletedBoss);
  v.Field("carkControllerItemsLevelCompletedBonusLevel", carkControllerItemsLevelCompletedBonusLevel);
  v.Field("multiplierControllerItemsLevelCompletedBonusLevel", multiplierControllerItemsLevelCompletedBonusLevel);
  v.Field("isCarkActive", isCarkActive);
  v.Field("internetChecking", internetChecking);
  v.Field("winAnimatorObject", winAnimatorObject);
  v.Field("labMap", labMap);
  v.Field("labMap2", labMap2);
  v.Field("mapParent", mapParent);
  v.Field("unlockPanelParent", unlockPanelParent);
  v.Field("developmentKeys", developmentKeys);
  v.Field("appVersion", appVersion);
  v.Field("countryProbeUrl", countryProbeUrl);
  v.Field("signUpMethod", signUpMethod);
}

// --- Small helpers ----------------------------------------------------------------------------

GameDatasGorvane* UIManagerGorvane::Record() const {
  // Null when the hub or its record is missing. A non-null result therefore also proves that the
  // hub is set, which is why callers such as SendHoldingEvent use _zefkoPrefab without a check of
  // their own once they have the record.
  return _zefkoPrefab && _zefkoPrefab->gameData ? _zefkoPrefab->gameData.get() : nullptr;
}

void UIManagerGorvane::Show(const ObjectRef& o, bool on) {
  if (o) o->SetActive(on);
}

void UIManagerGorvane::ShowAll(const std::vector<ObjectRef>& list, bool on) {
  for (const ObjectRef& o : list) Show(o, on);
}

std::string UIManagerGorvane::LevelIdText() const {
  // Without a hub the label is made for level index 0 rather than left empty.
  return AnalyticsEvents::LevelIdText(_zefkoPrefab ? _zefkoPrefab->currentLevelInd : 0);
}

// The text of the play count recorded for the hub's current level, or "0" when there is no hub or
// record to read it from.
std::string UIManagerGorvane::AttemptText() const {
  const GameDatasGorvane* data = Record();
  if (!data || !_zefkoPrefab) return "0";
  return std::to_string(GameDatasGorvane::CountAt(data->levelPlayCounts, _zefkoPrefab->currentLevelInd));
}

// Takes the preset as an int and casts it back, so callers must pass a value of
// engine::HapticPreset. Without a hub or a vibration controller nothing happens.
void UIManagerGorvane::Haptic(int preset) {
  if (_zefkoPrefab && _zefkoPrefab->vibrationController) {
    _zefkoPrefab->vibrationController->Vibrate(static_cast<engine::HapticPreset>(preset));
  }
}

void UIManagerGorvane::SuccessHaptic() { Haptic(static_cast<int>(engine::HapticPreset::Success)); }

void UIManagerGorvane::Sfx(int id) {
  // The sound component is looked up on each call, so no stale pointer is kept and a scene without
  // one simply stays silent.
  if (auto* noise = GetEngine().FindObjectOfType<MakeNoiseGorvane>()) noise->PlaySFX(id);
}

void UIManagerGorvane::StopSounds() {
  if (auto* noise = GetEngine().FindObjectOfType<MakeNoiseGorvane>()) noise->StopAllSounds();
}

// --- Lifecycle --------------------------------------------------------------------------------

void UIManagerGorvane::Awake() {
  // Fetched once here because UpdateBoltCountText wants it at each refresh of the counter.
  if (boltIcon) boltIconAnim = boltIcon->GetComponent<engine::Animator>();
}

void UIManagerGorvane::OnEnable() {
  // A hub bound in the scene wins, then one among the parents, then whichever the engine finds.
  // This has to come before the reset below, which reads the record through the hub.
  if (!_zefkoPrefab) _zefkoPrefab = GetObject().GetComponentInParent<ZefkoPrefabGorvane>();
  if (!_zefkoPrefab) _zefkoPrefab = GetEngine().FindObjectOfType<ZefkoPrefabGorvane>();
  // Each of the two references fills the other, so a scene that binds just one of them ends up
  // with both. It must happen before MakeEnableOperations, which hides the screen through
  // levelCompletedAnimator.
  if (!winAnimatorObject) winAnimatorObject = levelCompletedAnimator;
  if (!levelCompletedAnimator) levelCompletedAnimator = winAnimatorObject;
  // TapToPlayClicked refuses taps until this is set to true again.
  isClickable = false;
  internetChecking = false;
  isLevelAdvanced_ = false;
  areCompletionEventsSent_ = false;
  isWinSettled_ = false;
  isFading_ = false;
  isFailFlowRunning = false;
  Show(checkInternetMenu, false);
  ResetOffers();
  MakeEnableOperations();
  OfferMapsToRegistry();
}

// Fills only the slots that are still empty, so a map the registry already holds is not replaced.
// Without a registry the maps are not offered.
void UIManagerGorvane::OfferMapsToRegistry() {
  ObjectManagerNew* registry = ObjectManagerNew::Instance(GetEngine());
  if (!registry) return;
  if (!registry->labMap && labMap) registry->labMap = labMap;
  if (!registry->labMap2 && labMap2) registry->labMap2 = labMap2;
  if (!registry->mapParent && mapParent) registry->mapParent = mapParent;
}

// Moves the market button's first child and leaves the button where it is. A child with a
// RectTransform takes the pair as its anchored position; another takes it as a local position with
// z at 0.
void UIManagerGorvane::PlaceMarketChild(float x, float y) {
  if (!marketOpenBtn) return;
  engine::Transform* child = marketOpenBtn->GetTransform().GetChild(0);
  if (!child) return;
  if (auto* rt = child->GetObject().GetComponent<engine::ui::RectTransform>()) {
    rt->SetAnchoredPosition({x, y});
  } else {
    child->SetLocalPosition({x, y, 0});
  }
}

// Rebuilds the start screen in steps whose order matters: everything is hidden first, then the
// level's own rules show parts again, and later lines override earlier ones. Without a record it
// logs an error and leaves the screens as they are.
void UIManagerGorvane::MakeEnableOperations() {
  GameDatasGorvane* data = Record();
  if (!data) {
    Log().Error("UIManagerGorvane: no hub with its player record; the interface is not reset");
    return;
  }
  // 1. Per-level state.
  isLabOpen = gameOver = levelCompletedBeforeMachine = levelCompletedAfterBoss = levelCompletedBonusLevel = false;
  isLevelEndRewardClicked = false;
  earnedBoltCount = earnedBoltCountTemp = 0;
  // When the current index is that of the last bonus level, the normal level is opened. This must
  // precede step 3, which reads openNormalLevel to decide whether the start area shows.
  if (data->levelInd == data->lastBonusLevelId) data->openNormalLevel = true;
  // 2. Everything a level starts without.
  for (const ObjectRef* o : {&keyHolder, &turretHolder, &boltKeeper, &importantMessageInfo, &importantMessageInfoBonusLevel,
                             &pauseAnimator, &levelCompletedAnimator, &levelCompletedAnimatorAfterBoss,
                             &levelCompletedBonusLevelAnimator, &winScreenNextButtonAfterRewarded,
                             &bonusLevelNextButtonAfterRewarded, &noThanksGO, &nextWorldButton, &gameOverAnimator,
                             &doneButtonAnimator, &tapToPlayText}) {
    Show(*o, false);
  }
  if (importantMessageInfoText) importantMessageInfoText->SetText("");
  Show(marketOpenBtn, true);
  data->collectedKeyInGame = false;
  // 3. The start area and the market button by level.
  const int L = data->levelInd;
  // Up to index 4 the market button is hidden first and shown again from index 2, with its child
  // low at 2 and high at 3 and 4. At index 4 without openNormalLevel the last block hides the
  // start area and the button again.
  if (L <= 4) {
    Show(tapToPlay, true);
    Show(tapToPlayText, false);
    Show(marketOpenBtn, false);
    if (L == 2) {
      PlaceMarketChild(-307, -284);
      Show(marketOpenBtn, true);
    } else if (L == 3 || L == 4) {
      PlaceMarketChild(-307, 313);
      Show(marketOpenBtn, true);
    }
    if (L == 4 && !data->openNormalLevel) {
      Show(tapToPlay, false);
      Show(tapToPlayText, false);
      Show(marketOpenBtn, false);
    }
  } else {
    // The fifth index of each world is the bonus one: 9 % 5 is 4, so at 9 the start area and the
    // market button show only with openNormalLevel, while at 10 the start area shows regardless.
    // On other indices the button keeps the visible state from step 2.
    const bool bonusIndex = L % 5 == 4;
    const bool shown = !bonusIndex || data->openNormalLevel;
    Show(tapToPlay, shown);
    Show(tapToPlayText, shown);
    if (bonusIndex) Show(marketOpenBtn, shown);
  }
  // Index 5 has its own height and later ones share another. Indices 0 and 1 set no position, as
  // the button is hidden there.
  if (L == 5) PlaceMarketChild(-307, -60);
  if (L >= 6) PlaceMarketChild(-307, 360);
  // 4.
  if (pauseVersionText) pauseVersionText->SetText("v-" + appVersion);
  Show(restartBtn, true);
  levelIdTextAnimHided = false;
  // 5. The level label.
  const int total = _zefkoPrefab->gameConfig ? _zefkoPrefab->gameConfig->totalLevelCount : 30;
  // The label number comes from the index, the finish count and the level total; 30 is used as the
  // total when the hub has no game config.
  if (levelId) levelId->SetText("Lvl." + std::to_string(LevelLabelNumber(L, data->finishCount, total)));
  Show(levelIdHolderAnim, true);
  // 6. Haptics.
  auto& haptics = GetEngine().Service<engine::Haptics>();
  // The stored switch is applied at each enable, but Init runs only with haptics on; HapticToggle
  // calls it when the player turns them on later.
  haptics.SetHapticsActive(data->haptic);
  if (data->haptic) haptics.Init();
  // 7. Whatever a level left unsettled (a game over's tally) is given up here, on the books.
  GetEngine().Service<BoltLedger>().SetTally(*data, 0, BoltCause::Other);
  // 8.
  LoadWorldUI();
  // 9. The hands the player has.
  const std::string lid = AnalyticsEvents::LevelIdText(L);
  GetEngine().Service<engine::FirstAnalytics>().LogEvent("UserHasHand" + std::to_string(data->leftHandId), "levelId", lid);
  GetEngine().Service<engine::SecondAnalytics>().DesignEvent("UserHasHand" + std::to_string(data->rightHandId),
                                                             {{"levelId", lid}});
}

// Paints the world strip from the plan WorldStripFor makes for the level index: the two world
// pictures, the five level dots and the boss dot. Missing images or sprites are skipped, so such a
// part keeps the picture it had.
void UIManagerGorvane::LoadWorldUI() {
  const GameDatasGorvane* data = Record();
  if (!data) return;
  const WorldStrip strip = WorldStripFor(data->levelInd);
  // Designer lists shorter than the level needs keep the last picture rather than read past.
  auto world = [this](int i) -> SpritePtr {
    if (worldSprites.empty()) return nullptr;
    // With three sprites, index 5 becomes 2 and index -1 becomes 0. The empty list is handled
    // above, since the clamp's upper bound would then be -1.
    return worldSprites[static_cast<size_t>(std::clamp(i, 0, static_cast<int>(worldSprites.size()) - 1))];
  };
  if (currentWorldImage && !worldSprites.empty()) currentWorldImage->SetSprite(world(strip.currentWorld));
  if (nextWorldImage && !worldSprites.empty()) nextWorldImage->SetSprite(world(strip.nextWorld));
  // Bounded by the images present and by five, whichever is smaller, so extra images are left
  // untouched.
  for (size_t i = 0; i < levelImages.size() && i < 5; ++i) {
    engine::ui::Image* dot = levelImages[i].Get();
    if (!dot) continue;
    auto* anim = dot->GetObject().GetComponent<engine::Animator>();
    // Set for each dot and not just the pulsing one, so that a dot left pulsing by an earlier
    // level stops.
    if (anim) anim->SetEnabled(static_cast<int>(i) == strip.pulsingDot);
    const SpritePtr& face = strip.dots[i] == DotFace::Green    ? normalGreenUI
                            : strip.dots[i] == DotFace::Orange ? normalOrangeUI
                                                               : normalWhiteUI;
    if (strip.bossOrange && i == 4) continue;  // the boss dot shows the current level instead
    if (face) dot->SetSprite(face);
  }
  if (strip.bossOrange && bossImage && bossOrangeUI) bossImage->SetSprite(bossOrangeUI);
  Show(worldProgressHolder, true);
}

void UIManagerGorvane::Update() {
  if (GameDatasGorvane* data = Record()) {
    data->sessionSeconds += Time().deltaTime;
    data->totalSeconds += Time().deltaTime;
  }
  if (moveBoltTest) moveBoltTest = false;
  if (developmentKeys) {
    auto& input = GetEngine().Service<engine::Input>();
    // The chain accepts one key a frame, V before B before N, so two end screens are not opened by
    // a single frame's input.
    if (input.GetKeyDown(engine::Key::V)) {
      LevelCompletedAfterBossNewUI();
    } else if (input.GetKeyDown(engine::Key::B)) {
      LevelCompletedBonusLevelNewUI();
    } else if (input.GetKeyDown(engine::Key::N)) {
      StartRoutine(OpenSuccessUIBeforeMachine());
    }
  }
}

// --- HUD ----------------------------------------------------------------------------------------

void UIManagerGorvane::UpdateBoltCountText() {
  const GameDatasGorvane* data = Record();
  if (!boltCountText || !data) return;
  // Fractions round up, so 12.3 bolts show as 13. The clamp comes before the cast because
  // converting a double outside the range of long long is undefined.
  const double shown = std::ceil(static_cast<double>(data->boltCount));
  boltCountText->SetText(std::to_string(static_cast<long long>(std::clamp(shown, -9.0e15, 9.0e15))));
  // The icon's pulse is triggered only while the icon is visible in the hierarchy; the text is
  // updated either way.
  if (boltIcon && boltIcon->ActiveInHierarchy() && boltIconAnim) boltIconAnim->SetTrigger("Scale");
}

void UIManagerGorvane::RefreshKeyIcons() {
  const GameDatasGorvane* data = Record();
  if (!data) return;
  // A key picked up in the running level counts at once, though it is not yet part of keyCount:
  // one stored key plus one collected fills two icons.
  const int n = data->keyCount + (data->collectedKeyInGame ? 1 : 0);
  // A sum outside 0 to 3 leaves the icons as they were.
  if (n < 0 || n > 3) return;
  for (size_t i = 0; i < keyIcons.size() && i < 3; ++i) {
    const SpritePtr& face = static_cast<int>(i) < n ? keySpriteFilled : keySpriteBack;
    if (keyIcons[i] && face) keyIcons[i]->SetSprite(face);
  }
}

void UIManagerGorvane::ShowKeyUI() {
  Show(keyHolder, true);
  RefreshKeyIcons();
}

void UIManagerGorvane::TapToPlayClicked() {
  if (!isClickable) return;
  // Once: the level starts with the first accepted tap.
  isClickable = false;
  const GameDatasGorvane* data = Record();
  const int n = _zefkoPrefab ? _zefkoPrefab->currentLevelInd : 0;
  // On indices 0 to 4 the first enemy on the path may carry a tap hint, which the tap puts away. A
  // missing path, an empty list or an enemy without the component is passed over.
  if (n <= 4) {
    if (PlayerPoints* path = PlayerPoints::Instance(GetEngine()); path && !path->enemyList.empty()) {
      if (EnemyMove* first = path->enemyList.front().Get()) {
        if (auto* info = first->GetObject().GetComponent<EnemyInfoNew>()) info->HideTapTutorial();
      }
    }
  }
  // Keys appear from index 2 on and not in a bonus level. The icons are refreshed before the
  // holder is shown, so it does not open with old faces.
  if (n >= 2 && data && !data->playingBonusLevel) {
    RefreshKeyIcons();
    Show(keyHolder, true);
  } else {
    Show(keyHolder, false);
  }
  Show(tapToPlay, false);
  Show(worldProgressHolder, false);
  Show(levelIdHolderAnim, false);
  Show(marketOpenBtn, false);
  // Called last, when the start screen is already cleared, to pass the accepted tap on to the game
  // manager.
  if (_gameManager) _gameManager->TapToPlayClicked();
}

void UIManagerGorvane::CheckInternetRetryButtonClicked() {
  if (internetChecking) return;
  // Raised before the check starts, so further presses are ignored while it is up. Without a game
  // manager no check begins, and the flag is lowered again at once to keep the button usable.
  internetChecking = true;
  if (_gameManager) {
    _gameManager->ControlInternetInGame();
  } else {
    internetChecking = false;
  }
}

void UIManagerGorvane::InternetCheckerController() {
  std::string url = countryProbeUrl;
  // The interface's own address wins; the game manager's is used only when that one is empty.
  if (url.empty() && _gameManager) url = _gameManager->countryProbeUrl;
  if (url.empty()) {
    // Without an address there is nothing to ask: the probe can only say "no connection".
    Log().Warning("UIManagerGorvane: no country address for the connectivity probe");
    AnalyticsEvents::SendLevelId(GetEngine(), "InternetPassive", LevelIdText());
    return;
  }
  // The level label at the probe's start: the answer may come after the level has moved on.
  StartRoutine(InternetProbeRoutine(std::move(url), LevelIdText()));
}

// Both strings are taken by value: the routine is suspended while the request runs, and references
// to the caller's strings could dangle by the time it resumes.
engine::Routine UIManagerGorvane::InternetProbeRoutine(std::string url, std::string levelId) {
  engine::WebRequestOp probe = GetEngine().Service<engine::WebRequests>().Get(std::move(url), kProbeTimeoutSeconds);
  engine::WaitFor wait(probe);
  co_await wait;
  // Whatever is not a success is reported as InternetPassive, under the label captured when the
  // probe began.
  AnalyticsEvents::SendLevelId(GetEngine(), probe->isSuccess ? "InternetActive" : "InternetPassive", levelId);
}

namespace {
// Colour channels run from 0 to 1, so 96 of 255 is about 0.38 on each, fully opaque.
const engine::Color kSceneChangeGrey{96.0f / 255.0f, 96.0f / 255.0f, 96.0f / 255.0f, 1};
}  // namespace

// Starts a tween of the tint from its colour at that time to the given one. The callbacks hold a
// Ref and test it at each use, because the image can disappear while the tween is waiting or
// running.
void UIManagerGorvane::TweenTint(engine::Color to, float seconds, float delay) {
  engine::ui::Image* tint = changeSceneEffect.Get();
  if (!tint) return;
  ImageRef ref = changeSceneEffect;
  GetEngine()
      .Tweens()
      .To<engine::Color>(
          tint, [ref] { return ref ? ref->GetColor() : engine::Color{}; },
          [ref](engine::Color c) {
            if (ref) ref->SetColor(c);
          },
          to, seconds)
      .SetDelay(delay);
}

void UIManagerGorvane::StartPlaySceneChangeEffect(float /*time*/) {
  if (!changeSceneEffect) {
    Log().Warning("UIManagerGorvane: no scene-change tint to play");
    return;
  }
  StartRoutine(SceneChangeRoutine());
}

engine::Routine UIManagerGorvane::SceneChangeRoutine() {
  changeSceneEffect->GetObject().SetActive(true);
  // Both tweens are queued now and kept apart by the delay: the tint reaches grey after 0.7 s,
  // holds it, and starts to clear at 2 s.
  TweenTint(kSceneChangeGrey, 0.7f, 0);
  // The same grey with alpha 0, so the tint fades out without shifting towards another colour.
  engine::Color clear = kSceneChangeGrey;
  clear.a = 0;
  TweenTint(clear, 0.7f, 2);
  co_await engine::WaitSeconds(2.4f);
  // Tested again after the wait, during which the image may have gone.
  if (changeSceneEffect) changeSceneEffect->GetObject().SetActive(false);
}

// The one-way form: the tint goes to grey and stays there, with its object left active and no fade
// back queued.
void UIManagerGorvane::PlaySceneChangeEffect2() {
  if (!changeSceneEffect) {
    Log().Warning("UIManagerGorvane: no scene-change tint to play");
    return;
  }
  changeSceneEffect->GetObject().SetActive(true);
  TweenTint(kSceneChangeGrey, 0.7f, 0);
}

void UIManagerGorvane::InitializeAnalytics() {
  auto& first = GetEngine().Service<engine::FirstAnalytics>();
  first.SetAnalyticsCollectionEnabled(true);
  first.SetUserProperty("sign_up_method", signUpMethod);
  first.SetUserId(toolkit::ZefkoGamesUtility::GetUserId(GetEngine()));
  first.SetSessionTimeoutDuration(kSessionTimeoutSeconds);
  // Raised last, so it reads true only after the user property, the id and the session timeout
  // have been handed over.
  analyticsInitialized = true;
}

// The interface's own animator takes the trigger when it is bound; otherwise the one held by the
// hub's black object does, if there is one.
void UIManagerGorvane::BlackAnim(const std::string& trigger) {
  if (blackAnimator) {
    blackAnimator->SetTrigger(trigger);
    return;
  }
  if (!_zefkoPrefab || !_zefkoPrefab->black) return;
  if (auto* animator = _zefkoPrefab->black->blackAnimator.Get()) animator->SetTrigger(trigger);
}

void UIManagerGorvane::SendHoldingEvent() {
  GameDatasGorvane* data = Record();
  if (!data) return;
  // The old value is tested after counting, so 2 means that this is the third hold. Only that one
  // sends the event, and only up to level index 5; other holds just raise the counter.
  const int before = data->holdingUsedCount++;
  if (before == 2 && _zefkoPrefab->currentLevelInd <= 5) {
    AnalyticsEvents::SendLevelId(GetEngine(), "HoldMechanicUsed", LevelIdText());
  }
}

void UIManagerGorvane::TutorialShowed() { AnalyticsEvents::SendLevelId(GetEngine(), "TutorialShowed", LevelIdText()); }
void UIManagerGorvane::TutorialNextClicked() { AnalyticsEvents::SendLevelId(GetEngine(), "TutorialNextClicked", LevelIdText()); }
void UIManagerGorvane::TutorialOkeyClicked() { AnalyticsEvents::SendLevelId(GetEngine(), "TutorialOkeyClicked", LevelIdText()); }

// Opens the rating popup when three things hold: this is not a bonus level, the request is not yet
// done, and the level index is in the remotely configured list. A declined request leaves
// rateMeCompleted as it was, so the popup can return at a later index from that list.
void UIManagerGorvane::RateUs() {
  const GameDatasGorvane* data = Record();
  if (!data) return;
  const std::vector<int> levels = RateUsLevels(RemoteConfigValues::Of(GetEngine()).RateUsPopupShowLevels);
  if (!data->playingBonusLevel && !data->rateMeCompleted &&
      std::find(levels.begin(), levels.end(), data->levelInd) != levels.end()) {
    OpenRateUI();
  }
}

void UIManagerGorvane::OpenRateUI() {
  if (rateScript) rateScript->GetObject().SetActive(true);
  // The start area goes away with the popup's opening, so a tap meant for the stars cannot start
  // the level; CloseRateUIOperations brings it back.
  Show(tapToPlay, false);
  Show(marketOpenBtn, false);
}

void UIManagerGorvane::CloseRateUIOperations() {
  for (const ObjectRef* o : {&pauseBtn, &tapToPlay, &restartBtn, &marketOpenBtn, &worldProgressHolder, &levelIdHolderAnim}) {
    Show(*o, true);
  }
}

// Decides what the start screen does about the market: no warning once it has been dismissed, a
// one-time automatic opening when exactly four hands are unlocked, and the warning mark otherwise.
void UIManagerGorvane::CanOpenMarketInStart() {
  GameDatasGorvane* data = Record();
  if (!data) return;
  if (!data->showMarketWarning) {
    Show(marketWarning, false);
    return;
  }
  // Counted as all hands less the locked ones: six hands with two locked give 4.
  const int unlocked = static_cast<int>(data->machineHandData.size()) - LockedHandCount(data->machineHandData);
  Log().Info("UIManagerGorvane: unlocked hands " + std::to_string(unlocked));
  if (unlocked == 4 && !data->handEquippedFirstTime) {
    // Both flags change before anything opens, so the next call leaves through the first branch
    // and the automatic opening does not repeat.
    data->showMarketWarning = false;
    data->handEquippedFirstTime = true;
    Show(marketWarning, false);
    // The start controls are hidden at once, although the market itself opens 1.2 s later, so the
    // level cannot be started in between. The market is looked up when the delay ends, not now, so
    // no pointer has to survive the wait.
    OpenMarketOperations();
    GetEngine()
        .Tweens()
        .DelayedCall(this, 1.2f,
                     [this] {
                       if (auto* market = GetEngine().FindObjectOfType<MarketController>(true)) market->OpenMarket();
                     })
        .SetUpdate(engine::UpdateType::Fixed);
    return;
  }
  Show(marketWarning, true);
}

void UIManagerGorvane::OpenMarket() {
  GameDatasGorvane* data = Record();
  if (!data) return;
  // Opening the market by hand also retires the warning, and with it the automatic opening in
  // CanOpenMarketInStart.
  data->showMarketWarning = false;
  Show(marketWarning, false);
  AnalyticsEvents::SendLevelId(GetEngine(), "OpenMarket", LevelIdText());
  data->marketButtonClickCount += 1;
  OpenMarketOperations();
  if (auto* market = GetEngine().FindObjectOfType<MarketController>(true)) {
    market->OpenMarket();
  } else {
    Log().Warning("UIManagerGorvane: no market in the scene; the start screen comes back");
    // The start controls were hidden just above, so without a market they must be restored or the
    // player would be left with no way on.
    CloseMarket();
  }
}

void UIManagerGorvane::OpenMarketOperations() {
  for (const ObjectRef* o : {&marketOpenBtn, &restartBtn, &pauseBtn, &keyHolder, &tapToPlay, &worldProgressHolder, &levelIdHolderAnim}) {
    Show(*o, false);
  }
}

void UIManagerGorvane::CloseMarket() {
  // The market's own close calls here to restore the start screen; it hides itself.
  for (const ObjectRef* o : {&marketOpenBtn, &restartBtn, &pauseBtn, &tapToPlay, &worldProgressHolder, &levelIdHolderAnim}) {
    Show(*o, true);
  }
  // The key holder stays hidden on the start screen; TapToPlayClicked shows it when a level that
  // has keys begins.
  Show(keyHolder, false);
}

void UIManagerGorvane::ShowImportantMessage(const std::string& text) {
  if (importantMessageInfoText) importantMessageInfoText->SetText(text);
  // Off and on again restarts the toast's animation.
  Show(importantMessageInfo, false);
  Show(importantMessageInfo, true);
}

void UIManagerGorvane::ShowImportantMessageBonusLevel(const std::string& text) {
  if (importantMessageInfoText) importantMessageInfoText->SetText(text);
  Show(importantMessageInfoBonusLevel, false);
  Show(importantMessageInfoBonusLevel, true);
}

// --- Pause and switches -------------------------------------------------------------------------

void UIManagerGorvane::LoadPauseMenuItems() {
  const GameDatasGorvane* data = Record();
  if (!data) return;
  Show(soundFxToggleOn, data->soundOn);
  Show(soundFxToggleOff, !data->soundOn);
  Show(hapticToggleOn, data->haptic);
  Show(hapticToggleOff, !data->haptic);
  Show(musicToggleOn, data->music);
  Show(musicToggleOff, !data->music);
}

// Acts as a switch: with the menu open it closes it and restarts time and enemies, otherwise it
// opens it and stops both. The check for an ended level lets an open menu through, so that it can
// still be closed and the time scale does not stay at 0.
void UIManagerGorvane::Pause() {
  // Over an end screen the menu would stop the screen's scaled waits and hide under it.
  if (HasOutcome() && !(pauseAnimator && pauseAnimator->ActiveSelf())) {
    Log().Info("UIManagerGorvane: the level has ended; no pause");
    return;
  }
  // Refreshed before the menu becomes visible, so its switches match the record from the first
  // frame.
  LoadPauseMenuItems();
  Haptic(static_cast<int>(engine::HapticPreset::SoftImpact));
  // Enemies are stopped and resumed through the path as well as by the time scale; a scene without
  // a path changes the time scale alone.
  PlayerPoints* path = PlayerPoints::Instance(GetEngine());
  if (pauseAnimator && pauseAnimator->ActiveSelf()) {
    pauseAnimator->SetActive(false);
    GetEngine().SetTimeScale(1);
    if (path) path->PlayAllEnemy();
  } else {
    Sfx(101);
    Show(pauseAnimator, true);
    GetEngine().SetTimeScale(0);
    if (path) path->StopAllEnemy();
  }
}

void UIManagerGorvane::HapticToggle() {
  GameDatasGorvane* data = Record();
  if (!data) return;
  data->haptic = !data->haptic;
  Sfx(100);
  auto& haptics = GetEngine().Service<engine::Haptics>();
  if (data->haptic) {
    // The order matters when turning on: the service is made active, then initialised, and only
    // then asked for the confirming pulse. Turning off gives no pulse.
    haptics.SetHapticsActive(true);
    haptics.Init();
    Haptic(static_cast<int>(engine::HapticPreset::HeavyImpact));
  } else {
    haptics.SetHapticsActive(false);
  }
  LoadPauseMenuItems();
}

void UIManagerGorvane::SoundFXToggle() {
  GameDatasGorvane* data = Record();
  if (!data) return;
  data->soundOn = !data->soundOn;
  Sfx(100);  // heard only when the switch turns sound on
  // The pulse confirms switching on only, as in the other two toggles.
  if (data->soundOn) Haptic(static_cast<int>(engine::HapticPreset::HeavyImpact));
  LoadPauseMenuItems();
}

void UIManagerGorvane::MusicToggle() {
  GameDatasGorvane* data = Record();
  if (!data) return;
  data->music = !data->music;
  Sfx(100);
  // May be null; the setting is still stored and the menu refreshed, only no music starts or
  // stops.
  auto* music = GetEngine().FindObjectOfType<GiveMeTheMusicGorvane>();
  if (data->music) {
    Haptic(static_cast<int>(engine::HapticPreset::HeavyImpact));
    if (music) music->PlayMusic(0);
  } else if (music) {
    music->EndMusic();
  }
  LoadPauseMenuItems();
}

void UIManagerGorvane::RestartBtnRusko() {
  if (auto* gm = GameManager::Instance(GetEngine())) gm->RestartLevel();
}

// --- Buttons ------------------------------------------------------------------------------------

bool UIManagerGorvane::OnButtonCall(const engine::ui::ButtonCall& call) {
  // Maps the method name a button carries to a member function. The table is static, so it is
  // built once on the first call. Its entries take no parameters, and a call's argument is dropped
  // for them; a new parameterless button needs one more row here.
  static const std::pair<const char*, void (UIManagerGorvane::*)()> kCalls[] = {
      {"CheckInternetRetryButtonClicked", &UIManagerGorvane::CheckInternetRetryButtonClicked},
      {"TapToPlayClicked", &UIManagerGorvane::TapToPlayClicked},
      {"Pause", &UIManagerGorvane::Pause},
      {"HapticToggle", &UIManagerGorvane::HapticToggle},
      {"SoundFXToggle", &UIManagerGorvane::SoundFXToggle},
      {"MusicToggle", &UIManagerGorvane::MusicToggle},
      {"RestartBtnRusko", &UIManagerGorvane::RestartBtnRusko},
      {"OpenMarket", &UIManagerGorvane::OpenMarket},
      {"CloseMarket", &UIManagerGorvane::CloseMarket},
      {"TutorialShowed", &UIManagerGorvane::TutorialShowed},
      {"TutorialNextClicked", &UIManagerGorvane::TutorialNextClicked},
      {"TutorialOkeyClicked", &UIManagerGorvane::TutorialOkeyClicked},
      {"RetryBtn", &UIManagerGorvane::RetryBtn},
      {"FreeCashOfferClicked", &UIManagerGorvane::FreeCashOfferClicked},
      {"SkipLevelBtn", &UIManagerGorvane::SkipLevelBtn},
      {"NextLevelBtnClickedAfterBoss", &UIManagerGorvane::NextLevelBtnClickedAfterBoss},
      {"NextLevelBtnClickedAfterBonusLevel", &UIManagerGorvane::NextLevelBtnClickedAfterBonusLevel},
      {"DoneButtonClicked", &UIManagerGorvane::DoneButtonClicked},
      {"AfterLabNextLevelButton", &UIManagerGorvane::AfterLabNextLevelButton},
      {"LevelCompletedFinish", &UIManagerGorvane::LevelCompletedFinish},
      {"LevelCompletedBeforeMachine", &UIManagerGorvane::LevelCompletedBeforeMachine},
      {"LevelCompletedAfterBoss", &UIManagerGorvane::LevelCompletedAfterBoss},
      {"LevelCompletedBonusLevel", &UIManagerGorvane::LevelCompletedBonusLevel},
      {"LevelCompletedSimpleBossLevel", &UIManagerGorvane::LevelCompletedSimpleBossLevel},
      {"InternetCheckerController", &UIManagerGorvane::InternetCheckerController},
      {"PlaySceneChangeEffect2", &UIManagerGorvane::PlaySceneChangeEffect2},
      {"InitializeAnalytics", &UIManagerGorvane::InitializeAnalytics},
  };
  // The offers see each call first, so a name they accept does not reach the table.
  if (OfferButtonCall(call)) return true;
  // Handled apart from the table because it passes the call's argument on.
  if (call.method == "StartPlaySceneChangeEffect") {
    StartPlaySceneChangeEffect(static_cast<float>(call.argument));
    return true;
  }
  for (const auto& [name, fn] : kCalls) {
    if (call.method == name) {
      (this->*fn)();
      return true;
    }
  }
  // Reached only by a name that neither the offers nor the table know; false tells the caller that
  // the call was not handled here.
  return false;
}

}  // namespace game
