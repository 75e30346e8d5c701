// The economy's panels as drawn on the authored level scene at 540 x 960: the multiplier bar,
// the fill-hand panel, the unlock panel with its golden offer, the market, rate-us and the spin
// wheel. Each picture is checked at chosen places (a panel face, labels with ink, the hand
// pictures in colour). Set BOLTYARD_SHOTS to a folder to keep the pictures.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "engine/Engine.h"
#include "engine/content/Resources.h"
#include "engine/content/SceneManager.h"
#include "engine/ui/RectTransform.h"
#include "engine/window/PixelImage.h"
#include "engine/window/Window.h"
#include "game/GameTypes.h"
#include "game/core/GameDatasGorvane.h"
#include "game/core/RemoteConfigValues.h"
#include "game/levels/ManagerJX.h"
#include "game/meta/MarketController.h"
#include "game/meta/MarketHandItem.h"
#include "game/screens/MultiplyBarController.h"
#include "game/screens/Rate.h"
#include "game/screens/CarkController.h"
#include "game/screens/UIManagerGorvane.h"
#include "game/screens/UnlockPanelParent.h"
#include "tests/game/LookRig.h"

namespace {

using engine::PixelImage;
using engine::Rgba8;
using engine::ui::Rect;

class EconomyLook : public gametest::LookRig {
 protected:
  EconomyLook() : LookRig("elook") {}
  /// Coloured pixels (not grey, not white) in `r`: a hand picture, a cell, a video button.
  static int Colourful(const PixelImage& image, Rect r) {
    return Count(image, r, [](Rgba8 p) {
      const int hi = std::max({p.r, p.g, p.b}), lo = std::min({p.r, p.g, p.b});
      return hi - lo > 60;
    });
  }
  /// Dark ink (labels on the light panels).
  static int Ink(const PixelImage& image, Rect r) {
    return Count(image, r, [](Rgba8 p) { return p.r < 90 && p.g < 90 && p.b < 100; });
  }
};

TEST_F(EconomyLook, TheMultiplierBarAndTheFillHandPanel) {
  Boot(3);
  if (HasFatalFailure() || IsSkipped()) return;
  game::RemoteConfigValues::Of(*e).ShowLevelEndMultiplier = true;
  Ui()->LevelCompletedNewUI();
  Step(1.5f);
  const PixelImage bar = Shot("multiplier");
  EXPECT_GT(Ink(bar, At("WinScreen/Panel/Title")), 40);
  for (int i = 0; i < 7; ++i) {
    const std::string cell = "WinScreen/Panel/Multiplier/Bar/X" + std::to_string(i);
    EXPECT_GT(Colourful(bar, At(cell.c_str())), 200) << cell;
  }
  EXPECT_GT(Colourful(bar, At("WinScreen/Panel/Multiplier/Stop")), 1000) << "the video stop button";
  // No thanks: the level's bolts pour into the next hand.
  Ui()->multiplyBarController->NoThanksClickedWinScreen();
  Step(2.0f);
  const PixelImage fill = Shot("fillhand");
  EXPECT_GT(Ink(fill, At("WinScreen/FillHand/Title")), 40);
  EXPECT_GT(Colourful(fill, At("WinScreen/FillHand/Hand")), 100) << "the hand filling up";
  EXPECT_GT(Ink(fill, At("WinScreen/FillHand/Progress/Percent")), 20);
  Step(3.0f);
  const PixelImage later = Shot("fillhand-buttons");
  EXPECT_GT(Colourful(later, At("WinScreen/FillHand/Half")) + Colourful(later, At("WinScreen/FillHand/UnlockNow")), 1000);
  game::RemoteConfigValues::Of(*e).ShowLevelEndMultiplier = false;
}

TEST_F(EconomyLook, TheUnlockPanelAndItsGoldenOffer) {
  Boot(3);
  if (HasFatalFailure() || IsSkipped()) return;
  Ui()->MakeUnlockOperations(game::HandEnums::Laser);
  Step(0.5f);
  const PixelImage showcase = Shot("unlock");
  EXPECT_GT(Colourful(showcase, At("UnlockPanel/Showcase")), 500) << "the new hand";
  Step(2.0f);
  const PixelImage offer = Shot("unlock-offer");
  EXPECT_GT(Ink(offer, At("UnlockPanel/GoldenOffer/Title")), 40);
  EXPECT_GT(Colourful(offer, At("UnlockPanel/GoldenOffer/Golden")), 300) << "the golden hand";
  Ui()->unlockPanelParent->OpenEquipToPanel();
  Step(0.2f);
  const PixelImage equip = Shot("unlock-equip");
  EXPECT_GT(Colourful(equip, At("UnlockPanel/EquipPanel/Panel/LeftArm")), 500);
}

TEST_F(EconomyLook, TheMarket) {
  Boot(3, [](game::GameDatasGorvane& d) {
    d.boltCount = 300;
    d.machineHandData[2].isUnlocked = true;
  });
  if (HasFatalFailure() || IsSkipped()) return;
  Ui()->OpenMarket();
  Step(2.0f);
  const PixelImage image = Shot("market");
  EXPECT_GT(Ink(image, At("Market/Panel/Title")), 40);
  auto* market = game::MarketController::Instance(*e);
  ASSERT_NE(market, nullptr);
  ASSERT_GE(market->loadedItems.size(), 3u);
  auto* first = market->loadedItems[0].Get();
  auto* rt = first->GetComponent<engine::ui::RectTransform>();
  EXPECT_GT(Colourful(image, rt->ScreenRect()), 500) << "an unlocked hand's card in colour";
}

TEST_F(EconomyLook, RateUsAndTheSpinWheel) {
  Boot(3);
  if (HasFatalFailure() || IsSkipped()) return;
  Ui()->OpenRateUI();
  Step(3.2f);
  const PixelImage rate = Shot("rate");
  EXPECT_GT(Ink(rate, At("RatePopup/Panel/Title")), 40);
  EXPECT_GT(Count(rate, At("RatePopup/Panel/Star2"), [](Rgba8 p) { return p.r > 150 && p.g > 150 && p.b > 150; }), 300);
  Ui()->rateScript->NoThanksClicked();
  // The wheel shows only where the older win operations put it.
  Ui()->isCarkActive = true;
  Ui()->LoadMultiplierCark();
  Ui()->levelCompletedAnimator->SetActive(true);
  Step(0.5f);
  const PixelImage wheel = Shot("wheel");
  EXPECT_GT(Colourful(wheel, At("WinScreen/Panel/Wheel/Face")), 3000);
}

}  // namespace
