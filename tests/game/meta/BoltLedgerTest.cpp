// The bolt books over a scripted run: several won levels in one run, each taking another route
// of the win screens (videos granted, refused and failing; the market between levels; routes
// that end at the world map, chest room and cards stand-ins). After every step the record holds
// exactly its opening balance plus what was booked, cause by cause. A quit while bolts fly
// saves a record whose next start keeps the books.
#include <gtest/gtest.h>

#include "engine/ads/LocalAdService.h"
#include "engine/json/RecordJson.h"
#include "engine/tween/TweenManager.h"
#include "game/meta/CardController.h"
#include "game/meta/ChestManager.h"
#include "game/meta/MarketController.h"
#include "game/screens/FillHandController.h"
#include "game/screens/MultiplyBarController.h"
#include "game/screens/UnlockPanelParent.h"
#include "tests/game/screens/EconomyRig.h"

namespace {

using economytest::EconomyRig;
using game::BoltAccount;
using game::BoltCause;

class BoltBooksTest : public EconomyRig {
 protected:
  /// The next level of the run: the interface switched off and on again (a level's reset).
  void NextLevel(int level, bool bonus = false) {
    data->levelInd = level;
    data->playingBonusLevel = bonus;
    hub->currentLevelInd = level;
    hub->gameUI->SetActive(false);
    hub->gameUI->SetActive(true);
    ui = hub->gameUI->GetComponent<game::UIManagerGorvane>();
    Step(0.1f);
    game::RemoteConfigValues::Of(*e).ShowLevelEndMultiplier = true;
  }
  void Videos(engine::LocalAdService::Mode mode) {
    auto& ads = e->Service<engine::LocalAdService>();
    auto s = ads.GetSettings();
    s.rewarded = mode;
    ads.SetSettings(s);
  }
  void HoldArrow(game::MultiplyBarController* bar, float z) {
    e->Tweens().Kill("ArrowRotate");
    bar->arrowHolder->GetTransform().SetLocalEulerAngles({0, 0, z});
    e->Step(economytest::kFrame);
  }
};

TEST_F(BoltBooksTest, AScriptedRunOfWinsKeepsTheBooks) {
  Boot(economytest::kAdsReady, [](game::GameDatasGorvane& d) {
    d.levelInd = 3;
    d.boltCount = 120.6f;
    d.machineHandData[6].buyPrice = 5000;  // more than a level pays: a video finishes it
  });
  using Mode = engine::LocalAdService::Mode;

  // Level 3: a video multiplies, the bolts fill the next hand, pay-the-rest by video unlocks it.
  NextLevel(3);
  ui->LevelCompletedNewUI();
  Step(1.2f);
  HoldArrow(ui->multiplyBarController.Get(), 10);
  ui->multiplyBarController->StopMultiplyClick();
  Step(1.5f);
  ExpectBooksBalance("level 3, multiplied");
  Step(4);
  game::FillHandController* panel = ui->fillHandControllerNormal.Get();
  ASSERT_FALSE(Shown(ui->unlockPanelParent->unlockPanel));
  if (Shown(panel->fill20AdButton)) {
    panel->FinalUiFillAdClicked();
    Step(2);
  }
  ASSERT_TRUE(Shown(panel->unlockNow));
  panel->UnlockNowClicked();
  Step(2);
  ExpectBooksBalance("level 3, hand");
  Step(2.5f);
  ui->unlockPanelParent->GoldenHandPanelNoThanksClicked();
  EXPECT_EQ(ui->fadeCount, 1);
  ExpectBooksBalance("level 3 over");

  // Level 4: the video is refused, then failing; no thanks pours the plain tally.
  NextLevel(4);
  Videos(Mode::ClosedEarly);
  ui->LevelCompletedNewUI();
  Step(1.2f);
  ui->multiplyBarController->StopMultiplyClick();
  Step(1.5f);
  Videos(Mode::FailShow);
  ui->multiplyBarController->StopMultiplyClick();
  Step(1.5f);
  ui->multiplyBarController->NoThanksClickedWinScreen();
  Step(4);
  if (Shown(ui->fillHandControllerNormal->fill20AdButton)) ui->fillHandControllerNormal->FinalUiFillAdClicked();
  Step(1.5f);
  ExpectBooksBalance("level 4, failing video");
  ui->fillHandControllerNormal->FinalUiNoThanksClicked();
  ExpectBooksBalance("level 4 over");

  // Between levels: the market pours the wallet into the next hand.
  Videos(Mode::Ready);
  NextLevel(5);
  ui->OpenMarket();
  Step(0.1f);
  Step(2.5f);
  ExpectBooksBalance("market deposit");
  game::MarketController::Instance(*e)->CloseMarket();
  Step(3);
  if (Shown(ui->unlockPanelParent->goldenHandOfferPanel)) ui->unlockPanelParent->GoldenHandPanelNoThanksClicked();
  game::MarketController::Instance(*e)->CloseMarket();

  // Level 5, a boss: next pours into the after-boss panel; its no thanks ends at the world map.
  ui->LevelCompletedAfterBossNewUI();
  Step(1.3f);
  ui->multiplyBarControllerAfterBoss->NextLevelClickedAfterBoss();
  Step(4.5f);
  ui->fillHandControllerAfterBoss->FinalUiNoThanksClicked();
  EXPECT_TRUE(Shown(ui->mapParent));
  ExpectBooksBalance("level 5 at the world map");

  // Level 7 ends at the reward cards, level 8 with three keys at the chest room.
  NextLevel(7);
  ui->LevelCompletedNewUI();
  Step(0.1f);
  EXPECT_TRUE(e->FindObjectOfType<game::CardController>(true)->isOpen);
  ExpectBooksBalance("level 7 at the cards");
  NextLevel(8);
  data->keyCount = 3;
  ui->LevelCompletedNewUI();
  Step(0.1f);
  EXPECT_TRUE(e->FindObjectOfType<game::ChestManager>(true)->isActive);
  ExpectBooksBalance("level 8 at the chest room");

  // Level 9, a bonus run: the bonus video multiplies.
  NextLevel(9, true);
  ui->LevelCompletedBonusLevelNewUI();
  Step(1.2f);
  auto* bonusBar = ui->levelCompletedBonusLevelAnimator->GetComponent<game::MultiplyBarController>();
  HoldArrow(bonusBar, 0);
  bonusBar->StopMultiplyClickBonusLevel();
  Step(6);
  ExpectBooksBalance("level 9, bonus");

  // Level 11 with every hand unlocked: the multiplied tally flies into the wallet.
  NextLevel(11);
  for (auto& h : data->machineHandData) h.isUnlocked = true;
  ui->LevelCompletedNewUI();
  Step(1.2f);
  HoldArrow(ui->multiplyBarController.Get(), 30);
  ui->multiplyBarController->StopMultiplyClick();
  Step(5);
  ExpectBooksBalance("level 11, wallet");

  // Every kind of cause was met on the way.
  for (BoltCause c : {BoltCause::Payout, BoltCause::Multiplier, BoltCause::Settlement, BoltCause::Purchase, BoltCause::VideoGrant,
                      BoltCause::Truncation}) {
    double moved = 0;
    for (BoltAccount a : {BoltAccount::Wallet, BoltAccount::Hand, BoltAccount::Tally}) moved += std::abs(Ledger().BookedFor(a, c));
    EXPECT_GT(moved, 0) << game::BoltLedger::Name(c);
  }
  // Moves between accounts sum to nothing.
  double settled = 0, bought = 0;
  for (BoltAccount a : {BoltAccount::Wallet, BoltAccount::Hand, BoltAccount::Tally}) {
    settled += Ledger().BookedFor(a, BoltCause::Settlement);
    bought += Ledger().BookedFor(a, BoltCause::Purchase);
  }
  EXPECT_NEAR(settled, 0, 0.01);
  EXPECT_NEAR(bought, 0, 0.01);
}

TEST_F(BoltBooksTest, AQuitWhileTheBoltsFlyKeepsTheBooksAtTheNextStart) {
  Boot(economytest::kAdsReady, [](game::GameDatasGorvane& d) {
    d.levelInd = 3;
    d.boltCount = 333.3f;
  });
  game::RemoteConfigValues::Of(*e).ShowLevelEndMultiplier = false;
  ui->LevelCompletedNewUI();
  Step(1.15f);  // the panel's flights are in the air
  ASSERT_TRUE(Shown(&ui->fillHandControllerNormal->GetObject()));
  ExpectBooksBalance("mid-flight");
  const double wallet = wallet0 + Ledger().Booked(BoltAccount::Wallet) - booked0W;
  const double hand = hand0[6] + Ledger().Booked(BoltAccount::Hand, 6) - booked0H[6];
  const std::string saved = engine::ToJsonText(*data);
  // The next start: the authored record, the saved text over it.
  auto next = std::make_shared<game::GameDatasGorvane>(*hub->gameData);
  next->boltCount = 0;
  ASSERT_TRUE(engine::OverlayFromJson(*next, saved));
  EXPECT_NEAR(next->boltCount, wallet, 0.01);
  EXPECT_NEAR(next->machineHandData[6].amountSpendPrice, hand, 0.01);
  EXPECT_EQ(next->collectedBoltCountInGame, 0) << "nothing left in the tally to lose";
  // The same for a market deposit.
  Boot(economytest::kAdsReady, [](game::GameDatasGorvane& d) {
    d.levelInd = 3;
    d.boltCount = 77.7f;
  });
  Step(0.7f);
  ui->OpenMarket();
  Step(0.45f);
  ExpectBooksBalance("market mid-flight");
  auto again = std::make_shared<game::GameDatasGorvane>(*hub->gameData);
  ASSERT_TRUE(engine::OverlayFromJson(*again, engine::ToJsonText(*data)));
  EXPECT_NEAR(again->boltCount + again->machineHandData[6].amountSpendPrice, 77.0 + hand0[6], 0.01)
      << "the wallet's whole bolts are in the hand, its fraction booked as dropped";
}

}  // namespace

namespace {

TEST_F(BoltBooksTest, TheChestRoomAndTheCardsPayIntoTheBooks) {
  Boot(economytest::kAdsReady, [](game::GameDatasGorvane& d) { d.levelInd = 7; });
  // Level 7: the free card and both video cards, then the win screen pours the tally.
  NextLevel(7);
  auto* cards = e->FindObjectOfType<game::CardController>(true);
  game::RewardList bolts;
  bolts.firstCardReward.rewardType = game::RewardType::Bolt;
  bolts.otherCardReward = {{game::RewardType::Hand, 0}, {game::RewardType::Bolt, 0}};
  cards->rewardList = {bolts};
  ui->LevelCompletedNewUI();
  Step(0.1f);
  cards->ChooseFirstCard(0);
  Step(2.2f);
  for (int c : {1, 2}) {
    cards->ChooseWithAd(c);
    Step(2.2f);
  }
  EXPECT_GT(Ledger().BookedFor(BoltAccount::Tally, BoltCause::CardReward), 0);
  ExpectBooksBalance("level 7, three cards");
  Step(6);
  if (Shown(ui->fillHandControllerNormal->frameNoThanks)) ui->fillHandControllerNormal->FinalUiNoThanksClicked();
  ExpectBooksBalance("level 7 over");

  // Level 8 with three keys: the room pays, the player leaves early, the win screen pours.
  NextLevel(8);
  data->keyCount = 3;
  auto* chest = e->FindObjectOfType<game::ChestManager>(true);
  chest->handRoll = [] { return 0.0f; };
  ui->LevelCompletedNewUI();
  Step(0.1f);
  for (int i = 0; i < 3; ++i) chest->OpenChest(i);
  ExpectBooksBalance("level 8, three chests");
  EXPECT_GT(Ledger().BookedFor(BoltAccount::Hand, BoltCause::ChestReward), 0) << "a hand from the third chest";
  chest->LoseItClicked();
  Step(6);
  ExpectBooksBalance("level 8 over");
}

}  // namespace
