// The chest room: its rules (bolt range, bolt amounts, the hand roll) and the room played as a
// player does: keys, taps, earn-key videos, leaving, over the authored interface.
#include <gtest/gtest.h>

#include <climits>
#include <deque>

#include "engine/Random.h"
#include "engine/ui/Button.h"
#include "game/core/GameConfigGorvane.h"
#include "game/meta/ChestManager.h"
#include "game/meta/ChestRules.h"
#include "game/meta/HandCatalogue.h"
#include "engine/ui/ObjectPath.h"
#include "tests/game/PointerTap.h"
#include "tests/game/screens/EconomyRig.h"

namespace {

using economytest::EconomyRig;
using economytest::kAdsReady;

TEST(ChestRules, TheBoltRangeReadsTwoFiniteNumbersOrFallsBack) {
  struct Row {
    const char* text;
    float a, b;
  };
  const Row rows[] = {{".08,.12", 0.08f, 0.12f}, {"0.1", 0.08f, 0.12f},       {"a,b", 0.08f, 0.12f},
                      {"1,2,3", 0.08f, 0.12f},   {"nan,1", 0.08f, 0.12f},     {"inf,1", 0.08f, 0.12f},
                      {" .05 , .07", 0.05f, 0.07f}, {"", 0.08f, 0.12f},       {".05,", 0.08f, 0.12f},
                      {"0,05,0,07", 0.08f, 0.12f}, {"0.2,0.3", 0.2f, 0.3f}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.text);
    const auto [a, b] = game::chest::BoltRange(r.text);
    EXPECT_FLOAT_EQ(a, r.a);
    EXPECT_FLOAT_EQ(b, r.b);
  }
}

TEST(ChestRules, TheBoltRewardFollowsTheCheapestLockedHand) {
  std::vector<game::MachineHandsData> hands(3);
  hands[0].buyPrice = 400;
  hands[0].isUnlocked = true;
  hands[1].buyPrice = 3000;
  hands[2].buyPrice = 1000;  // the cheapest locked one
  engine::Random rng(7);
  struct Row {
    const char* range;
    int lo, hi;
  };
  const Row rows[] = {{".08,.12", 80, 120}, {"0.1", 80, 120}, {"a,b", 80, 120}, {" .05 , .07", 50, 70}, {"nan,1", 80, 120}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.range);
    int lo = INT_MAX, hi = INT_MIN;
    for (int i = 0; i < 400; ++i) {
      const int v = game::chest::BoltReward(hands, r.range, rng);
      lo = std::min(lo, v);
      hi = std::max(hi, v);
    }
    EXPECT_GE(lo, r.lo);
    EXPECT_LE(hi, r.hi);
    EXPECT_GT(hi, lo) << "a random amount within the range";
  }
  // A huge remote factor saturates instead of overflowing the conversion.
  EXPECT_EQ(game::chest::BoltReward(hands, "1e30,1e30", rng), INT_MAX);
  // Every hand unlocked: 100 to 250 whatever the range says.
  for (auto& h : hands) h.isUnlocked = true;
  for (int i = 0; i < 200; ++i) {
    const int v = game::chest::BoltReward(hands, "5,6", rng);
    ASSERT_GE(v, 100);
    ASSERT_LE(v, 250);
  }
}

TEST(ChestRules, TheHandRollTable) {
  struct Row {
    float roll;
    int n, min, max;
    bool given, hand;
  };
  const Row rows[] = {
      {0.1f, 3, 3, 6, false, true},   // inside the window, lucky roll
      {0.49f, 6, 3, 6, false, true},  // at the top of the window
      {0.5f, 4, 3, 6, false, false},  // the roll must be below one half
      {0.1f, 2, 3, 6, false, false},  // before the window
      {0.1f, 7, 3, 6, false, false},  // after it
      {0.9f, 6, 3, 6, false, true},   // forced at the window's end
      {0.9f, 5, 3, 5, false, true},
      {0.1f, 4, 3, 6, true, false},   // never twice a visit
      {0.9f, 6, 3, 6, true, false},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE("roll " + std::to_string(r.roll) + " n " + std::to_string(r.n));
    EXPECT_EQ(game::chest::GivesHand(r.roll, r.n, r.min, r.max, r.given), r.hand);
  }
}

TEST(ChestRules, TheHandGivenIsTheLockedOneWithTheLeastRemainingPrice) {
  std::vector<game::MachineHandsData> hands(4);
  for (int i = 0; i < 4; ++i) hands[i].type = static_cast<game::HandEnums>(i);
  hands[0] = {.type = game::HandEnums::Regular, .buyPrice = 100, .isUnlocked = true};
  hands[1].buyPrice = 2000;
  hands[1].amountSpendPrice = 1700;  // 300 left
  hands[2].buyPrice = 300;           // 300 left too, a later hand
  hands[3].buyPrice = 500;
  EXPECT_EQ(game::chest::LeastRemainingLockedHand(hands), &hands[1]);
  hands[1].isUnlocked = true;
  EXPECT_EQ(game::chest::LeastRemainingLockedHand(hands), &hands[2]);
  for (auto& h : hands) h.isUnlocked = true;
  EXPECT_EQ(game::chest::LeastRemainingLockedHand(hands), nullptr);
}

class ChestRoomTest : public EconomyRig {
 protected:
  /// Boots at level `level` with `keys` keys and opens the room through the normal win.
  void OpenRoom(int keys, int level = 3) {
    Boot(kAdsReady, [&](game::GameDatasGorvane& d) {
      d.levelInd = level;
      d.keyCount = keys;
    });
    chest = e->FindObjectOfType<game::ChestManager>(true);
    ASSERT_NE(chest, nullptr);
    chest->handRoll = [this] {
      if (rolls.empty()) return 0.9f;
      const float r = rolls.front();
      rolls.pop_front();
      return r;
    };
    ui->LevelCompletedNewUI();
    ASSERT_TRUE(chest->isActive);
    Step(0.1f);
    ASSERT_TRUE(chest->IsSetUp());
  }
  int Opened() const {
    int n = 0;
    for (const auto& c : data->chestData) n += c.isUnlocked;
    return n;
  }
  int HandsUnlocked() const {
    int n = 0;
    for (const auto& h : data->machineHandData) n += h.isUnlocked;
    return n;
  }
  /// A press on an authored button, through its click bindings as a player's tap goes.
  void Press(engine::Object* button) {
    ASSERT_NE(button, nullptr);
    auto* b = button->GetComponent<engine::ui::Button>();
    ASSERT_NE(b, nullptr) << button->Name();
    b->Click();
  }
  void PressChest(int i) { Press(&chest->ChestsAnimator[static_cast<size_t>(i)]->GetTransform().Parent()->GetObject()); }
  void Video() {
    Press(chest->GetKeyBtn.Get());
    Step(1.0f);
  }
  game::ChestManager* chest = nullptr;
  std::deque<float> rolls;
};

// Played through the authored buttons, so their bindings are part of the scenario.
TEST_F(ChestRoomTest, ThreeKeysThreeOpensThreeVideosNineOpensThenLeaving) {
  OpenRoom(3);
  EXPECT_TRUE(Shown(chest->holder));
  EXPECT_FALSE(Shown(ui->boltKeeper));
  EXPECT_EQ(data->chestData.size(), 9u);
  EXPECT_EQ(data->unlockedCount, 0);
  EXPECT_TRUE(Shown(chest->KeysBG));
  EXPECT_FALSE(Shown(chest->GetKeyBtn));
  const int hands0 = HandsUnlocked();
  const int tally0 = data->collectedBoltCountInGame;

  for (int i = 0; i < 3; ++i) PressChest(i);
  EXPECT_EQ(data->keyCount, 0);
  EXPECT_EQ(Opened(), 3);
  EXPECT_TRUE(Shown(chest->GetKeyBtn)) << "the keys ran out with three chests open";
  EXPECT_FALSE(Shown(chest->KeysBG));
  EXPECT_EQ(chest->keys[0]->GetSprite(), chest->KeysSprite_Empty);

  PressChest(3);  // no key: the chest only shakes
  EXPECT_EQ(Opened(), 3);
  PressChest(0);  // an open chest ignores the tap
  EXPECT_EQ(data->unlockedCount, 3);

  int opened = 3;
  for (int video = 0; video < 3; ++video) {
    SCOPED_TRACE("video " + std::to_string(video + 1));
    ASSERT_TRUE(Shown(chest->GetKeyBtn));
    Video();
    EXPECT_EQ(data->keyCount, 2);
    EXPECT_FALSE(Shown(chest->GetKeyBtn));
    EXPECT_EQ(chest->keys[1]->GetSprite(), chest->KeysSprite_Fill);
    EXPECT_EQ(chest->keys[2]->GetSprite(), chest->KeysSprite_Empty);
    PressChest(opened++);
    PressChest(opened++);
    EXPECT_EQ(data->keyCount, 0);
  }
  EXPECT_EQ(Opened(), 9);
  EXPECT_EQ(Count("RV_clicked_earn_chest_key"), 3);
  EXPECT_EQ(Count("EarnChestKeyClick"), 3);
  EXPECT_FALSE(Shown(chest->GetKeyBtn)) << "no more offers after the ninth";
  EXPECT_FALSE(Shown(chest->KeysBG));
  EXPECT_FALSE(Shown(chest->nextBtn)) << "the way on shows two seconds later";
  Step(2.2f);
  EXPECT_TRUE(Shown(chest->nextBtn));
  EXPECT_EQ(HandsUnlocked(), hands0 + 1) << "one hand, forced at the window's end";
  EXPECT_GT(data->collectedBoltCountInGame, tally0) << "eight bolt chests";
  EXPECT_EQ(data->rewardedWatchCounts[3], 3);
  ExpectBooksBalance("nine chests");

  const int tally = data->collectedBoltCountInGame;
  Press(chest->nextBtn.Get());
  EXPECT_EQ(data->keyCount, 0);
  EXPECT_FALSE(Shown(chest->holder));
  EXPECT_TRUE(Shown(ui->boltKeeper));
  EXPECT_EQ(Count("ChestNoThanksClick"), 1);
  Step(1.2f);
  EXPECT_TRUE(Shown(ui->levelCompletedAnimator));
  EXPECT_FLOAT_EQ(ui->earnedBoltCount, static_cast<float>(tally)) << "the win screen pays the room's bolts";
  ExpectBooksBalance("at the win screen");
}

TEST_F(ChestRoomTest, AScriptedRollGivesTheHandAtTheOpeningItNames) {
  struct Row {
    std::vector<float> rolls;
    int handAt;  // the opening that gives the hand
  };
  const Row rows[] = {{{0.1f, 0.1f, 0.1f}, 3},  // the window starts at the third opening
                      {{0.9f, 0.9f, 0.9f, 0.7f, 0.2f}, 5},
                      {{0.9f, 0.9f, 0.9f, 0.9f, 0.9f, 0.9f}, 6}};  // forced at the end
  for (const Row& r : rows) {
    SCOPED_TRACE(r.handAt);
    OpenRoom(3);
    data->keyCount = 3;
    rolls.assign(r.rolls.begin(), r.rolls.end());
    const int index0 = data->unlockedIndex;
    std::vector<game::MachineHandsData> before = data->machineHandData;
    game::MachineHandsData* expected = game::chest::LeastRemainingLockedHand(before);
    ASSERT_NE(expected, nullptr);
    const auto type = static_cast<size_t>(expected->type);
    for (int n = 1; n <= 7; ++n) {
      if (data->keyCount == 0) data->keyCount = 1;
      const int tally = data->collectedBoltCountInGame;
      chest->OpenChest(n - 1);
      EXPECT_EQ(data->machineHandData[type].isUnlocked, n >= r.handAt) << "opening " << n;
      EXPECT_EQ(data->collectedBoltCountInGame == tally, n == r.handAt) << "a chest gives bolts or the hand";
    }
    EXPECT_FLOAT_EQ(data->machineHandData[type].amountSpendPrice, static_cast<float>(data->machineHandData[type].buyPrice));
    EXPECT_EQ(data->unlockedIndex, index0 + 1);
    EXPECT_TRUE(data->showMarketWarning);
    Step(1.3f);
    engine::Object* prize = chest->itemSpawnPoints[static_cast<size_t>(r.handAt - 1)].Get();
    EXPECT_TRUE(Shown(prize)) << "the hand shows in its chest";
    ExpectBooksBalance("hand roll");
  }
}

TEST_F(ChestRoomTest, EveryHandUnlockedEveryChestGivesBoltsAndNoPrizeShows) {
  Boot(kAdsReady, [](game::GameDatasGorvane& d) {
    d.levelInd = 3;
    d.keyCount = 3;
    for (auto& h : d.machineHandData) h.isUnlocked = true;
  });
  chest = e->FindObjectOfType<game::ChestManager>(true);
  chest->handRoll = [] { return 0.0f; };
  ui->LevelCompletedNewUI();
  Step(0.1f);
  EXPECT_FALSE(Shown(chest->bgBestPrize));
  int tally = data->collectedBoltCountInGame;
  for (int i = 0; i < 3; ++i) {
    chest->OpenChest(i);
    const int got = data->collectedBoltCountInGame - tally;
    EXPECT_GE(got, 100);
    EXPECT_LE(got, 250);
    tally = data->collectedBoltCountInGame;
  }
  Step(2.5f);
  EXPECT_TRUE(Shown(&chest->texts[0]->GetObject()));
  ExpectBooksBalance("every hand unlocked");
}

TEST_F(ChestRoomTest, LeavingWithARewardStillOnItsWayKeepsIt) {
  // A bolt chest and a hand chest are tapped and the player leaves before either shows.
  OpenRoom(3);
  chest->handUnlockMinValue = 2;
  chest->handUnlockMaxValue = 2;
  const int tally0 = data->collectedBoltCountInGame;
  std::vector<game::MachineHandsData> before = data->machineHandData;
  const auto type = static_cast<size_t>(game::chest::LeastRemainingLockedHand(before)->type);
  chest->OpenChest(0);
  chest->OpenChest(1);
  const int tally = data->collectedBoltCountInGame;
  EXPECT_GT(tally, tally0) << "booked at the tap";
  EXPECT_TRUE(data->machineHandData[type].isUnlocked) << "given at the tap";
  chest->LoseItClicked();
  Step(0.1f);
  EXPECT_FLOAT_EQ(ui->earnedBoltCount, static_cast<float>(tally)) << "the win screen took the chest's bolts";
  Step(3);
  EXPECT_FALSE(Shown(&chest->texts[0]->GetObject()));
  ExpectBooksBalance("left early");
}

TEST_F(ChestRoomTest, TapsOutsideTheVisitsChestsOrBeforeTheSetUpAreIgnored) {
  Boot(kAdsReady, [](game::GameDatasGorvane& d) {
    d.levelInd = 3;
    d.keyCount = 3;
    d.chestData.assign(2, {});  // a saved list of another length
  });
  chest = e->FindObjectOfType<game::ChestManager>(true);
  ui->LevelCompletedNewUI();
  chest->OpenChest(5);  // the set-up runs on the next frame
  EXPECT_EQ(data->keyCount, 3);
  Step(0.1f);
  for (int i : {-1, 9, 1000}) chest->OpenChest(i);
  EXPECT_EQ(data->keyCount, 3);
  data->chestData.resize(4);  // the record changed under the room
  chest->OpenChest(6);
  EXPECT_EQ(data->keyCount, 3);
  chest->OpenChest(3);
  EXPECT_EQ(data->keyCount, 2);
  EXPECT_TRUE(e->Log().Contains("tap on chest 6 ignored"));
}

TEST_F(ChestRoomTest, LeavingARoomAWinHandlerOpenedGoesOnAlongItsRoad) {
  OpenRoom(3);
  chest->LoseItClicked();
  Step(1.2f);
  ASSERT_TRUE(Shown(ui->levelCompletedAnimator));
  // The win screen's own handler opens the room again (three keys banked on the way): leaving
  // goes on along its road, not back to the win screen that is already done.
  ui->levelCompletedAnimator->SetActive(false);
  int roads = 0;
  data->keyCount = 3;
  chest->ActiveChest([&] { ++roads; });
  Step(0.1f);
  chest->OpenChest(0);
  chest->LoseItClicked();
  chest->LoseItClicked();  // a second leave does nothing
  Step(1.2f);
  EXPECT_EQ(roads, 1);
  EXPECT_FALSE(Shown(ui->levelCompletedAnimator));
}

// The cards banked the third key after the win screen had paid the level: the win handler opens
// the room and leaving goes on along its road. The bolts won in the room, tapped chest by chest,
// reach the wallet before the road goes on: the next level starts its tally afresh.
TEST_F(ChestRoomTest, TheBoltsOfARoomAWinHandlerOpenedReachTheWallet) {
  Boot(kAdsReady, [](game::GameDatasGorvane& d) {
    d.levelInd = 3;
    d.keyCount = 0;
    d.boltCount = 40;
  });
  engine::ui::FindByPath(*e, "ZefkoPrefabGorvane/Black")->SetActive(false);
  chest = e->FindObjectOfType<game::ChestManager>(true);
  chest->handRoll = [] { return 0.9f; };  // bolts only
  OpenBooks();
  data->keyCount = 3;
  int roads = 0;
  chest->ActiveChest([&] { ++roads; });
  Step(0.1f);
  ASSERT_TRUE(chest->IsSetUp());
  int won = 0;
  for (int i = 0; i < 3; ++i) {
    ASSERT_TRUE(gametest::Tap(*e, engine::ui::PathOf(chest->ChestsAnimator[static_cast<size_t>(i)]->GetTransform().Parent()->GetObject())));
  }
  Step(1.3f);
  for (int i = 0; i < 3; ++i) won += std::stoi(chest->texts[static_cast<size_t>(i)]->GetText());
  ASSERT_GT(won, 0);
  ASSERT_TRUE(gametest::Tap(*e, "ZefkoPrefabGorvane/GameUI/ChestRoomScreen/Leave"));
  EXPECT_EQ(roads, 1);
  EXPECT_EQ(data->collectedBoltCountInGame, 0) << "nothing left for the next level to write off";
  EXPECT_NEAR(data->boltCount + AllPaid(), wallet0 + won, 0.01) << "the room's bolts reached the wallet";
  EXPECT_EQ(ui->boltCountText->GetText(), std::to_string(static_cast<int>(data->boltCount)));
  ExpectBooksBalance("after the room");
}

}  // namespace
