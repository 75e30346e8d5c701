#pragma once
// The level interface's manager: one per level (the interface root is switched on by the
// level builder, which resets everything here). It runs the heads-up display (bolt counter,
// level label, world strip, key counter, market and restart buttons), the tap to play, the
// pause menu and its switches, the three win screens with the level's payout and the move to
// the next level, and the game-over screen with retry and skip.
//
// One outcome per level: the first of normal win, boss win, bonus win or game over takes the
// level, later ones are ignored. One settlement per win screen (SettleWinScreen) and one level
// advance per level (IncreaseLevelId).

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/animation/Animator.h"
#include "engine/render/Sprite.h"
#include "engine/ui/ButtonCallReceiver.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/HandEnums.h"

namespace game {

class ManagerJX;
class Barrow;
class ZefkoPrefabGorvane;
class GameDatasGorvane;
class BoltMoveController2D;
class BoltMoveController2D_New;
class FillHandController;
class MultiplyBarController;
class Rate;
class UnlockPanelParent;
struct TurretCardLayout;

class UIManagerGorvane : public engine::Component, public engine::ui::ButtonCallReceiver {
  ENGINE_COMPONENT(UIManagerGorvane)
 public:
  using ObjectRef = engine::Ref<engine::Object>;
  using TextRef = engine::Ref<engine::ui::Text>;
  using ImageRef = engine::Ref<engine::ui::Image>;
  using SpritePtr = std::shared_ptr<engine::Sprite>;

  engine::Ref<ZefkoPrefabGorvane> _zefkoPrefab;
  ImageRef changeSceneEffect;
  engine::Ref<BoltMoveController2D> boltMoveController;
  ObjectRef boltRewardMovePoint;
  ObjectRef boltSpawnPoint;
  bool moveBoltTest = false;
  ObjectRef boltKeeper;
  TextRef boltCountText;
  ObjectRef boltIcon;
  engine::Ref<engine::Animator> boltIconAnim;
  ObjectRef importantMessageInfo;
  TextRef importantMessageInfoText;
  ObjectRef importantMessageInfoBonusLevel;
  /// The screens, by their objects: a screen is open while its object is active.
  ObjectRef pauseAnimator;
  ObjectRef pauseBtn;
  engine::Ref<Rate> rateScript;
  ObjectRef checkInternetMenu;
  ObjectRef levelCompletedAnimator;
  ObjectRef levelCompletedAnimatorAfterBoss;
  ObjectRef levelCompletedBonusLevelAnimator;
  ObjectRef noThanksGO;
  ObjectRef noThanksGOBonusLevel;
  ObjectRef nextWorldButton;
  TextRef levelCompletedBoltCountText;
  TextRef levelFailedBoltCountText;
  TextRef levelCompletedBoltCountTextAfterBoss;
  TextRef levelCompletedBonusBoltCountText;
  float earnedBoltCount = 0;
  float earnedBoltCountTemp = 0;
  ObjectRef gameOverAnimator;
  ObjectRef doneButtonAnimator;
  engine::Ref<engine::Animator> blackAnimator;  ///< without one, the hub's fade cover
  /// The level builder; set by the builder while it builds the level.
  engine::Ref<ManagerJX> _gameManager;
  bool gameOver = false;
  bool levelIdTextAnimHided = false;
  ObjectRef soundFxToggleOn, soundFxToggleOff, hapticToggleOn, hapticToggleOff, musicToggleOn, musicToggleOff;
  TextRef pauseVersionText;
  ObjectRef levelProgressHolder;
  TextRef levelId;
  ObjectRef levelIdHolderAnim;
  ObjectRef tapToPlay;
  ObjectRef tapToPlayText;
  engine::Ref<BoltMoveController2D_New> boltMoveController_New;
  engine::Ref<FillHandController> fillHandControllerNormal;
  engine::Ref<FillHandController> fillHandControllerAfterBoss;
  engine::Ref<FillHandController> fillHandControllerAfterBonus;
  ObjectRef worldProgressHolder;
  std::vector<SpritePtr> worldSprites;  ///< one picture per world of five levels
  std::vector<ImageRef> levelImages;    ///< the strip's five dots
  ImageRef bossImage, currentWorldImage, nextWorldImage;
  SpritePtr bossOrangeUI, normalGreenUI, normalOrangeUI, normalWhiteUI;
  bool isLevelEndRewardClicked = false;
  std::string placementType;
  bool analyticsInitialized = false;
  ObjectRef restartBtn;
  ObjectRef marketOpenBtn;  ///< its child 0 is placed per level
  ObjectRef marketWarning;
  engine::Ref<MultiplyBarController> multiplyBarController;
  engine::Ref<MultiplyBarController> multiplyBarControllerAfterBoss;
  ObjectRef winScreenNextButtonAfterRewarded, bonusLevelNextButtonAfterRewarded;
  ObjectRef stopMultiplierBtn, stopMultiplierBtnWithoutAd, stopMultiplierBtnBonusLevel;
  /// Tap to play is accepted; set by the level builder's loading routines.
  bool isClickable = false;
  bool levelCompletedBeforeMachine = false;
  bool levelCompletedAfterBoss = false;
  bool levelCompletedBonusLevel = false;
  ObjectRef bonusLevelHolder;  ///< the bonus-level offer panel
  ObjectRef areYouSureDroneUI;
  ObjectRef turretTutorial, turretContent, turretHolder;
  ObjectRef keyHolder;
  std::vector<ImageRef> keyIcons;  ///< three
  SpritePtr keySpriteBack, keySpriteFilled;
  std::vector<ObjectRef> carkControllerItemsLevelCompleted, multiplierControllerItemsLevelCompleted;
  std::vector<ObjectRef> carkControllerItemsLevelCompletedBoss, multiplierControllerItemsLevelCompletedBoss;
  std::vector<ObjectRef> carkControllerItemsLevelCompletedBonusLevel, multiplierControllerItemsLevelCompletedBonusLevel;
  bool isCarkActive = false;
  bool isLabOpen = false;
  /// A connection retry is under way; cleared by the level builder.
  bool internetChecking = false;
  /// The normal win screen's object as the level builder knows it (the same as
  /// levelCompletedAnimator when only one is set).
  ObjectRef winAnimatorObject;
  /// The interface's own lab maps, world map, unlock panel and reward cards, used when the
  /// level scene's registry holds none.
  ObjectRef labMap, labMap2, mapParent;
  engine::Ref<UnlockPanelParent> unlockPanelParent;
  /// Development keys V, B and N open the win screens (off in shipped files).
  bool developmentKeys = false;
  std::string appVersion = "1.0";
  /// The connectivity probe's address, the IP-to-country service's "/country/"; empty: the
  /// level builder's countryProbeUrl.
  std::string countryProbeUrl;
  /// The sign-up-method user property InitializeAnalytics sets.
  std::string signUpMethod = "guest";
  static constexpr float kProbeTimeoutSeconds = 2;
  static constexpr double kSessionTimeoutSeconds = 30 * 60;

  // --- Lifecycle, HUD and pause ---------------------------------------------------------------
  /// The tap to play: ignored until `isClickable`, then once.
  void TapToPlayClicked();
  void CheckInternetRetryButtonClicked();
  /// A GET of the country address (2 s time-out); "InternetActive" when it succeeds, else
  /// "InternetPassive", each with levelId. The answer's body is not read.
  void InternetCheckerController();
  /// Shows the scene-change tint, darkens it to opaque grey in 0.7 s, clears it from 2 s on
  /// and hides it after 2.4 s of scaled time. `time` is not used.
  void StartPlaySceneChangeEffect(float time);
  /// Shows the tint and darkens it to opaque grey in 0.7 s.
  void PlaySceneChangeEffect2();
  /// Collection on, the sign-up-method user property, the install's user id and a 30-minute
  /// session time-out on the first analytics service; sets analyticsInitialized.
  void InitializeAnalytics();
  /// The counter shows the wallet rounded up.
  void UpdateBoltCountText();
  void BlackAnim(const std::string& trigger);
  void SendHoldingEvent();
  void RateUs();
  void OpenRateUI();
  void CloseRateUIOperations();
  void CanOpenMarketInStart();
  void OpenMarket();
  void OpenMarketOperations();
  void CloseMarket();
  void ShowKeyUI();
  void RefreshKeyIcons();
  void LoadWorldUI();
  void ShowImportantMessage(const std::string& text);
  void ShowImportantMessageBonusLevel(const std::string& text);
  void Pause();
  void LoadPauseMenuItems();
  void HapticToggle();
  void SoundFXToggle();
  void MusicToggle();
  void RestartBtnRusko();
  void ShowTutorial() {}
  void TutorialShowed();
  void TutorialNextClicked();
  void TutorialOkeyClicked();
  void ShowBannerTirnel();
  void HideBannerTirnel();
  /// Shows the interstitial of `placement`; its continuation runs whether it played, failed or
  /// was not ready.
  void ShowInterstitialTirnel(const std::string& placement, bool isOutSide);
  /// The rewarded video of `placement`; nothing happens but the toast when none is ready.
  void ShowRewardedTirnel(const std::string& placement);
  /// The four video callbacks of this manager's own offers, for the placement of their show.
  void OnRewardedStartAdEvent(const std::string& placement);
  void OnRewardedFinishedAdEvent(const std::string& placement);
  void OnRewardedFailedAdEvent(const std::string& placement);
  void OnFinishRewardedVideoWithSuccessEvent(const std::string& placement);
  void OnInterstitialStartAdEvent(const std::string& placement);
  void OnInterstitialFinishedAdEvent(const std::string& placement);
  void OnInterstitialFailedAdEvent(const std::string& placement);
  /// The free-bolts offer's control.
  void FreeCashOfferClicked();
  /// The turret choice and the golden-drone question as the offers need them (the panels'
  /// own behaviour belongs to them).
  void ShowTurretUI();
  void TurretRewardSuccess();
  void StartBonusLevelRun();
  void GoldenDroneReward(Barrow* drone);
  void ResumeAfterDroneQuestion();
  /// The turret choice is open (an offer re-opened it and no turret was granted since).
  bool isTurretChoiceOpen = false;
  /// The index of the turret whose offer was tapped (sent as "turretId").
  int tappedTurretIndex = 0;

  // --- Turret choice, golden-drone question, bonus offer (UIManagerGorvaneOffers.cpp) ---------
  /// One card per turret, in turret-type order; each card's button face and background.
  std::vector<ObjectRef> turretItems;
  std::vector<ImageRef> turretButtons, turretBGList;
  SpritePtr turretUseSprite, turretUnlockSprite, turretUBGNormalSprite, turretBGAdSprite, turretBGSpriteSpecial;
  engine::Color turretBGSpriteSpecialColor{1.0f, 0.85f, 0.35f, 1};
  /// The card pressed last (0 when the level starts); the overlay's tap chooses it.
  int turretClickedIndex = 0;
  /// Fills the cards from the record's turrets (see TurretCardLayout).
  void LoadTurretData();
  /// A turret card's button; an index without a card or turret is ignored (logged).
  void TurretButtonClicked(int index);
  /// The pressed turret is chosen: the path shows it, the panel closes, the game resumes.
  void HideTurretUI();
  /// The tap on the turret overlay: the turret is chosen and starts shooting 0.2 s later.
  void TurretTutorialClicked();
  void WathedTurretAd();
  void ShowAreYouSurePopup();
  void AreYouSurePopupOkClicked();
  /// The golden drone's "no": the game resumes; the drone may be tapped again 3 s later.
  void HideAreYouSurePopup();
  void BonusLevelOfferPlayButtonClicked();
  /// Leaves the bonus offer: the normal level of the same index is played.
  void BonusLevelOfferExitButtonClicked();
  /// The bonus run starts 1 s after this (real time).
  void StartBonusLevel();

  // --- Win screens ----------------------------------------------------------------------------
  /// The level's bolts into the tally (see LevelPayout).
  void SetBoltCountInGame(float barem, bool isBonus);
  void LevelCompletedNewUI();
  void LevelCompletedAfterBossNewUI();
  void LevelCompletedBonusLevelNewUI();
  void OpenWinScreenNewUI();
  void CloseSuccessUI();
  void CloseSuccessUIBonusLevel();
  void CloseSuccessUIAfterBoss();
  void NextLevelBtnClickedAfterBoss();
  void NextLevelBtnClickedAfterBonusLevel();
  void LevelCompletedFinish();
  /// Raises the saved level index past the current level, once per level.
  void IncreaseLevelId();
  /// The completion events, once per level.
  void SendLevelCompletedEvents(const std::string& isBoss);
  void NextLevelExecute();
  void StartNormalLevel();
  void LevelCompletedSimpleDoneButton();
  void LevelCompletedSimple();
  void HideMultipliers();
  void HideMultipliersFillHanUI();
  void ActivateMultipliersFillHanUI();
  void LoadMultiplierCark();
  void MakeUnlockOperations(HandEnums type);
  void OpenDoneButton();
  void CloseDoneButton();
  void DoneButtonClicked();
  void AfterLabNextLevelButton();
  // The older win operations, for scene bindings.
  void LevelCompletedBeforeMachine();
  void LevelCompletedAfterBoss();
  void LevelCompletedBonusLevel();
  void SendLevelCompletedEventsBonusLevel();
  void LevelCompletedSimpleBossLevel();

  // --- Game over ------------------------------------------------------------------------------
  void GameOver(int colorInd);
  void RetryBtn();
  void RetryLevelExecute();
  void SkipLevelBtn();
  void MakeGameOverOperations();

  // --- Helpers the panels and flights use -----------------------------------------------------
  /// The player record, or null.
  GameDatasGorvane* Record() const;
  /// True once per win screen: the first hand-over of the level's bolts settles the screen.
  bool SettleWinScreen();
  /// The win screen's bolts have been handed on.
  bool IsWinScreenSettled() const { return isWinSettled_; }
  /// ShowLevelEndMultiplier as the open win screen's routine used it (forced on when no hand
  /// was locked); the screen's no-thanks decides by this, not by later remote values.
  bool levelEndMultiplierAtOpen = false;
  /// The whole tally flies into the counter from `from` (the spawn point when null), with the
  /// flight's continuation `stage`.
  void FlyTallyToCounter(int stage, engine::Object* from);
  /// `amount` (whole bolts) of the tally flies into the counter and the rest is dropped: a
  /// multiplier's reward pays only its product (base × m) into the wallet, though the win card
  /// shows the tally with the base added.
  void FlyTallyToCounter(int stage, engine::Object* from, float amount);
  /// The world map after a boss (it ends the level itself).
  void ShowWorldMap();
  /// The fill-hand panel of this level's kind.
  FillHandController* FillHandOfThisLevel();
  /// A level outcome (a win or game over) has been taken.
  bool HasOutcome() const { return gameOver || levelCompletedBeforeMachine || levelCompletedAfterBoss || levelCompletedBonusLevel; }
  /// A flow of retry or skip is running (their controls are ignored meanwhile).
  bool isFailFlowRunning = false;
  /// Levels finished with this interface (IncreaseLevelId raises it).
  int finishedLevelCount = 0;
  /// Fades out of the level started by this interface (at most one per level).
  int fadeCount = 0;

  void Fields(engine::FieldVisitor& v) override;
  void Awake() override;
  void OnEnable() override;
  void Update() override;
  bool OnButtonCall(const engine::ui::ButtonCall& call) override;

 private:
  void MakeEnableOperations();
  void OfferFields(engine::FieldVisitor& v);
  bool OfferButtonCall(const engine::ui::ButtonCall& call);
  void ResetOffers();
  void MarkTurretChosen(int index);
  void ShowTransparentTurretOverlay();
  void PlaceShownTurretCards(const TurretCardLayout& layout);
  void SetTurretButtonsInteractable(bool on);
  bool IsTurretUnlocked(int index) const;
  bool turretTutorialColorKept_ = false;
  engine::Color turretTutorialColor_;
  void PlaceMarketChild(float x, float y);
  void SendWin(const char* name, bool isBoss, bool isBonus);
  void HideWinChrome();
  void CloseOpenPause();
  void SuccessHaptic();
  void Haptic(int preset);
  void Sfx(int id);
  void StopSounds();
  void FadeToLevel(int sfx);
  void BankKey();
  std::string LevelIdText() const;
  std::string AttemptText() const;
  bool IsHandLocked() const;
  void Show(const ObjectRef& o, bool on);
  void ShowAll(const std::vector<ObjectRef>& list, bool on);
  engine::Routine OpenSuccessUIBeforeMachine();
  engine::Routine OpenSuccessUIAfterBossNewUI();
  engine::Routine OpenSuccessUIBonusLevelNewUI();
  engine::Routine GameOverRoutine();
  engine::Routine InternetProbeRoutine(std::string url, std::string levelId);
  engine::Routine SceneChangeRoutine();
  /// Tweens the tint's colour to `to` in `seconds` after `delay`.
  void TweenTint(engine::Color to, float seconds, float delay);
  engine::Routine OlderBossRoutine();
  void SendRewardedFamily(const std::string& placement, const std::string& event);
  void SendRewardedAdEvent(const std::string& placement, const std::string& action);
  void SendInterstitialFamily(const std::string& placement, const std::string& event);
  void InterstitialContinuation(const std::string& placement);
  std::set<std::string> rewardedPlacementsThisShow_;
  std::set<std::string> closedAfterReward_;
  engine::Routine OlderBonusRoutine();
  void OfferMapsToRegistry();
  bool isLevelAdvanced_ = false;
  bool areCompletionEventsSent_ = false;
  bool isWinSettled_ = false;
  bool isFading_ = false;
};

}  // namespace game
