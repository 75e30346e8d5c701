// The hand market: the deposit from the wallet (booked as its flight starts), the unlock
// hand-over, the half-price, finish-now and golden videos with their events, equipping, the
// first-equip tutorial, and where closing leads.
#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "game/meta/HandCatalogue.h"
#include "game/meta/MarketController.h"
#include "game/meta/MarketHandItem.h"
#include "game/screens/UnlockPanelParent.h"
#include "tests/game/screens/EconomyRig.h"

namespace {

using economytest::EconomyRig;
// This indexes machineHandData, while Card(i) and the market's click methods take a card's
// position: the same hand is 6 in the data and 2 among the cards.
constexpr int kDrill = 6;  // the third card, the next hand of a new player

class MarketTest : public EconomyRig {
 protected:
  // Boots anew with the given wallet and the third card's hand at this price and part payment,
  // waits for the cards, then opens the market, which starts the deposit. `more` runs last, so a
  // test can override any value set before it. A failed ASSERT leaves only this method, not the
  // test that called it.
  void Open(float wallet, int price, float paid, const char* ads = economytest::kAdsReady,
            const std::function<void(game::GameDatasGorvane&)>& more = {}) {
    Boot(ads, [&](game::GameDatasGorvane& d) {
      d.levelInd = 3;
      d.boltCount = wallet;
      d.machineHandData[kDrill].buyPrice = price;
      d.machineHandData[kDrill].amountSpendPrice = paid;
      d.marketTutorialIsDone = true;
      if (more) more(d);
    });
    market = game::MarketController::Instance(*e);
    ASSERT_NE(market, nullptr);
    Step(0.7f);  // the cards
    ASSERT_TRUE(market->AreCardsBuilt());
    // The books are opened before the market, because opening it starts the deposit that the
    // balance checks have to cover.
    OpenBooks();
    ui->OpenMarket();
  }
  // Takes a card's position with no range check, so the cards must be built before it is called.
  game::MarketHandItem* Card(int i) { return market->loadedItems[static_cast<size_t>(i)].Get(); }
  // A missing button counts as off, and so does one whose parent is hidden; an EXPECT_FALSE on it
  // can't tell these cases apart.
  bool On(const engine::Ref<engine::ui::Button>& b) { return b && b->GetObject().ActiveInHierarchy(); }
  game::MarketController* market = nullptr;
};

TEST_F(MarketTest, TheDepositTable) {
  struct Row {
    float wallet;
    int price;
    float paid;
    // Expected values just after the flight starts, not after it lands.
    float paidAfter, walletAfter;
    bool handedOver;
    const char* button;  // "half", "finish", "none"
  };
  // The deposit is the smaller of the wallet's whole bolts and the remaining price, never below
  // zero. A wallet of 900.5 against a price of 500 pays 500 and leaves 400, so the fraction is
  // dropped. Below half paid (200 of 500) the card offers the half-price video, and from half on
  // (300 of 500) the finish-now one.
  const Row rows[] = {
      {0, 500, 0, 0, 0, false, "half"},             // no flight
      {0, 500, 300, 300, 0, false, "finish"},       // from half paid the finish-now video
      {3.7f, 10, 0, 3, 0, false, "half"},           // 3 bolts' worth, the wallet empty
      {200, 500, 0, 200, 0, false, "half"},         // the whole wallet, still locked
      {300, 500, 0, 300, 0, false, "finish"},       // the fill reaches half
      {900.5f, 500, 0, 500, 400, true, "none"},     // the remaining price, then the unlock panel
      {50, 500, 500, 500, 50, true, "none"},        // paid but locked: a flight of nothing, the hand-over
      {50, 500, 520, 520, 50, true, "none"},        // paid past its price: nothing taken, never negative
  };
  for (const Row& r : rows) {
    SCOPED_TRACE("wallet " + std::to_string(r.wallet) + " price " + std::to_string(r.price) + " paid " + std::to_string(r.paid));
    Open(r.wallet, r.price, r.paid);
    // Stops here if Open failed, since the market pointer may be null or belong to the engine of
    // the previous row.
    if (HasFatalFailure()) return;
    EXPECT_EQ(market->currentUnlockingIndex, 2);
    // Short enough to land inside the flight: the checks below need the clicks still blocked and
    // the close still refused.
    Step(0.35f);
    // Booked as the flight starts.
    EXPECT_NEAR(Paid(kDrill), r.paidAfter, 0.01);
    EXPECT_NEAR(data->boltCount, r.walletAfter, 0.01);
    // With an empty wallet there is no flight, so blocked clicks are not demanded. The rows with a
    // paid hand still have one, although it carries nothing.
    EXPECT_TRUE(market->stopClick || r.wallet <= 0) << "cards wait for the flight";
    if (r.wallet > 0) {
      market->CloseMarket();
      EXPECT_TRUE(market->IsOpen()) << "the close waits for the flight";
    }
    ExpectBooksBalance("flight started");
    Step(2.0f);
    // Either stage counts as the hand-over, the unlock panel at work or its golden offer already
    // up.
    EXPECT_EQ(ui->unlockPanelParent->IsBusy() || Shown(ui->unlockPanelParent->goldenHandOfferPanel), r.handedOver);
    const std::string button = r.button;
    // Both buttons are checked in every row, so "none" means that neither shows.
    EXPECT_EQ(On(Card(2)->adButton), button == "half");
    EXPECT_EQ(On(Card(2)->unlockNowBtn), button == "finish");
    EXPECT_EQ(market->boltCountText->GetText(), std::to_string(static_cast<int>(data->boltCount)));
    if (r.handedOver) {
      Step(1.6f);
      EXPECT_TRUE(data->machineHandData[kDrill].isUnlocked);
      EXPECT_EQ(data->unlockedIndex, 3);
      ui->unlockPanelParent->GoldenHandPanelNoThanksClicked();
      EXPECT_EQ(market->currentUnlockingIndex, 3) << "the market refreshed to the next card";
    }
    ExpectBooksBalance("after the flight");
  }
}

TEST_F(MarketTest, OnlyTheFirstLockedCardShowsItsFillAndWithEveryHandUnlockedNoneIsNext) {
  // The empty wallet keeps the deposit from moving the fill: 100 paid of 500 stays at 0.2.
  Open(0, 500, 100);
  EXPECT_FLOAT_EQ(Card(2)->handImage->FillAmount(), 0.2f);
  EXPECT_EQ(Card(2)->filledAmountText->GetText(), "20%");
  EXPECT_FLOAT_EQ(Card(3)->handImage->FillAmount(), 0.0f) << "later locked cards keep their template";
  EXPECT_TRUE(On(Card(0)->upgradeButton)) << "an equipped hand that is not golden: the golden offer";
  EXPECT_FALSE(On(Card(0)->useButtons));

  Open(400, 500, 0, economytest::kAdsReady, [](game::GameDatasGorvane& d) {
    for (auto& h : d.machineHandData) h.isUnlocked = true;
  });
  EXPECT_EQ(market->currentUnlockingIndex, -1);
  Step(1);
  // A locked hand at this price would have drawn the whole 400.
  EXPECT_FLOAT_EQ(data->boltCount, 400) << "no flight";
}

TEST_F(MarketTest, TheHalfPriceAndFinishNowVideos) {
  // 200 of 1000 is under half, so the first video is on offer. It adds half the price, 500, and
  // the resulting 700 brings up the finish-now button, whose video pays the last 300.
  Open(0, 1000, 200);
  ASSERT_TRUE(On(Card(2)->adButton));
  market->FrameAdButtonClicked(2);
  Step(0.7f);
  EXPECT_NEAR(Paid(kDrill), 700, 0.01) << "booked at the reward";
  EXPECT_TRUE(market->stopClick);
  Step(1.1f);
  EXPECT_FALSE(market->stopClick);
  EXPECT_TRUE(On(Card(2)->unlockNowBtn));
  EXPECT_FALSE(On(Card(2)->adButton));
  EXPECT_EQ(Count("RV_clicked_hand_partial_unlock_market"), 1);
  EXPECT_EQ(Count("HandPartialUnlockClickMarket"), 1);
  EXPECT_EQ(Count("RewardedAdFinished_HandPartialUnlockMarket"), 1);
  market->UnlockNowClicked(2);
  Step(1.8f);
  EXPECT_NEAR(Paid(kDrill), 1000, 0.01);
  EXPECT_TRUE(ui->unlockPanelParent->IsBusy() || Shown(ui->unlockPanelParent->goldenHandOfferPanel));
  EXPECT_EQ(Count("RV_clicked_hand_full_unlock_market"), 1);
  EXPECT_EQ(Count("RewardedAdReady_HandFullUnlockMarket"), 1);
  EXPECT_EQ(Count("RewardedAdFinished_HandFullMarket"), 1);
  // The finished event goes by a shorter name than the ready event; the zero count pins that
  // difference.
  EXPECT_EQ(Count("RewardedAdFinished_HandFullUnlockMarket"), 0);
  // Called directly rather than through the button, so it is the method itself that must refuse.
  market->UnlockNowClicked(2);  // the hand is paid: nothing more
  Step(2.5f);
  EXPECT_EQ(data->unlockedIndex, 3);
  EXPECT_EQ(Count("RV_clicked_hand_full_unlock_market"), 1);
  ExpectBooksBalance("videos");
  // Not offered on another card.
  market->FrameAdButtonClicked(5);
  EXPECT_EQ(Count("RV_clicked_hand_partial_unlock_market"), 1);
}

TEST_F(MarketTest, TheGoldenVideoOnAnEquippedHand) {
  Open(0, 500, 0);
  market->MakeItGoldenBtnClicked(0);
  Step(0.7f);
  EXPECT_EQ(market->makeGoldenItemIndex, 0);
  EXPECT_TRUE(Shown(ui->unlockPanelParent->goldenUnlockPanel));
  Step(3.1f);
  EXPECT_TRUE(data->machineHandData[0].isUpgraded);
  EXPECT_FALSE(On(Card(0)->upgradeButton)) << "refreshed: golden now";
  EXPECT_EQ(Count("RV_clicked_golden_hand_unlock_market"), 1);
  EXPECT_EQ(Count("GoldenHandClickMarket"), 1);
  EXPECT_EQ(Count("RewardedAdFinished_GoldenHandMarket"), 1);
  EXPECT_EQ(AdActions("R_GoldenHandMarket").front(), "Request");
}

TEST_F(MarketTest, EquippingAndClosing) {
  Open(0, 500, 0, economytest::kAdsReady, [](game::GameDatasGorvane& d) { d.machineHandData[2].isUnlocked = true; });
  // Pins the card order the test relies on: card 3 stands for hand 2, which is why the arm holds 2
  // after card 3 is equipped.
  ASSERT_EQ(config->marketData[3].type, game::HandEnums::Blit);
  EXPECT_TRUE(On(Card(3)->useButtons));
  market->HandUseButtonClicked(3);
  EXPECT_TRUE(Shown(market->equipPanel));
  EXPECT_EQ(Count("HandUseButtonClickedMarket"), 1);
  market->RightHandEquipClicked();
  EXPECT_EQ(data->rightHandId, 2);
  EXPECT_TRUE(data->handEquippedFirstTime);
  EXPECT_FALSE(Shown(market->equipPanel));
  // The equip methods take no hand; they act on the card chosen here, so each one needs its own
  // use click first.
  market->HandUseButtonClicked(0);
  market->LeftHandEquipClicked();
  EXPECT_EQ(data->leftHandId, 0);
  market->CloseMarket();
  EXPECT_FALSE(market->IsOpen());
  EXPECT_TRUE(Shown(ui->tapToPlay)) << "the start screen comes back";
  EXPECT_EQ(ui->fadeCount, 0);
}

TEST_F(MarketTest, TheTutorialHighlightsOnlyAnUnlockedHandOnNeitherArm) {
  struct Row {
    bool thirdUnlocked;
    bool starts;
  };
  // Hand 2 unlocked: it is on neither arm, so it is highlighted. Without it, the only unlocked
  // hands are on the arms, and a locked card cannot be equipped: no tutorial.
  for (const Row r : {Row{true, true}, Row{false, false}}) {
    SCOPED_TRACE(r.thirdUnlocked);
    Open(0, 500, 0, economytest::kAdsReady, [&](game::GameDatasGorvane& d) {
      d.marketTutorialIsDone = false;
      d.machineHandData[2].isUnlocked = r.thirdUnlocked;
      d.unlockedIndex = 3;
    });
    // The recount at the build keeps the index at the unlocked count.
    if (!r.thirdUnlocked) {
      data->unlockedIndex = 3;
      // Builds the market again with the index forced back to 3, so the missing highlight comes
      // from the hands and not from a lower index.
      market->LoadHandMarket();
    }
    EXPECT_EQ(market->tutorialOn, r.starts);
    EXPECT_EQ(Shown(market->tutorialBG), r.starts);
    if (!r.starts) continue;
    ASSERT_EQ(market->tutorialItem.Get(), Card(3));
    market->HandUseButtonClicked(3);
    EXPECT_TRUE(Shown(market->tutorialEquipBG));
    market->LeftHandEquipClicked();
    EXPECT_TRUE(market->tutorialOn) << "the left arm does not end it";
    // The hand is chosen again for the right arm, the one that ends the tutorial and records it as
    // done.
    market->HandUseButtonClicked(3);
    market->RightHandEquipClicked();
    EXPECT_FALSE(market->tutorialOn);
    EXPECT_TRUE(data->marketTutorialIsDone);
  }
}

TEST_F(MarketTest, OpenedBeforeItsCardsExistItShowsThemOnceBuilt) {
  // Boots directly because Open waits for the cards, and here the market has to open before they
  // exist.
  Boot(economytest::kAdsReady, [](game::GameDatasGorvane& d) {
    d.levelInd = 3;
    d.boltCount = 0;
  });
  market = game::MarketController::Instance(*e);
  ui->OpenMarket();
  EXPECT_TRUE(market->loadedItems.empty());
  Step(0.8f);
  ASSERT_FALSE(market->loadedItems.empty());
  EXPECT_EQ(market->currentUnlockingIndex, 2) << "refreshed when the cards came";
  EXPECT_TRUE(On(Card(2)->adButton));
}

TEST(HandCatalogue, TheNextHandAndItsIndexStayInTheCatalogue) {
  game::GameConfigGorvane config;
  game::GameDatasGorvane data;
  EXPECT_EQ(game::catalogue::NextHandEntry(config, data), nullptr) << "an empty market";
  for (int i = 0; i < 3; ++i) config.marketData.push_back({static_cast<game::HandEnums>(i), {}, {}, {}, {}, {}});
  // With three entries an index of 3 is one past the end and gives the last entry; below, -4 gives
  // the first.
  data.unlockedIndex = 3;
  EXPECT_EQ(game::catalogue::NextHandEntry(config, data), &config.marketData[2]) << "every hand past: the last entry";
  data.unlockedIndex = -4;
  EXPECT_EQ(game::catalogue::NextHandEntry(config, data), &config.marketData[0]);
  data.unlockedIndex = 2;
  // The first raise goes from 2 to 3, the catalogue's size, and the other three leave it there.
  for (int i = 0; i < 4; ++i) game::catalogue::RaiseUnlockedIndex(data, config);
  EXPECT_EQ(data.unlockedIndex, 3);
  // The index on a hand owned out of order (a chest's or the machine's): what the screens give
  // as the next hand is the first one after it still locked, and a raise moves the index there.
  data.machineHandData.resize(3);
  data.machineHandData[1].isUnlocked = true;
  data.unlockedIndex = 1;
  EXPECT_EQ(game::catalogue::NextHandEntry(config, data), &config.marketData[2]) << "never an owned hand";
  // Hand 1 is owned while 0 and 2 are locked, so the index goes from 1 back to 0: a raise can also
  // lower it.
  game::catalogue::RaiseUnlockedIndex(data, config);
  EXPECT_EQ(data.unlockedIndex, 0) << "the first hand still locked";
  game::MachineHandsData free;
  // A price of zero must give a fraction of 0 instead of dividing 10 by it, and must be reported
  // as a price error.
  free.buyPrice = 0;
  free.amountSpendPrice = 10;
  EXPECT_FLOAT_EQ(game::catalogue::PaidFraction(free), 0);
  EXPECT_FALSE(game::catalogue::PriceError(free).empty());
  // Percentages round down, so a hand that is not fully paid doesn't read 100%.
  EXPECT_EQ(game::catalogue::PercentText(0.999f), "99%");
  EXPECT_EQ(game::catalogue::PercentText(0.5f), "50%");
}

}  // namespace
