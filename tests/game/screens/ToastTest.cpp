// The two toasts as a player meets them: an offer pressed with no video ready says
// "AD IS NOT READY!" for a moment and the toast goes by itself, over a running or a paused
// game; while it shows, a press on it reaches whatever lies under it.
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/Graphic.h"
#include "engine/ui/ObjectPath.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiEventSystem.h"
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
