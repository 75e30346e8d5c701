// The spin wheel, driven directly (only the older win operations show it): its weighted draw
// from a seeded source, designer errors in its weights, its video and its payout; and the
// rate-us popup's thanks, store page and decline, with the store page opened only as a web
// address.
#include <gtest/gtest.h>

#include <array>

#include "engine/os/UrlOpener.h"
#include "engine/tween/TweenManager.h"
#include "game/screens/CarkController.h"
#include "game/screens/FillHandController.h"
#include "game/screens/Rate.h"
#include "engine/ui/ObjectPath.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tests/game/PointerTap.h"
#include "tests/game/screens/EconomyRig.h"

namespace {

using economytest::EconomyRig;

class CarkTest : public EconomyRig {
 protected:
  // Boots level 3 with no bolts and puts the win screen up by hand. By default each machine hand
  // is unlocked, so a payout goes straight to the bolts; with locked set, the hands stay as loaded
  // and the payout goes to the fill-hand panel. A test may call this again for a new showing.
  void Start(const char* ads = economytest::kAdsReady, bool locked = false) {
    Boot(ads, [&](game::GameDatasGorvane& d) {
      d.levelInd = 3;
      d.boltCount = 0;
      if (!locked) {
        for (auto& h : d.machineHandData) h.isUnlocked = true;
      }
    });
    ui->isCarkActive = true;
    ui->LoadMultiplierCark();
    ui->levelCompletedAnimator->SetActive(true);
    ui->levelCompletedBeforeMachine = true;
    // A short step lets the newly activated screen run its start-up before the wheel is looked up
    // and driven.
    Step(0.05f);
    wheel = ui->levelCompletedAnimator->GetTransform().Find("Panel/Wheel")->GetObject().GetComponent<game::CarkController>();
    ASSERT_NE(wheel, nullptr);
  }
  // Not owned: it points into the booted scene, and each Start looks it up anew.
  game::CarkController* wheel = nullptr;
};

TEST_F(CarkTest, TheDrawFollowsTheWeights) {
  Start();
  struct Row {
    std::vector<int> weights;
    int segment, multiplier;
    float face;  // the face's z rotation as read back (0..360)
  };
  // The face turns back 45 degrees per segment, read as 0 to 360: segment 2 gives 360 - 90 = 270
  // and segment 7 gives 360 - 315 = 45. The last row has three weights only, so a list shorter
  // than the eight segments is accepted.
  const Row rows[] = {{{100, 0, 0, 0, 0, 0, 0, 0}, 0, 5, 0}, {{0, 0, 0, 0, 0, 0, 0, 1}, 7, 4, 45}, {{0, 0, 3}, 2, 5, 270}};
  for (const Row& r : rows) {
    e->Rng().Seed(11);
    wheel->giftPercents = r.weights;
    // Twenty spins without a reset: the angle checked afterwards must come from the segment drawn,
    // not add up from spin to spin.
    for (int k = 0; k < 20; ++k) {
      wheel->OffsetCark();
      wheel->SpinEnd();
      ASSERT_EQ(wheel->giftIndex, r.segment);
      EXPECT_EQ(wheel->carkXMultiplierValue, r.multiplier);
    }
    EXPECT_NEAR(wheel->carkTransform->GetTransform().LocalEulerAngles().z, r.face, 0.01);
  }
  // Weights 1 : 3 over two segments, drawn from a seeded source.
  e->Rng().Seed(5);
  wheel->giftPercents = {1, 3};
  std::array<int, 8> seen{};
  for (int k = 0; k < 4000; ++k) {
    // The draw itself sets giftIndex, so SpinEnd is not needed to count segments.
    wheel->OffsetCark();
    seen[static_cast<size_t>(wheel->giftIndex)] += 1;
  }
  // Three parts in four is 0.75. Over 4000 draws the standard deviation is about 0.007, so 0.03
  // leaves more than four of them.
  EXPECT_NEAR(seen[1] / 4000.0, 0.75, 0.03);
  EXPECT_EQ(seen[0] + seen[1], 4000);
}

// Whatever segment is drawn, the label that comes to stand under the pointer is the multiplier
// the wheel pays: spun by its button, read off the screen.
TEST_F(CarkTest, TheLabelUnderThePointerIsTheMultiplierPaid) {
  for (int segment = 0; segment < 8; ++segment) {
    SCOPED_TRACE("segment " + std::to_string(segment));
    Start();
    engine::ui::FindByPath(*e, "ZefkoPrefabGorvane/Black")->SetActive(false);
    // With a single non-zero weight the draw can only land on this segment, whatever the random
    // source gives.
    wheel->giftPercents.assign(8, 0);
    wheel->giftPercents[static_cast<size_t>(segment)] = 1;
    const std::string at = "ZefkoPrefabGorvane/GameUI/WinScreen/Panel/Wheel/";
    ASSERT_TRUE(gametest::Tap(*e, at + "Spin"));
    Step(4.0f);  // the video and the spin
    ASSERT_EQ(wheel->giftIndex, segment);
    // The labels moved with the face, so the layout is run again before their screen rectangles
    // are read.
    e->Service<engine::ui::UiEventSystem>().LayoutPass();
    const engine::Vec2 pointer = engine::ui::FindByPath(*e, at + "Pointer")->GetComponent<engine::ui::RectTransform>()->ScreenRect().Center();
    std::string under;
    float nearest = 1e9f;
    for (int k = 0; k < 8; ++k) {
      engine::Object* label = engine::ui::FindByPath(*e, at + "Face/M" + std::to_string(k));
      const engine::Vec2 c = label->GetComponent<engine::ui::RectTransform>()->ScreenRect().Center();
      // Squared distance is enough to find the nearest label, so no root is taken.
      const float d = (c.x - pointer.x) * (c.x - pointer.x) + (c.y - pointer.y) * (c.y - pointer.y);
      if (d < nearest) {
        nearest = d;
        under = label->GetComponent<engine::ui::Text>()->GetText();
      }
    }
    EXPECT_EQ(under, "x" + std::to_string(wheel->carkXMultiplierValue));
  }
}

TEST_F(CarkTest, BadWeightsAreLoggedAndNeverIndex) {
  Start();
  // Nothing can be drawn from these: no weights, weights that add up to zero, a weight only in a
  // ninth place where the wheel has eight segments, and a negative beside a zero.
  const std::vector<std::vector<int>> bad = {{}, {0, 0, 0}, {0, 0, 0, 0, 0, 0, 0, 0, 9}, {-5, 0}};
  for (const auto& weights : bad) {
    wheel->giftPercents = weights;
    wheel->OffsetCark();
    wheel->SpinEnd();
    EXPECT_EQ(wheel->carkXMultiplierValue, 1) << "no multiplier from nothing to draw";
  }
  EXPECT_TRUE(e->Log().Contains("giftPercents"));
  // A negative weight is left out, the rest still draws.
  wheel->giftPercents = {-5, 2};
  // Skipping the negative entry must not shift the others: the weight of 2 stays at index 1.
  wheel->OffsetCark();
  EXPECT_EQ(wheel->giftIndex, 1);
}

TEST_F(CarkTest, ASpinByVideoThenItsPayoutOnce) {
  Start();
  Ledger().SetTally(*data, 100, game::BoltCause::Other);
  OpenBooks();
  wheel->giftPercents = {0, 0, 0, 0, 1};  // x3
  wheel->Spin(0);
  // Long enough for the click to take effect, too short for the video and spin to finish; the next
  // 3 s cover those.
  Step(0.7f);
  EXPECT_FALSE(wheel->carkWatchVideoBtn->Interactable()) << "one spin per showing";
  Step(3.0f);
  EXPECT_EQ(wheel->carkXMultiplierValue, 3);
  EXPECT_EQ(Count("RV_clicked_spin"), 1);
  EXPECT_EQ(Count("RewardedAdFinished_Spin"), 1);
  EXPECT_EQ(AdActions("R_Spin").back(), "RewardReceived");
  wheel->ActiveRewardUIFree();
  EXPECT_EQ(wheel->rewardCoinText->GetText(), "300");
  EXPECT_EQ(data->collectedBoltCountInGame, 100) << "the free display changes nothing";
  wheel->ActiveRewardUI();
  // The payout may be moving from the level's tally to the bolt count, so the sum is checked: 100
  // * 3 = 300, wherever each bolt is at this moment.
  EXPECT_EQ(data->collectedBoltCountInGame + static_cast<int>(data->boltCount), 300);
  // A second call while the first payout is still running must neither pay again nor multiply the
  // 300 once more.
  wheel->ActiveRewardUI();
  Step(3);
  EXPECT_FLOAT_EQ(data->boltCount, 300) << "the product won, once";
  EXPECT_EQ(wheel->rewardCoinText->GetText(), "300");
  EXPECT_EQ(ui->fadeCount, 1);
  ExpectBooksBalance("wheel");

  // A hand locked: the fill-hand panel takes the total.
  Start(economytest::kAdsReady, true);
  Ledger().SetTally(*data, 100, game::BoltCause::Other);
  // Set directly, since this part concerns only where the payout goes and needs no spin.
  wheel->carkXMultiplierValue = 2;
  wheel->ActiveRewardUI();
  EXPECT_TRUE(Shown(&ui->fillHandControllerNormal->GetObject()));
  EXPECT_EQ(data->collectedBoltCountInGame, 300);
}

TEST_F(CarkTest, NoVideoNoSpin) {
  Start(economytest::kAdsNone);
  wheel->Spin(0);
  Step(3);
  // The refused spin must not use up the one spin per showing, so the button stays live and the
  // multiplier stays at 1.
  EXPECT_TRUE(wheel->carkWatchVideoBtn->Interactable());
  EXPECT_EQ(wheel->carkXMultiplierValue, 1);
  EXPECT_EQ(ui->importantMessageInfoText->GetText(), "AD IS NOT READY!");
}

class RateTest : public EconomyRig {
 protected:
  // Opens the popup at level 7 with the request still pending. Each call gives a fresh popup with
  // its default settings, so one test can go through several cases.
  void Show() {
    Boot(economytest::kAdsReady, [](game::GameDatasGorvane& d) {
      d.levelInd = 7;
      d.rateMeCompleted = false;
    });
    ui->OpenRateUI();
    rate = ui->rateScript.Get();
    ASSERT_NE(rate, nullptr);
  }
  int Gold() const {
    int n = 0;
    // A star counts as lit when it shows the gold sprite; the comparison adds 1 or 0.
    for (const auto& s : rate->stars) n += s->GetSprite() == rate->starGold;
    return n;
  }
  game::Rate* rate = nullptr;
};

TEST_F(RateTest, StarsThankOrOpenTheStorePage) {
  for (int id = 0; id < 5; ++id) {
    SCOPED_TRACE(id);
    Show();
    EXPECT_FALSE(rate->noThanks->GetObject().ActiveSelf()) << "no decline in the first 3 s";
    rate->StarButtonClicked(id);
    // For id 0 this is star 4, which would light all five and open the store if it were taken. For
    // id 2 it is the same star pressed twice.
    rate->StarButtonClicked(4 - id);  // a second star is ignored
    EXPECT_EQ(Gold(), id + 1);
    EXPECT_TRUE(data->rateMeCompleted);
    const bool opened = e->Log().Contains("UrlOpener: would open https://apps.boltyard.example/store/apps/details?id=com.boltyard.game");
    // The first three stars only thank the player; the last two go to the store.
    if (id < 3) {
      EXPECT_TRUE(rate->thanksForRate->ActiveSelf());
      EXPECT_FALSE(e->Log().Contains("UrlOpener"));
    } else {
      EXPECT_TRUE(opened) << "the store page (headless runs log it)";
    }
    // Runs past the 3 s at which the decline would appear, so its absence shows that it was
    // cancelled and not merely late.
    Step(3.5f);
    EXPECT_FALSE(rate->noThanks->GetObject().ActiveSelf()) << "a star cancels the decline";
    EXPECT_FALSE(rate->GetObject().ActiveSelf()) << "closed 1 s after the star";
    EXPECT_TRUE(Shown(ui->tapToPlay));
  }
}

TEST_F(RateTest, TheDeclineLeavesTheRequestPending) {
  Show();
  // Just past the 3 s wait after which the decline is offered.
  Step(3.1f);
  ASSERT_TRUE(rate->noThanks->GetObject().ActiveSelf());
  rate->NoThanksClicked();
  EXPECT_FALSE(rate->GetObject().ActiveSelf());
  EXPECT_FALSE(data->rateMeCompleted);
  // Valid stars are 0 to 4. An index beyond them must not mark the request as done.
  rate->StarButtonClicked(7);  // no such star
  EXPECT_FALSE(data->rateMeCompleted);
}

TEST_F(RateTest, TheStorePageIsOpenedOnlyAsAWebAddress) {
  Show();
  // The host is build configuration; anything but http or https is refused.
  rate->storeHost = "file:///etc";
  rate->StarButtonClicked(4);
  EXPECT_FALSE(e->Log().Contains("UrlOpener: would open"));
  EXPECT_TRUE(e->Log().Contains("refused to open an address that is not http or https"));
  EXPECT_TRUE(data->rateMeCompleted) << "the request is done either way";
  // The application id cannot add keys or break out of the query.
  EXPECT_EQ(game::Rate::EncodeQueryValue("a b&c=d"), "a%20b%26c%3Dd");
  Show();
  // The ampersand, equals sign and space become %26, %3D and %20, so the whole text stays the
  // value of the one id key; dots are left as they are.
  rate->applicationId = "com.x&evil=1 2";
  // Star index 3 is the lowest that opens the store page.
  rate->StarButtonClicked(3);
  EXPECT_TRUE(e->Log().Contains("UrlOpener: would open https://apps.boltyard.example/store/apps/details?id=com.x%26evil%3D1%202"));
}

}  // namespace
