// The interface manager's adverts: the common rewarded-offer flow for its own placements (skip,
// free cash, bonus level, in-level golden drone, turret), the interstitials with their
// continuations, and the banner. Every video callback is bound to this component, so a video
// that ends after the level scene is gone reaches nothing; and each show carries its own
// placement, so a second click during a video cannot send the reward to another offer.

#include "engine/Engine.h"
#include "engine/analytics/FirstAnalytics.h"
#include "engine/analytics/SecondAnalytics.h"
#include "game/core/GameConfigGorvane.h"
#include "game/core/GameDatasGorvane.h"
#include "game/core/RemoteConfigValues.h"
#include "game/core/ZefkoPrefabGorvane.h"
#include "game/levels/ManagerJX.h"
#include "game/meta/BoltLedger.h"
#include "game/levels/PlayerPoints.h"
#include "game/screens/UIManagerGorvane.h"
#include "game/services/AdvertisementManager.h"
#include "game/services/AnalyticsEvents.h"

namespace game {

namespace {

constexpr const char* kNotReady = "AD IS NOT READY!";
constexpr const char* kRewardedType = "RewardedVideo";
constexpr const char* kInterstitialType = "Interstitial";

// One row ties three spellings of the same offer together: placement is the key the code compares,
// place becomes part of the event names, and adPlacement is what the advert events report. They
// may differ: R_GoldenDroneClickedInGame is reported as R_GoldenDroneClicked.
struct OwnPlacement {
  const char* placement;
  const char* place;
  const char* adPlacement;  // the placement the advert events name
};

// A row here gives a placement its events and lets the callbacks go past their FindOwn tests. The
// reward itself does not come from the table: the branches in the callbacks compare the placement
// text, so a new offer needs a row and its own branches.
constexpr OwnPlacement kOwnPlacements[] = {
    {"R_FreeCashOffer", "FreeCashOfferClicked", "R_FreeCashOffer"},
    {"R_BonusLevel", "BonusLevelClicked", "R_BonusLevel"},
    {"R_SkipLevel", "SkipLevel", "R_SkipLevel"},
    {"R_GoldenDroneClickedInGame", "GoldenDroneClicked", "R_GoldenDroneClicked"},
    {"R_Turret", "Turret", "R_Turret"},
};

// The result points into the constant table, so it stays valid and nobody frees it. Null means the
// placement belongs to another owner, and the callers take that as the sign to send no events.
const OwnPlacement* FindOwn(const std::string& placement) {
  for (const auto& p : kOwnPlacements) {
    if (placement == p.placement) return &p;
  }
  return nullptr;
}

struct InterstitialPlace {
  const char* placement;
  const char* place;
};
// Two placements share the place LevelCompleted, so their suffixed events fall together; the
// advert events still tell them apart, because they carry the placement itself.
constexpr InterstitialPlace kInterstitialPlaces[] = {
    {"I_LevelFailed", "LevelFailed"},
    {"I_LevelCompletedInGame", "LevelCompleted"},
    {"I_LevelCompleted", "LevelCompleted"},
    {"I_LevelCompletedBoss", "LevelCompletedBoss"},
};

// An unknown placement gives an empty text, which SendInterstitialFamily turns into an event name
// without a suffix.
std::string InterstitialPlaceOf(const std::string& placement) {
  for (const auto& p : kInterstitialPlaces) {
    if (placement == p.placement) return p.place;
  }
  return "";
}

}  // namespace

// --- The common rewarded flow --------------------------------------------------------------------

void UIManagerGorvane::SendRewardedFamily(const std::string& placement, const std::string& event) {
  // Sends one step of a video under a specific name and then under the general one. For turret 2,
  // RewardedAdFinished goes out as RewardedAdFinished_Turret, then RewardedAdFinished_Turret2,
  // then plain RewardedAdFinished with the place as a parameter. A placement outside the table
  // sends nothing.
  const OwnPlacement* own = FindOwn(placement);
  if (!own) return;
  const bool turret = placement == "R_Turret";
  // The index is read when the event is sent, so tappedTurretIndex has to hold the turret of this
  // video until its last callback. TurretButtonClicked sets it before it asks for the video.
  const std::string turretId = AnalyticsEvents::LevelIdText(tappedTurretIndex);
  engine::AnalyticsParams params{{"levelId", LevelIdText()}};
  if (turret) params.push_back({"turretId", turretId});
  AnalyticsEvents::Send(GetEngine(), event + "_" + own->place, params);
  // A turret's reward also names the turret, between the two.
  if (turret && event == "RewardedAdFinished") {
    AnalyticsEvents::Send(GetEngine(), event + "_" + own->place + std::to_string(tappedTurretIndex), params);
  }
  engine::AnalyticsParams general{{"levelId", LevelIdText()}, {"place", own->place}};
  if (turret) general.push_back({"turretId", turretId});
  AnalyticsEvents::Send(GetEngine(), event, general);
}

void UIManagerGorvane::SendRewardedAdEvent(const std::string& placement, const std::string& action) {
  const OwnPlacement* own = FindOwn(placement);
  if (!own) return;
  AnalyticsEvents::SendAdEvent(GetEngine(), action, kRewardedType, own->adPlacement);
}

// The entry for rewarded videos, open to placements of other owners too. With a video ready it
// hands over four callbacks; without one it undoes what the click had prepared, because no
// callback will come to do it.
void UIManagerGorvane::ShowRewardedTirnel(const std::string& placement) {
  // The field is shared with the interstitials, which read it when they are called with isOutSide
  // false. The rewarded callbacks do not rely on it and use their captured copy.
  placementType = placement;
  auto& ads = GetEngine().Service<AdvertisementManager>();
  const bool isOwn = FindOwn(placement) != nullptr;
  if (ads.IsRewardedAdReady()) {
    if (isOwn) {
      SendRewardedAdEvent(placement, "Loaded");
      SendRewardedFamily(placement, "RewardedAdReady");
    }
    // The placement travels with the show: the callbacks act on the offer that asked.
    ads.ShowRewardedAd([this, placement] { OnRewardedStartAdEvent(placement); },
                       [this, placement] { OnRewardedFinishedAdEvent(placement); },
                       [this, placement] { OnRewardedFailedAdEvent(placement); },
                       [this, placement] { OnFinishRewardedVideoWithSuccessEvent(placement); }, this, placement);
    return;
  }
  // For a foreign placement without a ready video nothing is shown and no callback is called, so
  // its owner gets no answer from here.
  if (!isOwn) return;
  SendRewardedAdEvent(placement, "FailedShow");
  SendRewardedFamily(placement, "RewardedAdNotReady");
  // The press on the card had switched the turret buttons off. Opening the choice again switches
  // them on and keeps the level frozen, so the player can pick another turret.
  if (placement == "R_Turret") {
    ShowTurretUI();
    ShowImportantMessage(kNotReady);
  } else if (placement == "R_GoldenDroneClickedInGame") {
    // The enemies were stopped when the player agreed to the video, so they have to be released
    // here or the wave would stand still.
    ResumeAfterDroneQuestion();
    ShowImportantMessageBonusLevel(kNotReady);
  } else if (placement == "R_BonusLevel") {
    ShowImportantMessageBonusLevel(kNotReady);
  } else {
    // SkipLevelBtn raised this flag before asking for the video. Left up, it would make both retry
    // and skip return at once.
    if (placement == "R_SkipLevel") isFailFlowRunning = false;
    ShowImportantMessage(kNotReady);
  }
}

void UIManagerGorvane::OnRewardedStartAdEvent(const std::string& placement) {
  if (FindOwn(placement)) {
    SendRewardedAdEvent(placement, "Show");
    SendRewardedFamily(placement, "RewardedAdStarted");
  }
  // Outside the table test on purpose of its effect: the banner gives way to foreign videos as
  // well, and the failure, close and success callbacks bring it back before their own table tests.
  HideBannerTirnel();
}

void UIManagerGorvane::OnRewardedFailedAdEvent(const std::string& placement) {
  ShowBannerTirnel();
  if (!FindOwn(placement)) return;
  SendRewardedAdEvent(placement, "FailedShow");
  SendRewardedFamily(placement, "RewardedAdFailed");
  if (placement == "R_SkipLevel") {
    // The game-over screen shows the normal toast (the bonus one lives on the bonus panel), and
    // the player may retry or try the video again.
    isFailFlowRunning = false;
    ShowImportantMessage(kNotReady);
  } else if (placement == "R_BonusLevel") {
    ShowImportantMessageBonusLevel(kNotReady);
  } else if (placement == "R_FreeCashOffer") {
    ShowImportantMessage(kNotReady);
  } else if (placement == "R_GoldenDroneClickedInGame") {
    ResumeAfterDroneQuestion();
    ShowImportantMessageBonusLevel(kNotReady);
  } else if (placement == "R_Turret") {
    // A failed turret video leads back to the open choice, still frozen, with the cards pressable
    // again.
    ShowTurretUI();
  }
}

void UIManagerGorvane::OnRewardedFinishedAdEvent(const std::string& placement) {
  ShowBannerTirnel();
  if (!FindOwn(placement)) return;
  SendRewardedAdEvent(placement, placement == "R_Turret" ? "RewardReceived" : "Undefined");
  SendRewardedFamily(placement, "RewardedAdClosed");
  const bool rewarded = rewardedPlacementsThisShow_.erase(placement) > 0;
  if (placement == "R_GoldenDroneClickedInGame") {
    // Both the close and the reward end the drone's question, so whichever of them comes first
    // lets the level run again.
    ResumeAfterDroneQuestion();
  } else if (placement == "R_Turret") {
    // A close after the reward would open the choice again over the turret just chosen.
    if (!rewarded) ShowTurretUI();
  } else if (placement == "R_SkipLevel" && !rewarded) {
    isFailFlowRunning = false;
  }
  if (rewarded) closedAfterReward_.insert(placement);
}

void UIManagerGorvane::OnFinishRewardedVideoWithSuccessEvent(const std::string& placement) {
  ShowBannerTirnel();
  if (GameDatasGorvane* data = Record(); data && _zefkoPrefab) {
    // A negative level counts as slot 0. With ten saved slots and level 12 the array grows to 13,
    // the new slots start at 0 and slot 12 becomes 1. This happens before the table test, so
    // videos of foreign placements are counted too.
    const size_t index = static_cast<size_t>(std::max(0, _zefkoPrefab->currentLevelInd));
    // The saved array's length is authored; it grows to fit rather than being written past.
    if (data->rewardedWatchCounts.size() <= index) data->rewardedWatchCounts.resize(index + 1, 0);
    data->rewardedWatchCounts[index] += 1;
  }
  if (!FindOwn(placement)) return;
  // The close may already have come (the service picks the order).
  if (!closedAfterReward_.erase(placement)) rewardedPlacementsThisShow_.insert(placement);
  SendRewardedAdEvent(placement, "RewardReceived");
  SendRewardedFamily(placement, "RewardedAdFinished");
  if (placement == "R_SkipLevel") {
    // A skipped level counts as passed: the level number is raised and the screen fades to the
    // next one.
    MakeGameOverOperations();
  } else if (placement == "R_FreeCashOffer") {
    if (GameDatasGorvane* data = Record()) {
      data->freeCashOfferAcceptedSeconds = data->totalSeconds;
      // The amount comes from the game config, with 500 as the fallback when the prefab or its
      // config is absent. It goes straight to the wallet and leaves the level's tally alone.
      const int free = _zefkoPrefab && _zefkoPrefab->gameConfig ? _zefkoPrefab->gameConfig->freeBoltCount : 500;
      GetEngine().Service<BoltLedger>().Wallet(*data, static_cast<float>(free), BoltCause::Other);
    }
    UpdateBoltCountText();
    Sfx(25);
  } else if (placement == "R_BonusLevel") {
    StartBonusLevelRun();
  } else if (placement == "R_GoldenDroneClickedInGame") {
    ResumeAfterDroneQuestion();
    // The drone pays its own reward, so the builder's reference to the clicked drone must still
    // resolve at this point.
    if (ManagerJX* builder = _gameManager.Get()) {
      if (Barrow* drone = builder->clickedDroneBarrow.Get()) GoldenDroneReward(drone);
    }
  } else if (placement == "R_Turret") {
    TurretRewardSuccess();
  }
}

void UIManagerGorvane::FreeCashOfferClicked() {
  AnalyticsEvents::SendLevelId(GetEngine(), "RV_clicked_free_cash", LevelIdText());
  AnalyticsEvents::SendLevelId(GetEngine(), "FreeCashOfferClicked", LevelIdText());
  placementType = "R_FreeCashOffer";
  // The request is logged before readiness is known, so a request may be followed by FailedShow
  // instead of Loaded.
  AnalyticsEvents::SendAdEvent(GetEngine(), "Request", kRewardedType, placementType);
  ShowRewardedTirnel(placementType);
}

// The common way out of the drone's question, used by the No button and by the video callbacks.
// The time scale and the enemies are stopped separately, so both have to be released.
void UIManagerGorvane::ResumeAfterDroneQuestion() {
  GetEngine().SetTimeScale(1);
  if (PlayerPoints* path = PlayerPoints::Instance(GetEngine())) path->PlayAllEnemy();
  Show(areYouSureDroneUI, false);
}

// --- Interstitials -------------------------------------------------------------------------------

void UIManagerGorvane::SendInterstitialFamily(const std::string& placement, const std::string& event) {
  // InterstitialAdReady for I_LevelFailed goes out as InterstitialAdReady_LevelFailed and then as
  // plain InterstitialAdReady.
  const std::string place = InterstitialPlaceOf(placement);
  const std::string suffix = place.empty() ? "" : "_" + place;
  auto& engine = GetEngine();
  // The suffixed event: "place" on the first service only.
  engine.Service<engine::FirstAnalytics>().LogEvent(event + suffix, {{"levelId", LevelIdText()}, {"place", place}});
  engine.Service<engine::SecondAnalytics>().DesignEvent(event + suffix, {{"levelId", LevelIdText()}});
  AnalyticsEvents::Send(engine, event, {{"levelId", LevelIdText()}, {"place", place}});
}

// Carries the game on after an interstitial, whether it was closed, failed or, except for the
// boss, was not ready. A placement without a branch here would leave the player standing where the
// advert began.
void UIManagerGorvane::InterstitialContinuation(const std::string& placement) {
  if (placement == "I_LevelCompletedInGame") {
    if (ManagerJX* builder = ManagerJX::Instance(GetEngine())) builder->CallRuskoAfterINTInGame();
  } else if (placement == "I_LevelFailed") {
    RetryLevelExecute();
  } else if (placement == "I_LevelCompleted") {
    const GameDatasGorvane* data = Record();
    // Levels 2 and 12 have a lab map in front of them. Once the lab has been visited the screen
    // fades straight on; otherwise the builder decides the next step.
    if (data && (data->levelInd == 2 || data->levelInd == 12) && isLabOpen) {
      LevelCompletedSimpleDoneButton();
    } else if (ManagerJX* builder = ManagerJX::Instance(GetEngine())) {
      builder->OpenNextLevelNewSystem();
    }
  } else if (placement == "I_LevelCompletedBoss") {
    LevelCompletedFinish();
  }
}

void UIManagerGorvane::ShowInterstitialTirnel(const std::string& placement, bool isOutSide) {
  // With isOutSide false the placement argument is ignored and the value the caller has just
  // stored in placementType is used.
  if (isOutSide) placementType = placement;
  // A copy is captured because another offer may overwrite placementType while the advert is
  // running.
  const std::string current = placementType;
  auto& ads = GetEngine().Service<AdvertisementManager>();
  if (ads.IsInterstitialdAdReady()) {
    AnalyticsEvents::SendAdEvent(GetEngine(), "Loaded", kInterstitialType, current);
    SendInterstitialFamily(current, "InterstitialAdReady");
    ads.ShowInterstitial([this, current] { OnInterstitialStartAdEvent(current); },
                         [this, current] { OnInterstitialFinishedAdEvent(current); },
                         [this, current] { OnInterstitialFailedAdEvent(current); }, this, current);
    return;
  }
  AnalyticsEvents::SendAdEvent(GetEngine(), "FailedShow", kInterstitialType, current);
  SendInterstitialFamily(current, "InterstitialAdNotReady");
  if (GameDatasGorvane* data = Record()) data->playedWithoutInternetCount += 1;
  InternetCheckerController();
  // Without an advert the boss placement opens its win screen through OlderBossRoutine. A finished
  // or failed advert goes through the continuation to LevelCompletedFinish instead.
  if (current == "I_LevelCompletedBoss") {
    StartRoutine(OlderBossRoutine());
  } else {
    InterstitialContinuation(current);
  }
}

void UIManagerGorvane::OnInterstitialStartAdEvent(const std::string& placement) {
  AnalyticsEvents::SendAdEvent(GetEngine(), "Show", kInterstitialType, placement);
  SendInterstitialFamily(placement, "InterstitialAdStarted");
  HideBannerTirnel();
}

void UIManagerGorvane::OnInterstitialFailedAdEvent(const std::string& placement) {
  SendInterstitialFamily(placement, "InterstitialAdFailed");
  ShowBannerTirnel();
  if (GameDatasGorvane* data = Record()) data->playedWithoutInternetCount += 1;
  // A failed advert continues like a finished one, so the game never waits for a video that did
  // not play.
  InterstitialContinuation(placement);
}

void UIManagerGorvane::OnInterstitialFinishedAdEvent(const std::string& placement) {
  SendInterstitialFamily(placement, "InterstitialAdFinished");
  ShowBannerTirnel();
  InterstitialContinuation(placement);
}

// --- Banner --------------------------------------------------------------------------------------

void UIManagerGorvane::ShowBannerTirnel() {
  AnalyticsEvents::SendAdEvent(GetEngine(), "Show", "Banner", "B_ShowBanner");
  GetEngine().Service<AdvertisementManager>().ShowBanner();
}

void UIManagerGorvane::HideBannerTirnel() { GetEngine().Service<AdvertisementManager>().HideBanner(); }

}  // namespace game
