// The publisher kit on the authored hub: the interface's own rewarded offers over every outcome
// of the local ad service (in both report orders), interstitial pacing and the adapters' mends,
// the consent and IP tables, the retention schedule and the exit panel.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <string>

#include "engine/Engine.h"
#include "engine/ads/LocalAdService.h"
#include "engine/analytics/AttributionService.h"
#include "engine/analytics/FirstAnalytics.h"
#include "engine/analytics/SecondAnalytics.h"
#include "engine/content/Resources.h"
#include "engine/input/Input.h"
#include "engine/notifications/LocalNotifications.h"
#include "engine/storage/Preferences.h"
#include "game/GameTypes.h"
#include "tests/game/GameTestEngine.h"
#include "game/core/GameConfigGorvane.h"
#include "game/core/RemoteConfigValues.h"
#include "game/core/GameManager.h"
#include "game/core/ZefkoPrefabGorvane.h"
#include "game/levels/Barrow.h"
#include "game/levels/GoldenDroneProp.h"
#include "game/levels/GoldenDroneRewardReceiver.h"
#include "game/levels/ManagerJX.h"
#include "game/meta/BoltLedger.h"
#include "game/screens/UIManagerGorvane.h"
#include "game/services/AdvertisementManager.h"
#include "game/services/AnalyticsConfigManager.h"
#include "game/services/CheckGDPRCountry.h"
#include "game/services/LocalNotificationScript.h"
#include "game/services/MediationManager.h"
#include "game/services/RegionIdentifier.h"
#include "game/services/TirnSDKSettings.h"

namespace {

namespace fs = std::filesystem;
// Simulated frame length; 200 frames are about 3.3 s, enough for the one-second videos used below.
constexpr float kFrame = 1.0f / 60.0f;

// Owns a data folder and one engine at a time. Tests call Boot first, drive the interface or the
// ad facade, let frames run with Step, then read the analytics records through AdActions and
// Count.
class KitTest : public ::testing::Test {
 protected:
  KitTest() {
    dir = gametest::FreshDataDir("kit");
  }
  ~KitTest() override {
    // The engine goes first, so nothing of it is alive when its data folder is deleted.
    e.reset();
    fs::remove_all(dir);
  }

  /// A fresh engine steered by `adsJson` (empty: no file), with the kit's main adapter live and,
  /// when `withHub`, the authored hub's interface switched on at level `level`.
  void Boot(const std::string& adsJson, bool withHub = true, int level = 5) {
    // The folder outlives a Boot, so a loop over outcomes would otherwise hand the previous
    // settings to a Boot with an empty adsJson.
    fs::remove(dir / "ads.json");
    // The stream is a temporary: it is flushed and closed at the end of this statement, before the
    // new engine is made.
    if (!adsJson.empty()) std::ofstream(dir / "ads.json") << adsJson;
    // Replaces the previous engine, so adapter, hub and ui from an earlier Boot, and references
    // into its records, are dead from here on. Only a Boot with the hub sets hub, ui and data
    // again.
    e = gametest::MakeGameEngine(dir);
    engine::Object* kit = e->CreateObject("TirnSDK");
    adapter = kit->AddComponent<game::MediationManager>();
    if (withHub) {
      auto& resources = e->Service<engine::Resources>();
      engine::Object* made = resources.Instantiate(resources.Load("ZefkoPrefabGorvane"));
      ASSERT_NE(made, nullptr);
      hub = made->GetComponent<game::ZefkoPrefabGorvane>();
      // A private copy of the hub's game data: tests change levels, bolts and turrets freely
      // without writing into the object the prefab came with.
      data = std::make_shared<game::GameDatasGorvane>();
      *data = *hub->gameData;
      data->levelInd = level;
      hub->gameData = data;
      hub->currentLevelInd = level;
      hub->black = nullptr;
      // Switched on only after the data and the level are in place, so whatever runs on activation
      // already sees them.
      hub->gameUI->SetActive(true);
      ui = hub->gameUI->GetComponent<game::UIManagerGorvane>();
    }
    // A few frames for the new components to start before the test acts.
    Step(0.1f);
  }
  // Runs whole frames until the sum reaches `seconds`, so the time is rounded up: Step(0.02f) runs
  // two frames. The engine gets real frame time here, whatever its time scale.
  void Step(float seconds) {
    for (float t = 0; t < seconds; t += kFrame) e->Step(kFrame);
  }
  // Keeps the record's order, so comparing the result with a list checks the sequence and the
  // number of events at once. The placement must match exactly.
  std::vector<std::string> AdActions(const std::string& placement) const {
    std::vector<std::string> out;
    for (const auto& entry : e->Service<engine::SecondAnalytics>().Record()) {
      if (entry.kind == "ad" && entry.placement == placement) out.push_back(entry.action);
    }
    return out;
  }
  // Counts by exact event name in the first analytics record; the advert actions above come from
  // the second one.
  int Count(std::string_view name) const {
    int n = 0;
    for (const auto& entry : e->Service<engine::FirstAnalytics>().Record()) n += entry.name == name;
    return n;
  }
  // Indexed by the hub's current level, not by data->levelInd, which a skip raises. A list too
  // short for that level counts as no video watched.
  int Watched() const {
    const size_t i = static_cast<size_t>(hub->currentLevelInd);
    return i < data->rewardedWatchCounts.size() ? data->rewardedWatchCounts[i] : 0;
  }
  // ActiveInHierarchy also needs the toast's parents to be on; a missing toast object counts as
  // not shown.
  bool ToastShown() const { return ui->importantMessageInfo && ui->importantMessageInfo->ActiveInHierarchy(); }

  fs::path dir;
  // Owns the objects behind adapter, hub and ui, which are plain pointers into it.
  std::unique_ptr<engine::Engine> e;
  game::MediationManager* adapter = nullptr;
  game::ZefkoPrefabGorvane* hub = nullptr;
  game::UIManagerGorvane* ui = nullptr;
  // Shared with hub->gameData, so a test's write is seen by the game and the game's write by the
  // test.
  std::shared_ptr<game::GameDatasGorvane> data;
};

// --- The interface's own offers over every outcome ------------------------------------------------

struct Outcome {
  // More than a label: the tests compare it with "closed early" and "unavailable" to pick their
  // expectations, so renaming a row changes what they check.
  const char* name;
  const char* ads;
  bool isRewarded;
  // Leaves out the "Request" that some buttons report first; tests of those buttons add it or
  // check it separately.
  std::vector<std::string> actions;  // the advert events after the click's own
};

// "Undefined" is what the close reports, as the first two rows show: swapping the order of reward
// and close swaps the last two actions. A fail-show still loads and shows before FailedShow, while
// an unavailable video reports FailedShow alone.
const Outcome kOutcomes[] = {
    {"rewarded, reward first", R"({"videoSeconds": 1})", true, {"Loaded", "Show", "RewardReceived", "Undefined"}},
    {"rewarded, close first", R"({"videoSeconds": 1, "rewardBeforeClose": false})", true,
     {"Loaded", "Show", "Undefined", "RewardReceived"}},
    {"closed early", R"({"videoSeconds": 1, "rewarded": "closed-early"})", false, {"Loaded", "Show", "Undefined"}},
    {"fail-show", R"({"rewarded": "fail-show"})", false, {"Loaded", "Show", "FailedShow"}},
    {"unavailable", R"({"rewarded": "unavailable"})", false, {"FailedShow"}},
};

TEST_F(KitTest, SkipAtGameOverOverEveryOutcome) {
  for (const Outcome& c : kOutcomes) {
    SCOPED_TRACE(c.name);
    Boot(c.ads);
    ui->GameOver(false);
    // Time for the game-over flow to settle before the skip is tapped; the 2.5 s after the tap
    // cover the one-second video and its callbacks.
    Step(1.5f);
    ui->SkipLevelBtn();
    Step(2.5f);
    EXPECT_EQ(data->levelInd, c.isRewarded ? 6 : 5) << "the level is skipped only by a reward";
    EXPECT_EQ(Watched(), c.isRewarded ? 1 : 0);
    EXPECT_EQ(AdActions("R_SkipLevel"), c.actions);
    // The toast belongs to the two outcomes in which no video played. A video closed early pays
    // nothing either, but shows no message.
    EXPECT_EQ(ToastShown(), !c.isRewarded && std::string(c.name) != "closed early");
    if (!c.isRewarded) {
      EXPECT_FALSE(ui->isFailFlowRunning) << "without a reward retry and skip stay live";
    }
    // The banner must be up after four of the outcomes; for the unavailable one either state
    // passes.
    EXPECT_TRUE(e->Service<engine::LocalAdService>().IsBannerShown() || std::string(c.name) == "unavailable");
  }
}

TEST_F(KitTest, FreeCashPaysOnlyForAWatchedVideo) {
  for (const Outcome& c : kOutcomes) {
    SCOPED_TRACE(c.name);
    Boot(c.ads);
    data->boltCount = 10;
    // A known play time: an untouched stamp stays 0, and one taken at the reward is above 77
    // because play time runs on during the video.
    data->totalSeconds = 77;
    ui->FreeCashOfferClicked();
    Step(2.5f);
    // Read from the config, so the test follows a changed gift size.
    const float paid = static_cast<float>(hub->gameConfig->freeBoltCount);
    EXPECT_FLOAT_EQ(data->boltCount, c.isRewarded ? 10 + paid : 10);
    // The 10 bolts were written straight into the wallet and are not booked, so the ledger holds
    // the gift alone.
    EXPECT_DOUBLE_EQ(e->Service<game::BoltLedger>().Booked(game::BoltAccount::Wallet), c.isRewarded ? paid : 0)
        << "the gift is in the books";
    if (c.isRewarded) {
      EXPECT_GT(data->freeCashOfferAcceptedSeconds, 77) << "stamped with the play time at the reward";
    } else {
      EXPECT_FLOAT_EQ(data->freeCashOfferAcceptedSeconds, 0);
    }
    EXPECT_EQ(Watched(), c.isRewarded ? 1 : 0);
    // This button reports its own "Request" ahead of the actions in the table.
    std::vector<std::string> expected = {"Request"};
    expected.insert(expected.end(), c.actions.begin(), c.actions.end());
    EXPECT_EQ(AdActions("R_FreeCashOffer"), expected);
    EXPECT_EQ(Count("RV_clicked_free_cash"), 1);
  }
}

TEST_F(KitTest, TheBonusLevelOfferTellsAMissingVideoOnItsOwnToast) {
  for (const Outcome& c : kOutcomes) {
    SCOPED_TRACE(c.name);
    Boot(c.ads);
    // Called directly instead of through the offer's button, so no "Request" comes before the
    // table's actions.
    ui->ShowRewardedTirnel("R_BonusLevel");
    Step(2.5f);
    EXPECT_EQ(AdActions("R_BonusLevel"), c.actions);
    EXPECT_EQ(Watched(), c.isRewarded ? 1 : 0);
    const bool isToldNoVideo = !c.isRewarded && std::string(c.name) != "closed early";
    EXPECT_EQ(ui->importantMessageInfoBonusLevel && ui->importantMessageInfoBonusLevel->ActiveInHierarchy(), isToldNoVideo)
        << "the bonus offer's own toast";
    EXPECT_FALSE(ToastShown()) << "never the normal toast";
    EXPECT_EQ(Count("RewardedAdFinished_BonusLevelClicked"), c.isRewarded ? 1 : 0);
    // Narrower than the toast: a fail-show also tells the player there is no video, but only an
    // unavailable one is counted as not ready.
    EXPECT_EQ(Count("RewardedAdNotReady_BonusLevelClicked"), std::string(c.name) == "unavailable" ? 1 : 0);
  }
}

TEST_F(KitTest, TheGoldenDroneAndTurretOffersResumeOrReopenAsTheirOutcomeSays) {
  for (const Outcome& c : kOutcomes) {
    SCOPED_TRACE(c.name);
    Boot(c.ads);
    e->SetTimeScale(0);
    ui->ShowRewardedTirnel("R_GoldenDroneClickedInGame");
    // The video plays in real time: the paused game's frames still run.
    for (int i = 0; i < 200; ++i) e->Step(kFrame);
    EXPECT_FLOAT_EQ(e->TimeScale(), 1) << "every outcome resumes the wave";
    EXPECT_EQ(AdActions("R_GoldenDroneClicked"), c.actions) << "advert events use the short placement";
    EXPECT_EQ(Watched(), c.isRewarded ? 1 : 0);

    // A new engine for the second offer, so its actions and its time scale start afresh.
    Boot(c.ads);
    ui->ShowRewardedTirnel("R_Turret");
    for (int i = 0; i < 200; ++i) e->Step(kFrame);
    EXPECT_EQ(ui->isTurretChoiceOpen, !c.isRewarded) << "the choice re-opens only when no reward came, in either order";
    e->SetTimeScale(1);
  }
}

/// A golden drone until the drones have their own behaviour: it counts the rewards it pays.
class StandInDrone : public engine::Component, public game::GoldenDroneRewardReceiver {
  ENGINE_COMPONENT(StandInDrone)
 public:
  // A counter and not a flag, so a drone paid twice shows up as 2.
  int rewards = 0;
  void GoldenDroneAfterAd() override { ++rewards; }
};

/// The level's builder as the offers see it (its own level start is not run) and the event hub.
game::ManagerJX* HoldBuilder(engine::Engine& e, game::UIManagerGorvane* ui, game::ZefkoPrefabGorvane* hub) {
  // Makes the smallest set of objects the offers need and links them by hand in both directions.
  // Call it after Boot, because it stores the ui and hub of the current engine; the engine owns
  // the returned builder.
  auto* gm = e.CreateObject("GameManager")->AddComponent<game::GameManager>();
  auto* builder = e.CreateObject("LevelBuilder")->AddComponent<game::ManagerJX>();
  // Disabled before a frame runs, which keeps its level start from running while the offers can
  // still reach its fields.
  builder->SetEnabled(false);
  builder->_gameManagerRusko = gm;
  builder->_zefkoPrefab = hub;
  builder->_gameUIManager = ui;
  ui->_gameManager = builder;
  return builder;
}

TEST_F(KitTest, TheGoldenDroneQuestionPaysTheTappedDroneOnceAndAlwaysResumes) {
  for (const Outcome& c : kOutcomes) {
    SCOPED_TRACE(c.name);
    Boot(c.ads);
    game::ManagerJX* builder = HoldBuilder(*e, ui, hub);
    engine::Object* droneObject = e->CreateObject("GoldenDrone");
    auto* drone = droneObject->AddComponent<game::Barrow>();
    auto* standIn = droneObject->AddComponent<StandInDrone>();
    // The builder remembers which drone was tapped; the reward must reach the receiver on that
    // drone's object.
    builder->clickedDroneBarrow = drone;
    e->SetTimeScale(0);  // as the drone leaves the game when it asks
    ui->ShowAreYouSurePopup();
    ASSERT_TRUE(ui->areYouSureDroneUI->ActiveInHierarchy());
    ui->AreYouSurePopupOkClicked();
    EXPECT_FALSE(ui->areYouSureDroneUI->ActiveInHierarchy());
    // Plain frames work although the time scale is 0: the ad service goes on, and the end of the
    // offer sets the scale back to 1.
    for (int i = 0; i < 200; ++i) e->Step(kFrame);
    EXPECT_EQ(standIn->rewards, c.isRewarded ? 1 : 0) << "paid by the video's reward only, once";
    EXPECT_FLOAT_EQ(e->TimeScale(), 1);
    EXPECT_FALSE(ui->areYouSureDroneUI->ActiveInHierarchy());
    EXPECT_EQ(Count("GoldenDroneClickedInGamePopup_Yes"), 1);
    EXPECT_EQ(Watched(), c.isRewarded ? 1 : 0);
  }
}

TEST_F(KitTest, TheInLevelGoldenDroneGivesItsBoltsOnceOverTheOutcomes) {
  for (const Outcome& c : kOutcomes) {
    SCOPED_TRACE(c.name);
    Boot(c.ads);
    HoldBuilder(*e, ui, hub);
    // The wallet is whatever the shipped data holds, so the 500 bolts are checked as a difference.
    const float wallet = data->boltCount;
    engine::Object* droneObject = e->CreateObject("GoldenDrone");
    // The type is set before the trigger below, which has to find a golden drone.
    droneObject->AddComponent<game::Barrow>()->barrowType = game::Barrow::GoldDrone;
    droneObject->AddComponent<game::GoldenDroneProp>();
    droneObject->GetComponent<game::Barrow>()->GoldenDroneTrigger();  // the arm's pick asks
    EXPECT_FLOAT_EQ(e->TimeScale(), 0) << "the question pauses the game";
    ASSERT_TRUE(ui->areYouSureDroneUI->ActiveInHierarchy());
    ui->AreYouSurePopupOkClicked();
    // Twice the frames of the other offers, about 6.7 s, which leaves room for the bolts to arrive
    // after the video.
    for (int i = 0; i < 400; ++i) e->Step(kFrame);
    EXPECT_FLOAT_EQ(data->boltCount, wallet + (c.isRewarded ? 500.0f : 0.0f));
    EXPECT_EQ(Count("GoldenDroneClickedInGame"), 1);
    EXPECT_FLOAT_EQ(e->TimeScale(), 1);
  }
}

TEST_F(KitTest, ALockedTurretCardUnlocksItsTurretOnlyForAWatchedVideo) {
  for (const Outcome& c : kOutcomes) {
    SCOPED_TRACE(c.name);
    Boot(c.ads);
    HoldBuilder(*e, ui, hub);
    // Only turret 0 is open, whatever the shipped data says, so card 2 is surely locked and has to
    // ask for a video.
    for (size_t i = 0; i < data->turretData.size(); ++i) data->turretData[i].isUnlocked = i == 0;
    ui->ShowTurretUI();
    ASSERT_TRUE(ui->turretHolder->ActiveInHierarchy());
    ui->TurretButtonClicked(2);
    for (int i = 0; i < 200; ++i) e->Step(kFrame);
    EXPECT_EQ(data->turretData[2].isUnlocked, c.isRewarded);
    EXPECT_EQ(data->turretIndex, c.isRewarded ? 2 : 0);
    EXPECT_EQ(Count("TurretUse2"), c.isRewarded ? 1 : 0) << "unlocked once";
    EXPECT_EQ(Count("TurretAdClicked"), 1);
    EXPECT_EQ(ui->turretHolder->ActiveInHierarchy(), !c.isRewarded) << "without a reward the choice comes back";
    EXPECT_FLOAT_EQ(e->TimeScale(), c.isRewarded ? 1 : 0) << "the choice keeps the game paused";
    EXPECT_EQ(ui->turretTutorial->ActiveInHierarchy(), c.isRewarded) << "a reward waits for the tap that starts shooting";
    std::vector<std::string> expected = c.actions;
    for (auto& a : expected) {
      // With this swap the first outcome expects Loaded, Show, RewardReceived, RewardReceived, and
      // "closed early" ends in RewardReceived although its turret stays locked. The advert action
      // is therefore no sign of a paid reward; isUnlocked is.
      if (a == "Undefined") a = "RewardReceived";  // the turret's close reports it
    }
    EXPECT_EQ(AdActions("R_Turret"), expected);
    e->SetTimeScale(1);
  }
}

TEST_F(KitTest, TheBonusOfferStartsTheRunOneSecondAfterAWatchedVideo) {
  for (const Outcome& c : kOutcomes) {
    SCOPED_TRACE(c.name);
    Boot(c.ads, true, 4);
    game::ManagerJX* builder = HoldBuilder(*e, ui, hub);
    // Negative means the run never started; rewardAt below uses the same mark for an offer that
    // never closed.
    double startedAt = -1;
    builder->_gameManagerRusko->StartGameJX.Add(nullptr, [&] { startedAt = e->GetTime().unscaledTime; });
    ui->bonusLevelHolder->SetActive(true);
    ui->BonusLevelOfferPlayButtonClicked();
    double rewardAt = -1;
    for (int i = 0; i < 300; ++i) {
      e->Step(kFrame);
      // The first frame with the offer hidden stands for the moment of the reward, since without a
      // reward the offer stays up.
      if (rewardAt < 0 && !ui->bonusLevelHolder->ActiveInHierarchy()) rewardAt = e->GetTime().unscaledTime;
    }
    EXPECT_EQ(Count("RV_clicked_bonus_level"), 1);
    EXPECT_EQ(AdActions("R_BonusLevel").front(), "Request");
    if (c.isRewarded) {
      ASSERT_GE(rewardAt, 0);
      // Both times are sampled on frame borders, so the difference may be off by a frame or two;
      // 2.5 frames are about 0.04 s.
      EXPECT_NEAR(startedAt - rewardAt, 1.0, 2.5 * kFrame) << "the run starts 1 s after the reward, without a tap";
      EXPECT_FALSE(ui->worldProgressHolder->ActiveInHierarchy());
    } else {
      EXPECT_LT(rewardAt, 0) << "the offer stays";
      EXPECT_LT(startedAt, 0);
    }
    EXPECT_EQ(Watched(), c.isRewarded ? 1 : 0);
  }
}

TEST_F(KitTest, ACallbackOfADestroyedScreenReachesNothing) {
  Boot(R"({"videoSeconds": 1})");
  ui->ShowRewardedTirnel("R_FreeCashOffer");
  // The video lasts one second, so the screen is destroyed while it is still playing. The two
  // seconds after that take in its reward and its close.
  Step(0.2f);
  const float before = data->boltCount;
  e->Destroy(&hub->GetObject());
  Step(2);
  EXPECT_FLOAT_EQ(data->boltCount, before);
}

// --- Pacing and the adapters ----------------------------------------------------------------------

TEST_F(KitTest, InterstitialPacingGraceAndCooldowns) {
  Boot(R"({"videoSeconds": 1})", false);
  auto& ads = e->Service<game::AdvertisementManager>();
  auto& remote = game::RemoteConfigValues::Of(*e);
  remote.int_grace_time = 30;
  remote.cooldown_between_INTs = 60;
  remote.cooldown_after_RVs = 20;
  // Raised after the three values are set, so listeners read the new ones.
  game::AnalyticsConfigManager::OnRemoteConfigValuesReceived(*e).Invoke();
  std::string last;
  auto request = [&] {
    last.clear();
    // The close appends where the others assign, so "started+closed" proves both callbacks ran, in
    // that order.
    ads.ShowInterstitial([&] { last = "started"; }, [&] { last += "+closed"; }, [&] { last = "failed"; });
  };
  Step(10);
  request();
  EXPECT_EQ(last, "failed") << "within the grace time";
  e->SetTimeScale(0);
  Step(30);
  e->SetTimeScale(1);
  request();
  EXPECT_EQ(last, "failed") << "the timer stands still while paused";
  // Running time is now 10 + 20.5 s, just past the 30 s of grace. Had the paused 30 s counted, the
  // request before this step would already have started.
  Step(20.5f);
  request();
  EXPECT_EQ(last, "started");
  Step(1.5f);
  EXPECT_EQ(last, "started+closed");
  Step(30);
  // Only some 30 of the 60 s cooldown have passed since the close.
  request();
  EXPECT_EQ(last, "failed") << "within the cooldown after an interstitial";
  std::string rewarded;
  ads.ShowRewardedAd([&] { rewarded = "started"; }, nullptr, [&] { rewarded = "failed"; }, nullptr);
  EXPECT_EQ(rewarded, "started") << "rewarded videos are not paced";
  Step(1.5f);
  // The video closed one second into the 1.5 s step and set 20 s, of which 0.5 s are gone. Had the
  // interstitial's cooldown simply run on, about 28 s would be left.
  EXPECT_NEAR(ads.InterstitialTimer(), 19.5, 0.3) << "a rewarded close sets its own cooldown";
  // A second live adapter does not make the countdown run twice as fast.
  e->CreateObject("Second")->AddComponent<game::AlternateMediationManager>();
  ads.SetInterstitialTimer(10);
  Step(5);
  // Two adapters each counting down would have brought the 10 s to 0 by now.
  EXPECT_NEAR(ads.InterstitialTimer(), 5, 0.1);
}

TEST_F(KitTest, AVideoAcceptedThenNotShownFailsOnceAndLeavesNothingBehind) {
  Boot(R"({"interstitial": "fail-show", "videoSeconds": 1})", false);
  auto& ads = e->Service<game::AdvertisementManager>();
  int failed = 0, closed = 0, started = 0;
  ads.ShowInterstitial([&] { ++started; }, [&] { ++closed; }, [&] { ++failed; });
  Step(0.5f);
  // Both callbacks run once: the show is accepted first and reported as failed afterwards.
  EXPECT_EQ(started, 1);
  EXPECT_EQ(failed, 1);
  // The next video's close must not run the failed show's closed callback.
  e->Service<engine::LocalAdService>().SetSettings({});
  Step(3);  // the adapter reloads
  int closedNext = 0;
  ads.ShowInterstitial(nullptr, [&] { ++closedNext; }, nullptr);
  Step(4);
  EXPECT_EQ(closedNext, 1);
  EXPECT_EQ(closed, 0);
}

TEST_F(KitTest, LoadFailuresBackOffUpTo64Seconds) {
  Boot(R"({"interstitial": "unavailable"})", false);
  std::vector<float> waits;
  for (int i = 0; i < 7; ++i) {
    // A positive value means that a load has failed and a retry is pending, which the loop relies
    // on to find its next step.
    ASSERT_GT(adapter->InterstitialRetryIn(), 0);
    // Part of the wait has already run off when it is read, hence the rounding: about 3.9 s left
    // counts as 4.
    waits.push_back(std::round(adapter->InterstitialRetryIn()));
    Step(adapter->InterstitialRetryIn() + 0.1f);
  }
  EXPECT_EQ(waits[1], 4);
  // The wait doubles with each failure: 2, 4, 8, 16, 32, 64. The seventh would be 128 and is held
  // at 64.
  EXPECT_EQ(waits[5], 64);
  EXPECT_EQ(waits[6], 64);
  EXPECT_EQ(game::MediationAdapter::RetryDelaySeconds(1), 2);
}

TEST_F(KitTest, AnAdapterWithoutItsKeyRegistersNothing) {
  {
    // The main adapter switched on, its key empty.
    auto bare = gametest::MakeGameEngine(dir);
    auto settings = bare->Service<engine::Resources>().LoadAsset<game::TirnSDKSettings>(game::TirnSDKSettings::kResourcePath);
    ASSERT_NE(settings, nullptr);
    ASSERT_TRUE(settings->Mediation);
    // Edited in place before the adapter is added, so the adapter starts with an empty key. The
    // Boot further down uses another engine, whose settings still have theirs.
    settings->mediationAndroidAppKey.clear();
    bare->CreateObject("TirnSDK")->AddComponent<game::MediationManager>();
    for (int i = 0; i < 6; ++i) bare->Step(kFrame);
    EXPECT_TRUE(bare->FindObjectsOfType<game::MediationManager>(true).empty()) << "it removed itself";
    EXPECT_FALSE(bare->Service<game::AdvertisementManager>().HasHandlers());
    EXPECT_FALSE(bare->Service<engine::LocalAdService>().IsInitialized()) << "nothing started";
    EXPECT_TRUE(bare->Log().Contains("no application key", engine::LogLevel::Warning));
  }
  Boot("", false);
  EXPECT_TRUE(adapter->IsRegistered());
  auto& ads = e->Service<game::AdvertisementManager>();
  EXPECT_TRUE(ads.IsRewardedAdReady());
  // The alternate adapter's switch is off in the shipped settings: it removes itself and never
  // takes the facade over.
  e->CreateObject("Alt")->AddComponent<game::AlternateMediationManager>();
  Step(0.1f);
  EXPECT_TRUE(e->FindObjectsOfType<game::AlternateMediationManager>(true).empty());
  EXPECT_TRUE(ads.IsRewardedAdReady());
  e->Destroy(&adapter->GetObject());
  Step(0.1f);
  EXPECT_FALSE(ads.IsRewardedAdReady()) << "a destroyed adapter unregisters";
  bool called = false;
  ads.ShowRewardedAd([&] { called = true; }, nullptr, [&] { called = true; }, nullptr);
  // With no adapter registered neither callback runs, not even the failure one, so a caller cannot
  // count on an answer.
  EXPECT_FALSE(called);
}

TEST_F(KitTest, WithBothMediationSwitchesOnTheMainAdapterServesWhateverTheStartOrder) {
  for (const bool alternateFirst : {true, false}) {
    SCOPED_TRACE(alternateFirst ? "the alternate adapter starts first" : "the main adapter starts first");
    // Built by hand instead of with Boot, because the settings must change between making the
    // engine and adding the first adapter.
    e.reset();
    std::ofstream(dir / "ads.json") << R"({"videoSeconds": 1, "revenue": 0.002})";
    e = gametest::MakeGameEngine(dir);
    auto settings = e->Service<engine::Resources>().LoadAsset<game::TirnSDKSettings>(game::TirnSDKSettings::kResourcePath);
    ASSERT_NE(settings, nullptr);
    settings->AlternateMediation = true;
    settings->alternateSdkKey = "local-alternate-placeholder";
    engine::Object* kit = e->CreateObject("TirnSDK");
    // The step belongs to the helper: when the alternate adapter goes first, it has started before
    // the main one exists.
    const auto addAlternate = [&] {
      kit->AddComponent<game::AlternateMediationManager>();
      Step(0.1f);
    };
    if (alternateFirst) addAlternate();
    kit->AddComponent<game::MediationManager>();
    Step(0.1f);
    if (!alternateFirst) addAlternate();
    e->Service<game::AdvertisementManager>().ShowRewardedAd(nullptr, nullptr, nullptr, nullptr);
    Step(2);
    const auto& first = e->Service<engine::FirstAnalytics>().Record();
    ASSERT_FALSE(first.empty());
    EXPECT_EQ(first.back().name, engine::FirstAnalytics::kAdImpressionEvent);
    // The platform named in the last impression event tells which adapter served the video.
    const auto platform = std::find_if(first.back().params.begin(), first.back().params.end(),
                                       [](const auto& p) { return p.first == "ad_platform"; });
    ASSERT_NE(platform, first.back().params.end());
    EXPECT_EQ(platform->second, "LocalMediation");
  }
}

TEST_F(KitTest, EveryStartIsANewUserWhateverTheGameSeed) {
  // Two starts of the program: the same game seed (the executable's default), nothing played.
  const auto start = [&] {
    // Uses the engine directly to fix the seed. Both engines live at once with equal options, so
    // an id drawn from the game's seeded generator would come out the same in both.
    engine::EngineOptions o;
    o.dataDir = dir.string();
    o.seed = 1;
    return std::make_unique<engine::Engine>(o);
  };
  e = start();
  auto other = start();
  const std::string here = e->Service<game::AdvertisementManager>().GenerateUserID();
  const std::string there = other->Service<game::AdvertisementManager>().GenerateUserID();
  EXPECT_EQ(here.size(), 64u);
  EXPECT_NE(here, there) << "two starts with the same game seed";
  EXPECT_NE(here, e->Service<game::AdvertisementManager>().GenerateUserID()) << "a new value every call";
}

TEST_F(KitTest, RevenueReportsGoWhereTheSettingsSay) {
  Boot(R"({"videoSeconds": 1, "revenue": 0.002})", false);
  // Shown without an offer and without callbacks: the impression is reported even when nobody
  // listens.
  e->Service<game::AdvertisementManager>().ShowRewardedAd(nullptr, nullptr, nullptr, nullptr);
  Step(2);
  const auto& first = e->Service<engine::FirstAnalytics>().Record();
  ASSERT_FALSE(first.empty());
  EXPECT_EQ(first.back().name, engine::FirstAnalytics::kAdImpressionEvent);
  EXPECT_DOUBLE_EQ(first.back().value.value_or(0), 0.002);
  // An offer's video names its placement to the attribution service.
  Boot(R"({"videoSeconds": 1, "revenue": 0.002})");
  ui->FreeCashOfferClicked();
  Step(2);
  const auto& attribution = e->Service<engine::AttributionService>().Record();
  // Matches a rewarded ad unit as well as the placement, so an entry that lost its placement is
  // still found and then fails the check below.
  const auto video = std::find_if(attribution.begin(), attribution.end(),
                                  [](const auto& entry) { return entry.adUnit.find("Rewarded") != std::string::npos ||
                                                                 entry.placement == "R_FreeCashOffer"; });
  ASSERT_NE(video, attribution.end());
  EXPECT_EQ(video->placement, "R_FreeCashOffer");
  EXPECT_DOUBLE_EQ(video->revenue, 0.002);
  // Without a revenue nothing is reported.
  Boot(R"({"videoSeconds": 1})", false);
  e->Service<game::AdvertisementManager>().ShowRewardedAd(nullptr, nullptr, nullptr, nullptr);
  Step(2);
  EXPECT_TRUE(e->Service<engine::FirstAnalytics>().Record().empty());
}

// --- Region and consent ---------------------------------------------------------------------------

TEST(KitRegion, TheIpAnswerIsTrustedOnlyAsAKnownCode) {
  // Case and surrounding white space are forgiven, as in "de" with a line break. Markup, an inner
  // space and an unknown code give an empty region, and so does DE behind 100 spaces, so trimming
  // alone does not make an answer valid.
  const std::pair<std::string, std::string> cases[] = {
      {"DE", "Germany"}, {"de\n", "Germany"}, {"  CZ ", "Czechia"}, {"GB", "United Kingdom"}, {"CH", "Switzerland"},
      {"", ""},          {"XX", ""},          {"<html>DE</html>", ""}, {"D E", ""},           {std::string(100, ' ') + "DE", ""},
  };
  for (const auto& [answer, region] : cases) EXPECT_EQ(game::RegionIdentifier::RegionOfIpAnswer(answer), region) << answer;
  EXPECT_TRUE(game::CheckGDPRCountry::IsConsentCountry(game::CheckGDPRCountry::CountryName("cz")))
      << "the system region and the IP answer share the consent table's spelling";
  EXPECT_FALSE(game::CheckGDPRCountry::IsConsentCountry("Czech Republic"));
  // Switzerland is a known region but not in the consent table: recognising a code and asking for
  // consent are separate answers.
  EXPECT_FALSE(game::CheckGDPRCountry::IsConsentCountry(game::CheckGDPRCountry::CountryName("CH")));
}

TEST(KitRegion, AnUnknownRegionCountsAsTheUnitedStates) {
  engine::Engine e;
  EXPECT_FALSE(game::CheckGDPRCountry::CheckCountryForGDPR(e));
  // The check itself leaves the fallback in the shared region state; a region put there afterwards
  // is used by the next check.
  EXPECT_EQ(e.Service<game::KitRegionState>().region, "United States");
  e.Service<game::KitRegionState>().region = "Germany";
  EXPECT_TRUE(game::CheckGDPRCountry::CheckCountryForGDPR(e));
}

// --- Notifications and the exit panel -------------------------------------------------------------

TEST_F(KitTest, RetentionNotificationsReplaceTheirEarlierSet) {
  Boot("", false);
  auto* script = e->CreateObject("Notifications")->AddComponent<game::LocalNotificationScript>();
  script->gameData = std::make_shared<game::GameDatasGorvane>();
  std::tm day0{};
  // tm_year counts from 1900 and tm_mon from zero; tm_isdst of -1 lets mktime work out daylight
  // saving for the local zone.
  day0.tm_year = 124;
  day0.tm_mon = 4;
  day0.tm_mday = 1;
  day0.tm_hour = 9;
  day0.tm_min = 41;
  day0.tm_isdst = -1;
  // Set before the first step, because Start already schedules from this time.
  script->nowOverride = std::mktime(&day0);
  Step(0.1f);  // Start schedules the ten
  auto& n = e->Service<engine::LocalNotifications>();
  ASSERT_EQ(n.Scheduled().size(), 10u);
  std::tm fire{};
  ::localtime_r(&n.Scheduled()[0].fireTime, &fire);
  // Day 1 at 9:41 gives a first notification two days and three hours later, on day 3 at 12:41.
  // The tenth falls on day 12, one day apart on average.
  EXPECT_EQ(fire.tm_mday, 3);
  EXPECT_EQ(fire.tm_hour, 12);
  EXPECT_EQ(fire.tm_min, 41);
  ::localtime_r(&n.Scheduled()[9].fireTime, &fire);
  EXPECT_EQ(fire.tm_mday, 12);
  auto& prefs = e->Service<engine::Preferences>();
  const std::string firstId = prefs.GetString("retDay1");
  prefs.SetString("retDay2", "garbage");
  script->SetRetentionNotifications();
  // Nine of the ten old entries are cancelled, one is left, and ten new ones are added: 1 + 10 =
  // 11.
  EXPECT_EQ(n.Scheduled().size(), 11u) << "the garbage id cancelled nothing; the other nine were replaced";
  EXPECT_NE(prefs.GetString("retDay1"), firstId);
  script->gameData->notification = false;
  script->SetRetentionNotifications();
  // With notifications switched off the call schedules nothing and leaves the pending ones alone.
  EXPECT_EQ(n.Scheduled().size(), 11u);
}

TEST_F(KitTest, TheBackKeyTogglesTheExitPanelAndQuitGoesThroughTheQuitPath) {
  Boot("", false);
  engine::Object* panel = e->CreateObject("ExitPanel");
  engine::Object* holder = e->CreateObject("Exit");
  // Inactive while the component is added, so exitPanel is set before the script wakes and hides
  // the panel.
  holder->SetActive(false);
  auto* exit = holder->AddComponent<game::ExitScript>();
  exit->exitPanel = panel;
  holder->SetActive(true);
  EXPECT_FALSE(panel->ActiveSelf());
  auto& input = e->Service<engine::Input>();
  for (bool expected : {true, false}) {
    input.Feed(engine::InputEvent::KeyPress(engine::Key::Escape));
    e->Step(kFrame);
    // The key is released and a frame run before the next round, so the second press counts as a
    // new one and closes the panel again.
    input.Feed(engine::InputEvent::KeyRelease(engine::Key::Escape));
    e->Step(kFrame);
    EXPECT_EQ(panel->ActiveSelf(), expected);
  }
  exit->ExitTheGame();
  EXPECT_TRUE(e->QuitRequested());
}

}  // namespace
