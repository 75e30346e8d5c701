// The multiplier bar on the win screens: the arrow's reading, the stop for a video and what
// its reward pays by screen kind, the order of a video's reward and close, the free stop, the
// no-thanks paths and the one settlement a win screen allows.
#include <gtest/gtest.h>

#include "engine/tween/TweenManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/ObjectPath.h"
#include "engine/ui/RectTransform.h"
#include "game/levels/BoltMoveController2D.h"
#include "game/screens/FillHandController.h"
#include "game/screens/MultiplyBarController.h"
#include "tests/game/PointerTap.h"
#include "tests/game/screens/EconomyRig.h"

namespace {

using economytest::EconomyRig;
using game::MultiplyBarController;

TEST(MultiplyBarReading, TheTableAtItsThresholdsInSinglePrecision) {
  struct Row {
    float z;
    int m, xIndex;
  };
  const Row rows[] = {{0, 5, 3},        {5.99f, 5, 3},     {6.0f, 4, 2},      {10, 4, 2},        {354, 4, 4},
                      {350, 4, 4},      {16.63f, 4, 2},    {16.64f, 3, 1},    {343.36f, 3, 5},   {25.19f, 3, 1},
                      {25.2f, 2, 0},    {32, 2, 0},        {334.8f, 2, 6},    {328, 2, 6},       {180, 2, 0}};
  for (const Row& r : rows) {
    SCOPED_TRACE("z " + std::to_string(r.z));
    const MultiplyBarController::Reading got = MultiplyBarController::ReadArrow(r.z);
    EXPECT_EQ(got.multiplyer, r.m);
    EXPECT_EQ(got.xIndex, r.xIndex);
  }
}

class MultiplyBarTest : public EconomyRig {
 protected:
  /// A normal (3), boss (10) or bonus (14) win with the multiplier on; the tally set to `base`.
  void Win(int level, bool locked, int base, const char* ads = economytest::kAdsReady) {
    Boot(ads, [&](game::GameDatasGorvane& d) {
      d.levelInd = level;
      d.boltCount = 50;
      d.playingBonusLevel = level % 5 == 4;
      if (!locked) {
        for (auto& h : d.machineHandData) h.isUnlocked = true;
      }
    });
    game::RemoteConfigValues::Of(*e).ShowLevelEndMultiplier = true;
    if (level % 5 == 0) {
      ui->LevelCompletedAfterBossNewUI();
    } else if (level % 5 == 4) {
      ui->LevelCompletedBonusLevelNewUI();
    } else {
      ui->LevelCompletedNewUI();
    }
    Step(0.05f);
    Ledger().SetTally(*data, base, game::BoltCause::Other);
    Step(1.2f);
    bar = level % 5 == 0   ? ui->multiplyBarControllerAfterBoss.Get()
          : level % 5 == 4 ? ui->levelCompletedBonusLevelAnimator->GetComponent<MultiplyBarController>()
                           : ui->multiplyBarController.Get();
    ASSERT_NE(bar, nullptr);
  }
  /// Holds the arrow at rotation `z` (the sweep killed) and lets a frame read it.
  void HoldArrow(float z) {
    e->Tweens().Kill("ArrowRotate");
    bar->arrowHolder->GetTransform().SetLocalEulerAngles({0, 0, z});
    e->Step(economytest::kFrame);
  }
  void StopFor(int level) {
    if (level % 5 == 0) {
      bar->StopMultiplyClickAfterBoss();
    } else if (level % 5 == 4) {
      bar->StopMultiplyClickBonusLevel();
    } else {
      bar->StopMultiplyClick();
    }
  }
  game::FillHandController* PanelFor(int level) {
    if (level % 5 == 0) return ui->fillHandControllerAfterBoss.Get();
    if (level % 5 == 4) return ui->fillHandControllerAfterBonus.Get();
    return ui->fillHandControllerNormal.Get();
  }
  MultiplyBarController* bar = nullptr;
};

TEST_F(MultiplyBarTest, TheArrowReadsThroughItsTransformAsItStandsAtTheThresholds) {
  Win(3, true, 100);
  if (HasFatalFailure()) return;
  const struct {
    float z;
    int m;
  } rows[] = {{6, 4}, {25.2f, 2}, {0, 5}, {350, 4}, {16.64f, 3}};
  for (const auto& r : rows) {
    HoldArrow(r.z);
    bar->isActive = true;
    bar->CalculateXValue();
    EXPECT_EQ(bar->multiplyer, r.m) << "z " << r.z;
  }
}

TEST_F(MultiplyBarTest, TheRewardTableByScreenAndLockedHand) {
  struct Row {
    int level;
    bool locked;
    const char* after;  // "panel", "finish" (the level ends), "map", "normal level"
  };
  const Row rows[] = {{3, true, "panel"},   {3, false, "finish"}, {10, true, "panel"},
                      {10, false, "map"},   {14, true, "panel"},  {14, false, "normal level"}};
  for (const Row& r : rows) {
    SCOPED_TRACE("level " + std::to_string(r.level) + (r.locked ? " locked" : " all unlocked"));
    Win(r.level, r.locked, 200);
    if (HasFatalFailure()) return;
    HoldArrow(10);  // x4
    StopFor(r.level);
    Step(0.7f);
    EXPECT_EQ(bar->StoppedMultiplier(), 4);
    Step(0.8f);  // the video and its reward
    const std::string after = r.after;
    game::FillHandController* panel = PanelFor(r.level);
    EXPECT_EQ(Shown(&panel->GetObject()), after == "panel");
    EXPECT_FALSE(Shown(bar->stopMultiplierButton)) << "the video stop is over";
    Step(4.0f);
    // A locked hand takes the tally with its base, 200 + 200 x 4; with none locked only the
    // product, 200 x 4, reaches the wallet.
    double paidBefore = 0;
    for (double h : hand0) paidBefore += h;
    EXPECT_NEAR(data->boltCount + AllPaid(), 50 + (r.locked ? 1000 : 800) + paidBefore, 0.01);
    EXPECT_EQ(data->collectedBoltCountInGame, 0);
    if (after == "finish") {
      EXPECT_EQ(ui->fadeCount, 1);
      EXPECT_EQ(data->levelInd, 4);
    }
    if (after == "map") {
      EXPECT_TRUE(Shown(ui->mapParent));
    }
    if (after == "normal level") {
      EXPECT_EQ(ui->fadeCount, 1);
      EXPECT_TRUE(data->openNormalLevel);
    }
    EXPECT_EQ(Count("RV_clicked_multiplayer"), 1);
    EXPECT_EQ(Count("RewardedAdFinished_ShowRewardedMultiplier"), 1);
    const bool boss = r.level % 5 == 0, bonus = r.level % 5 == 4;
    EXPECT_EQ(Keys("RewardedAdReady"), (std::vector<std::string>{"levelId", "isBoss", "place", "isBonusLevel"}));
    EXPECT_EQ(Keys("StopMultiplyClick"), (std::vector<std::string>{"levelId", "isBoss", "isBonusLevel"}));
    (void)boss;
    (void)bonus;
    ExpectBooksBalance("after the reward");
  }
}

// The player reads the figure on the claim button, presses it and watches the video: with no
// hand to fill, exactly that figure flies and lands in the wallet; with a hand to fill, the
// panel takes the tally with its base. Tally 200 at x3.
TEST_F(MultiplyBarTest, TheClaimButtonsFigureIsWhatFliesAndWhatTheWalletGets) {
  struct Row {
    int level;
    bool locked;
    const char* screen;
  };
  const Row rows[] = {{3, false, "WinScreen"}, {10, false, "BossWinScreen"}, {14, false, "BonusWinScreen"}, {3, true, "WinScreen"}};
  for (const Row& r : rows) {
    SCOPED_TRACE(std::string(r.screen) + (r.locked ? " a hand locked" : " every hand unlocked"));
    Win(r.level, r.locked, 200);
    if (HasFatalFailure()) return;
    engine::ui::FindByPath(*e, "ZefkoPrefabGorvane/Black")->SetActive(false);
    HoldArrow(20);  // x3
    const std::string stop = std::string("ZefkoPrefabGorvane/GameUI/") + r.screen + "/Panel/Multiplier/Stop";
    const std::string figure = engine::ui::FindByPath(*e, stop + "/Coin")->GetComponent<engine::ui::Text>()->GetText();
    EXPECT_EQ(figure, "600") << "the claim shows the tally times the cell";
    e->Service<engine::ui::UiEventSystem>().LayoutPass();
    EXPECT_TRUE(gametest::DrawnAbove(*e, "ZefkoPrefabGorvane/GameUI/BoltKeeper", std::string("ZefkoPrefabGorvane/GameUI/") + r.screen))
        << "the counter the bolts fly into is in view";
    const engine::ui::Rect counter = ui->boltKeeper->GetComponent<engine::ui::RectTransform>()->ScreenRect();
    const engine::ui::Rect title =
        engine::ui::FindByPath(*e, std::string("ZefkoPrefabGorvane/GameUI/") + r.screen + "/Panel/Title")->GetComponent<engine::ui::RectTransform>()->ScreenRect();
    EXPECT_LE(title.y + title.height, counter.y) << "and the card's title is below it, not under it";
    EXPECT_TRUE(gametest::DrawnAbove(*e, std::string("ZefkoPrefabGorvane/GameUI/") + r.screen, "ZefkoPrefabGorvane/GameUI/FreeCash"))
        << "the free cash stays under the card";
    ASSERT_TRUE(gametest::Tap(*e, stop));
    Step(1.3f);  // the stop's delay, the video and its reward
    if (r.locked) {
      EXPECT_EQ(PanelFor(r.level)->ernedBoltText->GetText(), "800") << "the panel takes the tally with its base";
      continue;
    }
    // The normal screen flies a second after the reward, the others at once.
    const auto flying = [&] {
      int n = 0;
      for (const auto& b : ui->boltMoveController->bolts) n += b && b->GetObject().ActiveInHierarchy();
      return n;
    };
    StepUntil([&] { return flying() > 0; }, 1.5f);
    EXPECT_FLOAT_EQ(ui->boltMoveController->boltRewardTotalPrice, 600) << "the bolts that fly";
    // Each is the bolt picture of the counter they fly into, and takes no press.
    const auto bolt = ui->boltIcon->GetComponent<engine::ui::Image>()->GetSprite();
    EXPECT_GT(flying(), 0);
    for (const auto& b : ui->boltMoveController->bolts) {
      if (!b || !b->GetObject().ActiveInHierarchy()) continue;
      const auto* picture = b->GetObject().GetComponent<engine::ui::Image>();
      ASSERT_NE(picture, nullptr);
      EXPECT_EQ(picture->GetSprite(), bolt);
      EXPECT_FALSE(picture->RaycastTarget());
    }
    Step(3.0f);
    EXPECT_FLOAT_EQ(data->boltCount, 50 + 600) << "the wallet gets the figure shown";
    EXPECT_EQ(ui->boltCountText->GetText(), "650");
    EXPECT_EQ(data->collectedBoltCountInGame, 0) << "the tally is settled";
    ExpectBooksBalance("after the claim");
  }
}

TEST_F(MultiplyBarTest, RewardThenCloseAndCloseThenRewardPayOnceWhatWasStopped) {
  for (const char* ads : {economytest::kAdsReady, economytest::kAdsCloseFirst}) {
    SCOPED_TRACE(ads);
    Win(3, false, 100, ads);
    if (HasFatalFailure()) return;
    HoldArrow(20);  // x3
    bar->StopMultiplyClick();
    Step(0.62f);
    // Whatever the order, the reward applies the x3 that was stopped and stops the arrow.
    Step(1.0f);
    EXPECT_EQ(data->collectedBoltCountInGame, 400) << "the tally with its base, until the product flies";
    EXPECT_FALSE(e->Tweens().IsTweening("ArrowRotate")) << "the arrow stands still once rewarded";
    bar->StopMultiplyClick();  // a later stop changes nothing: the screen is settled
    bar->NoThanksClickedWinScreen();
    Step(4.0f);
    EXPECT_FLOAT_EQ(data->boltCount, 350);
    EXPECT_EQ(ui->fadeCount, 1);
    EXPECT_EQ(Count("RewardedAdFinished"), 1);
    ExpectBooksBalance("after the video");
  }
}

TEST_F(MultiplyBarTest, AVideoThatIsNotReadyFailsOrClosesEarlyPaysNothingAndTheSweepGoesOn) {
  for (const char* ads : {economytest::kAdsNone, economytest::kAdsFail, economytest::kAdsEarly}) {
    SCOPED_TRACE(ads);
    Win(3, false, 100, ads);
    if (HasFatalFailure()) return;
    HoldArrow(0);
    bar->StopMultiplyClick();
    Step(1.5f);
    EXPECT_FALSE(bar->stopMultiplyClicked) << "a new stop is accepted";
    EXPECT_TRUE(e->Tweens().IsTweening("ArrowRotate")) << "the sweep restarts";
    EXPECT_EQ(data->collectedBoltCountInGame, 100);
    EXPECT_FLOAT_EQ(data->boltCount, 50);
    if (std::string(ads) != economytest::kAdsEarly) {
      EXPECT_TRUE(Shown(ui->importantMessageInfo));
      EXPECT_EQ(ui->importantMessageInfoText->GetText(), "AD IS NOT READY!");
    }
    // The player can still leave without a multiply.
    bar->NoThanksClickedWinScreen();
    Step(2.5f);
    EXPECT_FLOAT_EQ(data->boltCount, 150);
    ExpectBooksBalance("no reward");
  }
}

TEST_F(MultiplyBarTest, TheSettlementLatchForEveryPairOfRoutes) {
  // Each route alone pays what it shows; the second of a pair pays nothing.
  enum Route { kVideo, kNoThanks, kFree, kNext };
  struct Row {
    int level;
    Route first, second;
    int paid;  // of a tally of 100 at x4
  };
  const Row rows[] = {
      {3, kVideo, kNoThanks, 400}, {3, kNoThanks, kVideo, 100}, {3, kNoThanks, kNoThanks, 100}, {3, kFree, kNoThanks, 400},
      {3, kNoThanks, kFree, 100},  {3, kVideo, kFree, 400},     {3, kFree, kVideo, 400},        {10, kVideo, kNext, 400},
      {10, kNext, kVideo, 100},    {10, kNext, kNext, 100},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE("level " + std::to_string(r.level) + " routes " + std::to_string(r.first) + ", " + std::to_string(r.second));
    Win(r.level, false, 100);
    if (HasFatalFailure()) return;
    HoldArrow(10);
    auto take = [&](Route route) {
      switch (route) {
        case kVideo:
          StopFor(r.level);
          break;
        case kNoThanks:
          bar->NoThanksClickedWinScreen();
          break;
        case kFree:
          bar->StopMultiplyClickFree();
          break;
        case kNext:
          bar->NextLevelClickedAfterBoss();
          break;
      }
    };
    take(r.first);
    Step(0.3f);  // inside the stop's delay, or a pending video
    take(r.second);
    Step(6);
    take(r.second);
    Step(2);
    EXPECT_FLOAT_EQ(data->boltCount, 50.0f + static_cast<float>(r.paid));
    EXPECT_EQ(data->collectedBoltCountInGame, 0);
    ExpectBooksBalance("after both routes");
  }
}

TEST_F(MultiplyBarTest, TheFreeStopReplacesTheTally) {
  Win(3, false, 200);
  if (HasFatalFailure()) return;
  HoldArrow(20);  // x3
  bar->StopMultiplyClickFree();
  Step(0.7f);
  EXPECT_EQ(data->collectedBoltCountInGame + static_cast<int>(data->boltCount), 50 + 600);
  EXPECT_EQ(ui->levelCompletedBoltCountText->GetText(), "600");
  Step(3);
  EXPECT_FLOAT_EQ(data->boltCount, 650);
  EXPECT_EQ(Count("StopMultiplyClickFree"), 1);
  ExpectBooksBalance("free stop");
}

TEST_F(MultiplyBarTest, NoThanksDecidesByTheValueTheScreenOpenedWith) {
  // Opened with the multiplier on, then the remote values turn it off: the press still pays.
  Win(3, true, 120);
  if (HasFatalFailure()) return;
  game::RemoteConfigValues::Of(*e).ShowLevelEndMultiplier = false;
  bar->NoThanksClickedWinScreen();
  Step(0.1f);
  EXPECT_TRUE(Shown(&ui->fillHandControllerNormal->GetObject())) << "the next hand takes the bolts";
  EXPECT_EQ(Count("Win_NoThanks"), 1);

  // No hand locked forces the multiplier on for the screen: a late "off" cannot strand it.
  Boot(economytest::kAdsReady, [](game::GameDatasGorvane& d) {
    d.levelInd = 3;
    d.boltCount = 0;
    for (auto& h : d.machineHandData) h.isUnlocked = true;
  });
  game::RemoteConfigValues::Of(*e).ShowLevelEndMultiplier = false;
  ui->LevelCompletedNewUI();
  Step(1.2f);
  const int tally = data->collectedBoltCountInGame;
  ASSERT_GT(tally, 0);
  game::RemoteConfigValues::Of(*e).ShowLevelEndMultiplier = false;
  ui->multiplyBarController->NoThanksClickedWinScreen();
  Step(4);
  EXPECT_FLOAT_EQ(data->boltCount, static_cast<float>(tally));
  EXPECT_EQ(ui->fadeCount, 1) << "the level ends";
}

TEST_F(MultiplyBarTest, TheBonusNoThanksMarksTheBonusLevelEitherWay) {
  for (bool locked : {true, false}) {
    Win(14, locked, 150);
    if (HasFatalFailure()) return;
    data->lastBonusLevelId = 0;
    bar->NoThanksClickedBonusLevel();
    Step(0.1f);
    EXPECT_EQ(data->lastBonusLevelId, 14);
    EXPECT_EQ(Shown(&ui->fillHandControllerAfterBonus->GetObject()), locked);
    Step(3);
    ExpectBooksBalance("bonus no thanks");
  }
}

}  // namespace
