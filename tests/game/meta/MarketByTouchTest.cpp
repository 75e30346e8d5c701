// The hand market as a player meets it: the market button, the cards' buttons, the unlock
// panel's golden offer and the close button, each pressed with the finger on the shipped
// interface. Every way a hand is finished or turned golden inside the market must show its
// panel above the market, answer the offer's buttons, hand back to a market that refreshes and
// can be closed, and leave the books balanced.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/levels/BoltMoveController2D_New.h"
#include "engine/ui/ObjectPath.h"
#include "game/meta/MarketController.h"
#include "game/meta/MarketHandItem.h"
#include "game/screens/UnlockPanelParent.h"
#include "tests/game/PointerTap.h"
#include "tests/game/screens/EconomyRig.h"

namespace {

using economytest::EconomyRig;
using gametest::DrawnAbove;
using gametest::Tap;
constexpr int kDrill = 6;  // the third card, the next hand of a new player
constexpr const char* kUi = "ZefkoPrefabGorvane/GameUI/";

std::string At(const char* path) { return std::string(kUi) + path; }

class MarketByTouch : public EconomyRig {
 protected:
  /// The start screen of level 3 with `wallet` bolts and the next hand at `paid` of 500, the
  /// market opened by its button.
  void OpenByTouch(float wallet, float paid, const std::function<void(game::GameDatasGorvane&)>& more = {}) {
    Boot(economytest::kAdsReady, [&](game::GameDatasGorvane& d) {
      d.levelInd = 3;
      d.boltCount = wallet;
      d.machineHandData[kDrill].buyPrice = 500;
      d.machineHandData[kDrill].amountSpendPrice = paid;
      d.marketTutorialIsDone = true;
      if (more) more(d);
    });
    // The level's black fade has opened by the time a player can press anything.
    engine::ui::FindByPath(*e, "ZefkoPrefabGorvane/Black")->SetActive(false);
    market = game::MarketController::Instance(*e);
    ASSERT_NE(market, nullptr);
    Step(0.7f);  // the cards
    OpenBooks();
    allPaid0 = AllPaid();
    ASSERT_TRUE(Tap(*e, At("MarketButton/Button")));
    ASSERT_TRUE(market->IsOpen());
  }
  game::MarketHandItem* Card(int i) { return market->loadedItems[static_cast<size_t>(i)].Get(); }
  game::UnlockPanelParent* Panel() { return ui->unlockPanelParent.Get(); }
  game::MarketController* market = nullptr;
  double allPaid0 = 0;
};

TEST_F(MarketByTouch, EveryUnlockInsideTheMarketShowsAboveItAndHandsBackToAMarketThatCloses) {
  struct Route {
    const char* name;
    float wallet, paid;
    bool finishNow;  // by the card's finish-now video, else by the deposit from the wallet
    const char* answer;  // the golden offer's button pressed
  };
  const Route routes[] = {
      {"the wallet finishes the hand, the offer declined", 600, 0, false, "UnlockPanel/GoldenOffer/NoThanks"},
      {"the wallet finishes the hand, the golden video", 600, 0, false, "UnlockPanel/GoldenOffer/GoldenVideo"},
      {"the finish-now video, the offer declined", 0, 300, true, "UnlockPanel/GoldenOffer/NoThanks"},
      {"the finish-now video, the golden video", 0, 300, true, "UnlockPanel/GoldenOffer/GoldenVideo"},
  };
  for (const Route& r : routes) {
    SCOPED_TRACE(r.name);
    OpenByTouch(r.wallet, r.paid);
    if (HasFatalFailure()) return;
    if (r.finishNow) {
      ASSERT_TRUE(Tap(*e, Card(2)->unlockNowBtn->GetObject()));
    }
    StepUntil([&] { return Shown(Panel()->unlockPanel); }, 3);
    ASSERT_TRUE(Shown(Panel()->unlockPanel)) << "the new hand is celebrated";
    EXPECT_TRUE(DrawnAbove(*e, At("UnlockPanel"), At("Market"))) << "above the market";
    StepUntil([&] { return Shown(Panel()->goldenHandOfferPanel); }, 3);
    ASSERT_TRUE(Shown(Panel()->goldenHandOfferPanel)) << "the golden offer";
    EXPECT_TRUE(data->machineHandData[kDrill].isUnlocked);
    EXPECT_FALSE(Shown(Panel()->equipButton)) << "the market equips its own hands";
    EXPECT_FALSE(Tap(*e, At("Market/Panel/Close"))) << "the close lies under the offer";
    ASSERT_TRUE(Tap(*e, At(r.answer)));
    if (std::string(r.answer).ends_with("GoldenVideo")) {
      Step(0.7f);  // the video
      ASSERT_TRUE(Shown(Panel()->goldenUnlockPanel)) << "the golden showcase";
      EXPECT_TRUE(DrawnAbove(*e, At("GoldenUnlockPanel"), At("Market"))) << "is seen above the market";
      Step(3.1f);
      EXPECT_TRUE(data->machineHandData[kDrill].isUpgraded);
      EXPECT_FALSE(Shown(Panel()->goldenUnlockPanel));
    }
    EXPECT_FALSE(Shown(Panel()->unlockPanel));
    // The refresh pours what is left of the wallet into the next hand.
    StepUntil([&] { return !market->stopClick; }, 3);
    EXPECT_FALSE(market->stopClick) << "the market refreshed";
    EXPECT_EQ(market->currentUnlockingIndex, 3) << "and shows the next hand";
    ASSERT_TRUE(Tap(*e, At("Market/Panel/Close")));
    EXPECT_FALSE(market->IsOpen()) << "the market can be left";
    EXPECT_TRUE(Shown(ui->tapToPlay)) << "to the start screen";
    ExpectBooksBalance("after the market");
    // Bolts only moved from the wallet into hands; a finish-now video gave the rest of the price.
    EXPECT_NEAR(data->boltCount + AllPaid(), wallet0 + allPaid0 + (r.finishNow ? 500 - r.paid : 0), 0.01);
  }
}

TEST_F(MarketByTouch, TheGoldenVideoOnAnEquippedHandIsSeenAboveTheMarket) {
  OpenByTouch(0, 0);
  if (HasFatalFailure()) return;
  ASSERT_TRUE(Tap(*e, Card(0)->upgradeButton->GetObject()));
  Step(0.7f);
  ASSERT_TRUE(Shown(Panel()->goldenUnlockPanel));
  EXPECT_TRUE(DrawnAbove(*e, At("GoldenUnlockPanel"), At("Market")));
  EXPECT_FALSE(Tap(*e, At("Market/Panel/Close"))) << "the showcase stands over the market";
  Step(3.1f);
  EXPECT_TRUE(data->machineHandData[0].isUpgraded);
  ASSERT_TRUE(Tap(*e, At("Market/Panel/Close")));
  EXPECT_FALSE(market->IsOpen());
}

// A hand won in the chest room out of market order (the sixth card's) while the third card's
// hand is still for sale, the next-hand index raised past it as the room does.
TEST_F(MarketByTouch, AHandWonOutOfOrderShowsAsOwnedAndTheHandBeforeItIsStillSold) {
  constexpr int kWon = 4;  // the sixth card
  OpenByTouch(300, 0, [](game::GameDatasGorvane& d) {
    d.machineHandData[kWon].isUnlocked = true;
    d.machineHandData[kWon].amountSpendPrice = static_cast<float>(d.machineHandData[kWon].buyPrice);
    d.unlockedIndex = 3;
  });
  if (HasFatalFailure()) return;
  ASSERT_EQ(static_cast<int>(Card(5)->type), kWon);
  // The deposit's bolts are the wallet's bolt picture, and take no press.
  const auto flying = [&] {
    std::vector<const engine::ui::Image*> out;
    for (const auto* pool : {&ui->boltMoveController_New->pooledBolts, &ui->boltMoveController_New->pooledBolts2}) {
      for (const auto& b : *pool) {
        if (b && b->GetObject().ActiveInHierarchy()) out.push_back(b->GetObject().GetComponent<engine::ui::Image>());
      }
    }
    return out;
  };
  StepUntil([&] { return !flying().empty(); }, 1.0f);
  ASSERT_FALSE(flying().empty());
  for (const engine::ui::Image* picture : flying()) {
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->GetSprite(), ui->boltIcon->GetComponent<engine::ui::Image>()->GetSprite());
    EXPECT_FALSE(picture->RaycastTarget());
  }
  Step(2.5f);  // the deposit
  EXPECT_EQ(data->unlockedIndex, 2) << "the next hand is the first one still locked";
  EXPECT_NEAR(Paid(kDrill), 300, 0.01) << "the wallet went into the hand for sale";
  EXPECT_NEAR(data->boltCount, 0, 0.01);
  EXPECT_FALSE(Shown(&Card(3)->adButton->GetObject()) || Shown(&Card(3)->unlockNowBtn->GetObject())) << "the card after it is not next";
  EXPECT_FALSE(Shown(&Card(5)->lockImage->GetObject())) << "the won hand is not shown locked";
  EXPECT_FLOAT_EQ(Card(5)->handImage->FillAmount(), 1);
  ASSERT_TRUE(Tap(*e, Card(5)->useButtons->GetObject())) << "and can be equipped";
  ASSERT_TRUE(Tap(*e, At("Market/EquipPanel/Panel/RightArm")));
  EXPECT_EQ(data->rightHandId, kWon);
  Step(0.6f);
  ASSERT_TRUE(Tap(*e, At("Market/Panel/Close")));
  EXPECT_FALSE(market->IsOpen());
  ExpectBooksBalance("after the market");
}

}  // namespace
