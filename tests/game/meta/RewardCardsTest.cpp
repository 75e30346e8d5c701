// The reward cards over the authored interface: generation by set, bolt amounts, each gift,
// the state machine's guards, the designer-data check and closing.
#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "game/core/GameConfigGorvane.h"
#include "game/meta/CardController.h"
#include "game/meta/HandCatalogue.h"
#include "tests/game/screens/EconomyRig.h"

namespace {

using economytest::EconomyRig;
using economytest::kAdsReady;
using game::RewardType;
using T = game::RewardType;

game::RewardList Set(T first, T a, T b) {
  game::RewardList s;
  s.firstCardReward.rewardType = first;
  s.otherCardReward = {{a, 0}, {b, 0}};
  return s;
}

class RewardCardsTest : public EconomyRig {
 protected:
  void OpenCards(const std::function<void(game::GameDatasGorvane&)>& prepare = {}, const char* ads = kAdsReady) {
    Boot(ads, [&](game::GameDatasGorvane& d) {
      d.levelInd = 7;
      d.keyCount = 0;
      for (auto& h : d.machineHandData) h.amountSpendPrice = 0;
      if (prepare) prepare(d);
    });
    cards = e->FindObjectOfType<game::CardController>(true);
    ASSERT_NE(cards, nullptr);
  }
  void Show() {
    ui->LevelCompletedNewUI();
    ASSERT_TRUE(cards->isOpen);
    Step(0.1f);
  }
  game::MachineHandsData& NextHand() {
    const game::MarketDatas* m = game::catalogue::NextHandEntry(*config, *data);
    return *game::catalogue::HandData(*data, m->type);
  }
  std::vector<T> Types() const {
    std::vector<T> out;
    for (const auto& c : cards->currentCardRewards) out.push_back(c.rewardType);
    return out;
  }
  /// A press on an authored button, through its click bindings as a player's tap goes.
  void Press(engine::Object* button) {
    ASSERT_NE(button, nullptr);
    auto* b = button->GetComponent<engine::ui::Button>();
    ASSERT_NE(b, nullptr) << button->Name();
    b->Click();
  }
  void PressCard(int i) { Press(&cards->itemAdButtons[static_cast<size_t>(i)]->GetTransform().Parent()->GetObject()); }
  void PressVideo(int i) { Press(cards->itemAdButtons[static_cast<size_t>(i)].Get()); }
  game::CardController* cards = nullptr;
};

TEST_F(RewardCardsTest, TheCardGenerationTable) {
  struct Row {
    int chosen;
    game::RewardList set;
    bool halfPaidHand, lockedTurret;
    std::vector<T> types;
  };
  const Row rows[] = {
      {0, Set(T::Bolt, T::Key, T::Bolt), false, false, {T::Bolt, T::Key, T::Bolt}},
      {2, Set(T::Key, T::Bolt, T::LootBox), false, false, {T::Bolt, T::LootBox, T::Key}},  // others in card order
      {1, Set(T::Bolt, T::Bolt, T::Bolt), true, false, {T::Hand, T::Bolt, T::Bolt}},
      {0, Set(T::Bolt, T::Bolt, T::Bolt), true, true, {T::Bolt, T::Hand, T::Turret}},  // hand first, then turret
      {0, Set(T::Bolt, T::Bolt, T::Bolt), false, true, {T::Bolt, T::Turret, T::Bolt}},
      {2, Set(T::Bolt, T::Key, T::Key), true, true, {T::Key, T::Key, T::Bolt}},  // the chosen card never changes
      {1, Set(T::Bolt, T::Hand, T::Bolt), true, true, {T::Hand, T::Bolt, T::Hand}},  // no bolt left to turn
  };
  for (const Row& r : rows) {
    SCOPED_TRACE("chosen " + std::to_string(r.chosen));
    OpenCards();
    for (auto& t : data->turretData) t.isUnlocked = !r.lockedTurret || &t == &data->turretData[0];
    cards->rewardList = {r.set};
    if (r.halfPaidHand) NextHand().amountSpendPrice = NextHand().buyPrice * 0.6f;
    Show();
    cards->ChooseFirstCard(r.chosen);
    EXPECT_EQ(Types(), r.types);
  }
}

TEST_F(RewardCardsTest, BoltAmountsFollowTheNextHandsRemainingPrice) {
  OpenCards();
  for (auto& t : data->turretData) t.isUnlocked = true;
  cards->rewardList = {Set(T::Bolt, T::Bolt, T::Bolt)};
  NextHand().buyPrice = 2000;
  NextHand().amountSpendPrice = 500.7f;  // truncated to 500
  Show();
  for (int i = 0; i < 200; ++i) {
    const float free = cards->GetBoltRewardCount(true), other = cards->GetBoltRewardCount(false);
    ASSERT_GE(free, 119.99f);
    ASSERT_LE(free, 180.01f);
    ASSERT_GE(other, 299.99f);
    ASSERT_LE(other, 375.01f);
  }
  cards->ChooseFirstCard(1);
  Step(0.7f);
  const std::string shown = cards->itemGiftCounts[1]->GetText();
  EXPECT_EQ(shown, "+ " + std::to_string(cards->currentCardRewards[1].rewardCount));

  // Every market hand counted unlocked: the last hand's remaining price is 0, cards give 50.
  OpenCards();
  for (auto& h : data->machineHandData) {
    h.isUnlocked = true;
    h.amountSpendPrice = static_cast<float>(h.buyPrice);
  }
  for (auto& t : data->turretData) t.isUnlocked = true;
  data->unlockedIndex = static_cast<int>(config->marketData.size());
  cards->rewardList = {Set(T::Bolt, T::Bolt, T::Bolt)};
  Show();
  cards->ChooseFirstCard(0);
  Step(0.7f);
  for (const auto& c : cards->currentCardRewards) EXPECT_EQ(c.rewardCount, 50);
}

TEST_F(RewardCardsTest, EachGift) {
  // Bolts: the free card's amount joins the tally.
  OpenCards();
  cards->rewardList = {Set(T::Bolt, T::Key, T::Hand)};
  Show();
  const int tally0 = data->collectedBoltCountInGame;
  cards->ChooseFirstCard(0);
  Step(1.2f);
  EXPECT_EQ(data->collectedBoltCountInGame, tally0 + cards->currentCardRewards[0].rewardCount);
  ExpectBooksBalance("bolt card");
  EXPECT_FALSE(Shown(cards->noThanks)) << "a second after the gift";
  Step(1.0f);
  EXPECT_TRUE(Shown(cards->noThanks));

  // A key by video: one more, never past three.
  data->keyCount = 3;
  cards->ChooseWithAd(1);
  Step(1.5f);
  EXPECT_EQ(data->keyCount, 3);
  EXPECT_EQ(Count("RV_card_offer"), 1);
  EXPECT_EQ(Count("CardOfferBtnClicked"), 1);

  // The hand: the next market hand, unlocked and paid, the index raised by one.
  game::MachineHandsData& hand = NextHand();
  const int index0 = data->unlockedIndex;
  cards->ChooseWithAd(2);
  Step(1.4f);
  EXPECT_TRUE(hand.isUnlocked);
  EXPECT_FLOAT_EQ(hand.amountSpendPrice, static_cast<float>(hand.buyPrice));
  EXPECT_EQ(data->unlockedIndex, index0 + 1);
  EXPECT_TRUE(Shown(cards->unlockPanelHolder));
  EXPECT_EQ(cards->unlockedHandName->GetText(), hand.name);
  ExpectBooksBalance("hand card");
  // The third gift closes the screen a second later; the win screen pays the card's bolts.
  Step(1.0f);
  EXPECT_FALSE(cards->isOpen);
  Step(0.2f);
  EXPECT_TRUE(Shown(ui->levelCompletedAnimator));
  EXPECT_FLOAT_EQ(ui->earnedBoltCount, static_cast<float>(tally0 + cards->currentCardRewards[0].rewardCount));

  // A hand gift at the end of the market keeps the index within it.
  OpenCards();
  for (auto& h : data->machineHandData) h.isUnlocked = true;
  data->unlockedIndex = static_cast<int>(config->marketData.size());
  cards->rewardList = {Set(T::Hand, T::Key, T::Key)};
  Show();
  cards->ChooseFirstCard(0);
  Step(1.2f);
  EXPECT_EQ(data->unlockedIndex, static_cast<int>(config->marketData.size()));

  // A turret: unlocked, and the other cards wait until its panel is closed.
  OpenCards();
  for (auto& t : data->turretData) t.isUnlocked = false;
  data->turretData[0].isUnlocked = true;
  cards->rewardList = {Set(T::Turret, T::Key, T::Bolt)};
  Show();
  cards->ChooseFirstCard(0);
  Step(1.2f);
  EXPECT_TRUE(data->turretData[1].isUnlocked);
  EXPECT_TRUE(Shown(cards->unlockedHolder));
  EXPECT_TRUE(cards->stopClick);
  cards->ChooseWithAd(1);
  Step(1.5f);
  EXPECT_EQ(data->keyCount, 0) << "blocked while the turret panel is open";
  engine::Transform* close = cards->unlockedHolder->GetTransform().Find("Panel/Close");
  ASSERT_NE(close, nullptr);
  Press(&close->GetObject());
  cards->ChooseWithAd(1);
  Step(1.5f);
  EXPECT_EQ(data->keyCount, 1);
}

// Pressed through the authored buttons, so their bindings are part of the guards.
TEST_F(RewardCardsTest, TheGuardsOfTheStateMachine) {
  OpenCards();
  cards->rewardList = {Set(T::Bolt, T::Bolt, T::Key)};
  Show();
  // A video pick before the reveal does nothing (and reads no card).
  PressVideo(1);
  Step(1.5f);
  EXPECT_EQ(Count("RV_card_offer"), 0);
  const int tally0 = data->collectedBoltCountInGame;
  PressCard(0);
  const std::vector<game::CardReward> drawn = cards->currentCardRewards;
  PressCard(1);  // a second free pick is ignored
  Step(0.2f);
  PressCard(2);
  // "No thanks" during the pending free gift neither shows nor acts.
  Press(cards->noThanks.Get());
  EXPECT_TRUE(cards->isOpen);
  Step(0.5f);
  EXPECT_FALSE(Shown(cards->noThanks));
  Step(0.5f);
  EXPECT_EQ(cards->cardChooseCount, 1);
  EXPECT_EQ(data->collectedBoltCountInGame, tally0 + drawn[0].rewardCount) << "one free gift";
  ASSERT_EQ(cards->currentCardRewards.size(), 3u);
  // A video pick on the taken card is ignored.
  PressVideo(0);
  Step(1.5f);
  EXPECT_EQ(Count("RV_card_offer"), 0);
  EXPECT_EQ(cards->cardChooseCount, 1);
  // Two taps on one card: it is given once.
  PressVideo(1);
  PressVideo(1);  // a second tap while the first video plays
  Step(1.5f);
  EXPECT_EQ(cards->cardChooseCount, 2);
  PressVideo(1);
  Step(1.5f);
  EXPECT_EQ(cards->cardChooseCount, 2) << "each card once";
  ExpectBooksBalance("guards");
  Step(1.0f);
  Press(cards->noThanks.Get());
  EXPECT_FALSE(cards->isOpen);
  Step(0.2f);
  EXPECT_TRUE(Shown(ui->levelCompletedAnimator));
}

TEST_F(RewardCardsTest, AnEmptyOrShortRewardListGoesStraightToTheWinScreen) {
  for (int variant = 0; variant < 2; ++variant) {
    SCOPED_TRACE(variant);
    OpenCards();
    cards->rewardList = {};
    if (variant == 1) {
      game::RewardList shortSet;
      shortSet.otherCardReward = {{T::Bolt, 0}};
      cards->rewardList = {Set(T::Bolt, T::Bolt, T::Bolt), shortSet};
    }
    ui->LevelCompletedNewUI();
    Step(0.2f);
    EXPECT_FALSE(cards->isOpen);
    EXPECT_TRUE(Shown(ui->levelCompletedAnimator));
    EXPECT_TRUE(e->Log().Contains("designer error"));
  }
}

TEST_F(RewardCardsTest, TheAuthoredSetsAreSoundAndHoldAtMostOneHandCard) {
  OpenCards();
  EXPECT_EQ(cards->RewardListError(), "");
  for (const auto& s : cards->rewardList) {
    int hands = s.firstCardReward.rewardType == T::Hand;
    for (const auto& o : s.otherCardReward) hands += o.rewardType == T::Hand;
    EXPECT_LE(hands, 1);
  }
}

}  // namespace
