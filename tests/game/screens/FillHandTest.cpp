// The fill-hand panel: the level's bolts, then the wallet's, poured into the next hand and
// booked as the bolts start; the surplus to the wallet; the step over a paid hand and the
// targets that out-of-order unlocks leave; the two videos; one unlock per opening.
#include <gtest/gtest.h>

#include "engine/tween/TweenManager.h"
#include "game/screens/FillHandController.h"
#include "game/screens/UnlockPanelParent.h"
#include "tests/game/screens/EconomyRig.h"

namespace {

using economytest::EconomyRig;
constexpr int kDrill = 6;  // the authored market's third entry, the next hand of a new player

class FillHandTest : public EconomyRig {
 protected:
  /// Level `level` with the next hand at `price`, `paid` in, a wallet `wallet`, and the panel
  /// opened over a tally `tally`.
  void Open(int price, float paid, int tally, float wallet, const char* ads = economytest::kAdsReady, int level = 3,
            const std::function<void(game::GameDatasGorvane&)>& more = {}) {
    Boot(ads, [&](game::GameDatasGorvane& d) {
      d.levelInd = level;
      d.boltCount = wallet;
      d.machineHandData[kDrill].buyPrice = price;
      d.machineHandData[kDrill].amountSpendPrice = paid;
      if (more) more(d);
    });
    ui->levelCompletedBeforeMachine = true;  // the win has the level
    Ledger().SetTally(*data, tally, game::BoltCause::Other);
    panel = level % 5 == 0 ? ui->fillHandControllerAfterBoss.Get() : ui->fillHandControllerNormal.Get();
    (level % 5 == 0 ? ui->levelCompletedAnimatorAfterBoss : ui->levelCompletedAnimator)->SetActive(true);
    ui->boltKeeper->SetActive(true);  // as the win screen shows it
    panel->Open();
  }
  bool UnlockShown() { return Shown(ui->unlockPanelParent->unlockPanel); }
  game::FillHandController* panel = nullptr;
};

TEST_F(FillHandTest, TheTransferTable) {
  struct Row {
    int price;
    float paid;
    int tally;
    float wallet;
    float handAfter, walletAfter;
    bool unlocks;
    const char* button;  // after 3.5 s: "half", "rest" or "none"
  };
  const Row rows[] = {
      {1000, 0, 300, 500, 800, 0, false, "rest"},        // the wallet tops up what it can
      {1000, 0, 300, 5000, 1000, 4300, true, "none"},    // the wallet pays the rest
      {200, 0, 500, 10, 200, 310, true, "none"},         // the surplus goes to the wallet
      {1000, 0, 0, 0, 0, 0, false, "half"},              // nothing to pour
      {1000, 0, 300, 3.7f, 303, 0, false, "half"},       // the wallet's fraction goes
      {1000, 697.5f, 300, 0, 1000, 0, true, "none"},     // within 3 of the price: made whole
      {1000, 1200, 0, 40, 1200, 0, false, "half"},       // paid past its price: stepped over, the wallet to the next
  };
  for (const Row& r : rows) {
    SCOPED_TRACE("price " + std::to_string(r.price) + " paid " + std::to_string(r.paid) + " tally " + std::to_string(r.tally) +
                 " wallet " + std::to_string(r.wallet));
    Open(r.price, r.paid, r.tally, r.wallet);
    if (HasFatalFailure()) return;
    Step(1.05f);
    // Booked as the bolts start: a quit now keeps them.
    EXPECT_EQ(data->collectedBoltCountInGame, 0);
    EXPECT_NEAR(Paid(kDrill), r.handAfter, 0.01);
    EXPECT_NEAR(data->boltCount, r.walletAfter, 0.01);
    ExpectBooksBalance("at the start of the flights");
    Step(2.6f);
    const std::string button = r.button;
    EXPECT_EQ(Shown(panel->fill20AdButton), button == "half");
    EXPECT_EQ(Shown(panel->unlockNow), button == "rest");
    EXPECT_EQ(UnlockShown(), r.unlocks);
    if (r.unlocks && r.paid <= r.price) {
      EXPECT_EQ(panel->frameFillText->GetText(), "100%");
    }
    if (!r.unlocks) {
      EXPECT_TRUE(Shown(panel->frameNoThanks));
    }
    EXPECT_NEAR(data->boltCount, r.walletAfter, 0.01) << "the flights changed nothing more";
    ExpectBooksBalance("after the flights");
  }
}

TEST_F(FillHandTest, TheStepOverAPaidHandAndTheTargetsOutOfOrderUnlocksLeave) {
  // The next hand is paid in full but locked: it is unlocked, and the bolts go to the next one.
  Open(500, 500, 200, 0);
  Step(1.05f);
  EXPECT_TRUE(data->machineHandData[kDrill].isUnlocked);
  EXPECT_EQ(data->unlockedIndex, 3);
  EXPECT_EQ(panel->Target(), config->marketData[3].type);
  EXPECT_NEAR(Paid(static_cast<int>(config->marketData[3].type)), 200, 0.01);
  ExpectBooksBalance("step over");

  // The machine unlocked the next hand a bolt short of its price: the level's bolts are not
  // lost in it, they go to the first hand after it still locked, where the videos are offered.
  Open(500, 499.5f, 200, 0, economytest::kAdsReady, 3, [](game::GameDatasGorvane& d) { d.machineHandData[kDrill].isUnlocked = true; });
  Step(4);
  EXPECT_EQ(panel->Target(), config->marketData[3].type) << "never the owned hand";
  EXPECT_NEAR(Paid(static_cast<int>(config->marketData[3].type)), 200, 0.01);
  EXPECT_NEAR(Paid(kDrill), 499.5f, 0.01);
  EXPECT_NEAR(data->boltCount, 0, 0.01);
  EXPECT_TRUE(Shown(panel->fill20AdButton));
  EXPECT_FALSE(UnlockShown());
  EXPECT_EQ(data->unlockedIndex, 3) << "the market's recount, not a second raise";
  ExpectBooksBalance("unlocked out of order");

  // An index past the last entry reads the last entry.
  Open(500, 0, 100, 0, economytest::kAdsReady, 3, [](game::GameDatasGorvane& d) { d.unlockedIndex = 12; });
  Step(1.05f);
  EXPECT_EQ(panel->Target(), config->marketData.back().type);
  ExpectBooksBalance("past the end");

  // A landing re-reads nothing into the books: the hand was booked when the bolts left.
  Open(1000, 0, 300, 0);
  Step(1.05f);
  const float booked = Paid(kDrill);
  data->unlockedIndex = 5;  // another screen moved the index while the bolts fly
  Step(2);
  EXPECT_FLOAT_EQ(Paid(kDrill), booked);
  ExpectBooksBalance("index moved mid-flight");
}

TEST_F(FillHandTest, DesignerErrorsAreLoggedAndTheBoltsGoToTheWallet) {
  Open(0, 0, 150, 5);
  Step(1.1f);
  EXPECT_TRUE(e->Log().Contains("designer error"));
  EXPECT_FLOAT_EQ(data->boltCount, 155);
  ExpectBooksBalance("price 0");

  Boot(economytest::kAdsReady, [](game::GameDatasGorvane& d) { d.levelInd = 3; });
  config->marketData.clear();
  Ledger().SetTally(*data, 80, game::BoltCause::Other);
  ui->levelCompletedAnimator->SetActive(true);
  ui->fillHandControllerNormal->Open();
  Step(1.1f);
  EXPECT_TRUE(e->Log().Contains("market list is empty"));
  EXPECT_EQ(data->collectedBoltCountInGame, 0);
  ExpectBooksBalance("no market");
}

TEST_F(FillHandTest, TheHalfPriceAndPayTheRestVideosUnlockOnce) {
  Open(1000, 200, 0, 0);
  Step(3.6f);
  ASSERT_TRUE(Shown(panel->fill20AdButton));
  panel->FinalUiFillAdClicked();
  Step(0.7f);  // the video
  EXPECT_NEAR(Paid(kDrill), 700, 0.01) << "booked at the reward";
  Step(1.1f);  // the tween
  EXPECT_EQ(panel->frameFillText->GetText(), "70%");
  EXPECT_TRUE(Shown(panel->unlockNow));
  EXPECT_FALSE(Shown(panel->fill20AdButton));
  EXPECT_EQ(Count("RV_clicked_hand_partial_unlock_level_end"), 1);
  EXPECT_EQ(Count("RewardedAdFinished_HandPartialUnlockLevelEnd"), 1);
  EXPECT_EQ(AdActions("R_HandPartialUnlockLevelEnd").front(), "Request");
  panel->UnlockNowClicked();
  Step(1.7f);
  EXPECT_NEAR(Paid(kDrill), 1000, 0.01);
  EXPECT_TRUE(UnlockShown()) << "handed to the unlock panel at the first step at the price";
  // A second success, or a click, on the paid hand does nothing.
  panel->UnlockNowSuccessOperations();
  panel->UnlockNowClicked();
  Step(3);
  EXPECT_TRUE(data->machineHandData[kDrill].isUnlocked);
  EXPECT_EQ(data->unlockedIndex, 3) << "one unlock";
  EXPECT_EQ(Count("RewardedAdFinished_HandFullUnlockLevelEnd"), 1);
  ExpectBooksBalance("videos");

  // A video that is not ready leaves the panel as it was.
  Open(1000, 200, 0, 0, economytest::kAdsNone);
  Step(3.6f);
  panel->FinalUiFillAdClicked();
  Step(1);
  EXPECT_NEAR(Paid(kDrill), 200, 0.01);
  EXPECT_EQ(ui->importantMessageInfoText->GetText(), "AD IS NOT READY!");
  EXPECT_TRUE(Shown(panel->fill20AdButton));
}

TEST_F(FillHandTest, NoThanksEndsTheLevelOnceOrShowsTheWorldMapAfterABoss) {
  Open(1000, 0, 100, 0);
  Step(3.6f);
  panel->FinalUiNoThanksClicked();
  panel->FinalUiNoThanksClicked();
  EXPECT_EQ(ui->fadeCount, 1);
  EXPECT_EQ(data->levelInd, 4);

  Open(1000, 0, 100, 0, economytest::kAdsReady, 10);
  ui->levelCompletedAfterBoss = true;
  Step(3.6f);
  panel->FinalUiNoThanksClicked();
  EXPECT_TRUE(Shown(ui->mapParent));
  EXPECT_EQ(ui->fadeCount, 0);
}

}  // namespace
