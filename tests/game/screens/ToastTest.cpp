// The two toasts as a player meets them: an offer pressed with no video ready says
// "AD IS NOT READY!" for a moment and the toast goes by itself, over a running or a paused
// game; while it shows, a press on it reaches whatever lies under it. And the level key of the
// click events those presses send.
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/Graphic.h"
#include "engine/ui/ObjectPath.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiEventSystem.h"
#include "game/meta/ChestManager.h"
#include "game/meta/MarketController.h"
#include "game/meta/MarketHandItem.h"
#include "tests/game/PointerTap.h"
#include "tests/game/screens/EconomyRig.h"

namespace {

using economytest::EconomyRig;
using gametest::Tap;

class ToastTest : public EconomyRig {};

TEST_F(ToastTest, AnOfferWithNoVideoToastsAndTheToastGoesByItself) {
  struct Row {
    const char* name;
    int level;
    bool bonusRun;
    const char* offer;  // pressed with no video ready
    engine::Ref<engine::Object> game::UIManagerGorvane::*toast;
    bool paused;
  };
  const Row rows[] = {
      {"free cash at the start screen", 3, false, "FreeCash", &game::UIManagerGorvane::importantMessageInfo, false},
      {"free cash over a paused game", 3, false, "FreeCash", &game::UIManagerGorvane::importantMessageInfo, true},
      {"the bonus run's offer", 4, true, "BonusOffer/Panel/Play", &game::UIManagerGorvane::importantMessageInfoBonusLevel, false},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    Boot(economytest::kAdsNone, [&](game::GameDatasGorvane& d) {
      d.levelInd = r.level;
      d.playingBonusLevel = r.bonusRun;
      d.openNormalLevel = !r.bonusRun;
    });
    engine::ui::FindByPath(*e, "ZefkoPrefabGorvane/Black")->SetActive(false);
    if (r.bonusRun) ui->bonusLevelHolder->SetActive(true);  // as the level builder shows it on a bonus run
    const std::string offer = std::string("ZefkoPrefabGorvane/GameUI/") + r.offer;
    for (int shown = 0; shown < 2; ++shown) {  // and again: each showing starts over
      ASSERT_TRUE(Tap(*e, offer));
      if (r.paused) e->SetTimeScale(0);
      engine::Object* toast = (ui->*r.toast).Get();
      ASSERT_TRUE(Shown(toast)) << "the toast says so";
      EXPECT_EQ(ui->importantMessageInfoText->GetText(), "AD IS NOT READY!");
      // A press on the toast goes through it.
      e->Service<engine::ui::UiEventSystem>().LayoutPass();
      const engine::Vec2 centre = toast->GetComponent<engine::ui::RectTransform>()->ScreenRect().Center();
      engine::ui::Graphic* hit = e->Service<engine::ui::UiEventSystem>().Raycast(centre);
      const std::string under = hit ? engine::ui::PathOf(hit->GetObject()) : "";
      EXPECT_EQ(under.find(engine::ui::PathOf(*toast)), std::string::npos) << "the press lands on " << under;
      Step(2.0f);
      EXPECT_TRUE(Shown(toast)) << "long enough to read";
      Step(1.5f);
      EXPECT_FALSE(Shown(toast)) << "and gone a few seconds later";
      e->SetTimeScale(1);
    }
    EXPECT_FLOAT_EQ(data->boltCount, static_cast<float>(wallet0)) << "no video, no bolts";
  }
}

}  // namespace

namespace {

// The keys a press's click event carries on the first service: "levelId" for the screens'
// offers and controls, "LevelId" (its one-parameter form) for the free cash and the bonus run.
TEST_F(ToastTest, ClickEventsCarryTheirLevelKey) {
  struct Row {
    const char* press;
    const char* event;
    const char* key;
  };
  const Row rows[] = {
      {"FreeCash", "FreeCashOfferClicked", "LevelId"},
      {"FreeCash", "RV_clicked_free_cash", "LevelId"},
      {"market", "HandPartialUnlockClickMarket", "levelId"},
      {"market", "RV_clicked_hand_partial_unlock_market", "levelId"},
      {"chest", "ChestNoThanksClick", "levelId"},
      {"retry", "RetryBtnClicked", "levelId"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.event);
    Boot(economytest::kAdsNone, [](game::GameDatasGorvane& d) {
      d.levelInd = 3;
      d.boltCount = 0;
      d.marketTutorialIsDone = true;
    });
    engine::ui::FindByPath(*e, "ZefkoPrefabGorvane/Black")->SetActive(false);
    const std::string press = r.press;
    const std::string root = "ZefkoPrefabGorvane/GameUI/";
    if (press == "FreeCash") {
      ASSERT_TRUE(Tap(*e, root + "FreeCash"));
    } else if (press == "market") {
      Step(0.7f);  // the cards
      ASSERT_TRUE(Tap(*e, root + "MarketButton/Button"));
      auto* market = game::MarketController::Instance(*e);
      ASSERT_TRUE(Tap(*e, market->loadedItems[2]->adButton->GetObject()));
    } else if (press == "chest") {
      data->keyCount = 3;
      e->FindObjectOfType<game::ChestManager>(true)->ActiveChest([] {});
      Step(0.1f);
      ASSERT_TRUE(Tap(*e, root + "ChestRoomScreen/Leave"));
    } else {
      ui->GameOver(0);
      Step(1.6f);
      ASSERT_TRUE(Tap(*e, root + "GameOver/Panel/Retry"));
    }
    EXPECT_EQ(Keys(r.event), (std::vector<std::string>{r.key}));
  }
}

}  // namespace
