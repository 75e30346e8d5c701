// The unlock panel: the showcase and the unlock two seconds later (once per showing), the
// golden offer and its video, the decline's routing, and the equip choice.
#include <gtest/gtest.h>

#include "game/core/MoveAndRotate.h"
#include "game/meta/MarketController.h"
#include "game/screens/UnlockPanelParent.h"
#include "tests/game/screens/EconomyRig.h"

namespace {

using economytest::EconomyRig;
// The tests read this hand's record as machineHandData[6] and its equipped id as 6, so the enum
// value and that index have to move together.
constexpr auto kDrill = game::HandEnums::Drill;

class UnlockPanelTest : public EconomyRig {
 protected:
  // The callback edits the game data during Boot, while levelCompletedBeforeMachine is set on the
  // live interface afterwards, as the finish and map routes need. Returns void because ASSERT_NE
  // cannot be used in a function with a result.
  void Start(const char* ads = economytest::kAdsReady, int level = 3, bool finished = true) {
    Boot(ads, [&](game::GameDatasGorvane& d) {
      d.levelInd = level;
      d.boltCount = 0;
      d.machineHandData[6].amountSpendPrice = 500;
    });
    if (finished) ui->levelCompletedBeforeMachine = true;
    panel = ui->unlockPanelParent.Get();
    ASSERT_NE(panel, nullptr);
  }
  game::UnlockPanelParent* panel = nullptr;
};

TEST_F(UnlockPanelTest, TheShowcaseUnlocksOnceAndOffersTheGoldenHand) {
  Start();
  ui->MakeUnlockOperations(kDrill);
  // unlockedIndex is expected at 3 below; a second accepted handover would run another unlock and
  // raise it again.
  ui->MakeUnlockOperations(kDrill);  // handed over again while it is shown
  EXPECT_TRUE(Shown(panel->unlockPanel));
  EXPECT_EQ(panel->unlockedHandName->GetText(), data->machineHandData[6].name);
  EXPECT_TRUE(data->showMarketWarning);
  EXPECT_FALSE(Shown(ui->levelCompletedAnimator));
  engine::Transform& spawn = panel->unlockedHandSpawnParent->GetTransform();
  ASSERT_GE(spawn.ChildCount(), 1);
  // The model is taken as the last child, since the spawn parent may already hold others.
  engine::Object& model = spawn.GetChild(spawn.ChildCount() - 1)->GetObject();
  EXPECT_FALSE(model.ActiveSelf()) << "the model shows after 1.1 s";
  EXPECT_EQ(model.Layer(), 24);
  EXPECT_FLOAT_EQ(model.GetTransform().LocalScale().x, 350);
  ASSERT_NE(model.GetComponent<game::MoveAndRotate>(), nullptr);
  EXPECT_FLOAT_EQ(model.GetComponent<game::MoveAndRotate>()->rotateDegreesPerSecond.value.y, 70);
  // 1.2 s is past the model's reveal but short of the unlock at two seconds; the 0.9 s step below
  // brings the total to 2.1 s and crosses it.
  Step(1.2f);
  EXPECT_TRUE(model.ActiveSelf());
  EXPECT_FALSE(data->machineHandData[6].isUnlocked);
  Step(0.9f);
  EXPECT_TRUE(data->machineHandData[6].isUnlocked);
  EXPECT_EQ(data->unlockedIndex, 3) << "raised once";
  EXPECT_TRUE(Shown(panel->goldenHandOfferPanel));
  EXPECT_TRUE(Shown(panel->equipButton)) << "the market is closed";
  // The golden video: the golden showcase, the hand golden three seconds later, the win ends.
  panel->GoldenHandUnlockButtonClicked();
  // After 0.7 s the golden showcase is up with the upgrade still pending; the next 3.1 s carry it
  // over its three-second delay.
  Step(0.7f);
  EXPECT_FALSE(Shown(panel->goldenHandOfferPanel));
  EXPECT_TRUE(Shown(panel->goldenUnlockPanel));
  EXPECT_FALSE(data->machineHandData[6].isUpgraded);
  Step(3.1f);
  EXPECT_TRUE(data->machineHandData[6].isUpgraded);
  EXPECT_FALSE(Shown(panel->goldenUnlockPanel));
  EXPECT_EQ(ui->fadeCount, 1);
  EXPECT_EQ(Count("RV_clicked_golden_hand_unlock"), 1);
  EXPECT_EQ(Count("RewardedAdFinished_GoldenHand"), 1);
  EXPECT_EQ(AdActions("R_GoldenHand").back(), "RewardReceived") << "the close's action";
  EXPECT_EQ(data->unlockedIndex, 3);
}

TEST_F(UnlockPanelTest, TheDeclineRoutesByWhereTheHandCameFrom) {
  struct Row {
    int level;
    bool finished, marketOpen;
    const char* to;  // "finish", "map", "market"
  };
  // Level 10 is a multiple of 5, so it also gets levelCompletedAfterBoss and leads to the map;
  // level 3 does not and finishes the win. The third row has no finished level and an open market.
  const Row rows[] = {{3, true, false, "finish"}, {10, true, false, "map"}, {3, false, true, "market"}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.to);
    Start(economytest::kAdsReady, r.level, r.finished);
    if (r.finished && r.level % 5 == 0) ui->levelCompletedAfterBoss = true;
    if (r.marketOpen) {
      // Opened before the hand is handed over, so the panel finds the market already open.
      ui->OpenMarket();
      Step(1.0f);
    }
    panel->UnlockNewHand(kDrill);
    Step(2.1f);
    EXPECT_EQ(Shown(panel->equipButton), !r.marketOpen) << "no equip button over the market";
    panel->GoldenHandPanelNoThanksClicked();
    const std::string to = r.to;
    EXPECT_FALSE(Shown(panel->unlockPanel));
    EXPECT_EQ(ui->fadeCount, to == "finish" ? 1 : 0);
    EXPECT_EQ(Shown(ui->mapParent), to == "map");
    if (to == "market") {
      EXPECT_TRUE(game::MarketController::Instance(*e)->IsOpen());
      EXPECT_FALSE(game::MarketController::Instance(*e)->stopClick) << "refreshed; wallet " << data->boltCount << " next " << game::MarketController::Instance(*e)->currentUnlockingIndex;
    }
  }
}

TEST_F(UnlockPanelTest, AGoldenVideoThatIsNotReadyKeepsTheOffer) {
  Start(economytest::kAdsNone);
  panel->UnlockNewHand(kDrill);
  Step(2.1f);
  panel->GoldenHandUnlockButtonClicked();
  Step(1);
  EXPECT_TRUE(Shown(panel->goldenHandOfferPanel));
  EXPECT_EQ(ui->importantMessageInfoText->GetText(), "AD IS NOT READY!");
  // Four more seconds outlast the three-second delay of the golden upgrade, so an upgrade started
  // in spite of the missing video would show here.
  Step(4);
  EXPECT_FALSE(data->machineHandData[6].isUpgraded);
}

TEST_F(UnlockPanelTest, EquippingTheNewHand) {
  Start();
  // Cleared first, so the true expected below comes from equipping.
  data->marketTutorialIsDone = false;
  panel->UnlockNewHand(kDrill);
  Step(2.1f);
  panel->OpenEquipToPanel();
  EXPECT_TRUE(Shown(panel->equipPanel));
  EXPECT_FALSE(Shown(panel->goldenHandOfferPanel));
  // Leaving without picking a side keeps both the offer and the equip button; once the left side
  // is picked, the offer returns without the button.
  panel->EquipPanelExitClicked();
  EXPECT_TRUE(Shown(panel->goldenHandOfferPanel));
  EXPECT_TRUE(Shown(panel->equipButton));
  panel->OpenEquipToPanel();
  panel->LeftEquipButtonClicked();
  EXPECT_EQ(data->leftHandId, 6);
  EXPECT_TRUE(data->handEquippedFirstTime);
  EXPECT_TRUE(data->marketTutorialIsDone);
  EXPECT_TRUE(Shown(panel->goldenHandOfferPanel));
  EXPECT_FALSE(Shown(panel->equipButton));
  panel->GoldenHandPanelNoThanksClicked();
  EXPECT_EQ(data->leftHandId, 6);
  EXPECT_EQ(ui->fadeCount, 1);
}

}  // namespace
