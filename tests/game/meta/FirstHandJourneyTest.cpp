// A new player's first hand, on the shipped level scene with the multiplier switched on by the
// remote values: win level 1, stop the multiplier bar for a video, watch the bolts fill the
// next hand, unlock it, equip it from the market and find it on the arm in the next level.
// Set BOLTYARD_SHOTS to a folder to keep a picture of each step.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "engine/content/Resources.h"
#include "engine/content/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/PressButton.h"
#include "game/meta/MarketHandItem.h"
#include "engine/tween/TweenManager.h"
#include "engine/window/PixelImage.h"
#include "engine/window/Window.h"
#include "game/arms/RightArmControllerNew.h"
#include "game/core/GameDatasGorvane.h"
#include "game/core/RemoteConfigValues.h"
#include "game/levels/ManagerJX.h"
#include "game/levels/PlayerPoints.h"
#include "game/meta/MarketController.h"
#include "game/robots/EnemyInfoNew.h"
#include "game/robots/EnemyMove.h"
#include "game/screens/FillHandController.h"
#include "game/screens/MultiplyBarController.h"
#include "game/screens/UIManagerGorvane.h"
#include "game/screens/UnlockPanelParent.h"
#include "game/services/MediationManager.h"
#include "tests/game/JourneyRig.h"

namespace {

class FirstHandJourney : public gametest::JourneyRig {
 protected:
  FirstHandJourney() : JourneyRig("journey") {}
};

TEST_F(FirstHandJourney, WinMultiplyFillUnlockEquipAndPlayWithIt) {
  StartJourney(1, true, [](game::GameDatasGorvane& d) { d.boltCount = 0; });
  if (HasFatalFailure()) return;
  const int next = static_cast<int>(game::HandEnums::Drill);
  ASSERT_FALSE(data->machineHandData[static_cast<size_t>(next)].isUnlocked);

  // Win level 1.
  Ui()->TapToPlayClicked();
  game::PlayerPoints* path = game::PlayerPoints::Instance(*e);
  ASSERT_NE(path, nullptr);
  for (int wave : {2, 3}) {
    for (int i = 0; i < wave; ++i) {
      ASSERT_FALSE(path->enemyList.empty());
      path->enemyList.front()->GetObject().GetComponent<game::EnemyInfoNew>()->EnemyMakeDead();
    }
    Step(4.0f);
  }
  Step(1.5f);
  ASSERT_TRUE(Shown(Ui()->levelCompletedAnimator)) << "the win screen";
  game::MultiplyBarController* bar = Ui()->multiplyBarController.Get();
  ASSERT_TRUE(bar->isActive) << "the bar sweeps";
  Shot("journey-1-win");

  // Stop the bar for a video.
  const int base = data->collectedBoltCountInGame;
  ASSERT_TRUE(engine::ui::PressButton(*e, "ZefkoPrefabGorvane/GameUI/WinScreen/Panel/Multiplier/Stop"));
  Step(0.62f);
  const int m = bar->StoppedMultiplier();
  Step(0.8f);
  game::FillHandController* fill = Ui()->fillHandControllerNormal.Get();
  ASSERT_TRUE(Shown(engine::Ref<engine::Object>(&fill->GetObject()))) << "the bolts go to the next hand";
  EXPECT_EQ(fill->ernedBoltText->GetText(), std::to_string(base + base * m));
  Step(1.3f);
  Shot("journey-2-fill");
  EXPECT_NEAR(data->machineHandData[static_cast<size_t>(next)].amountSpendPrice, std::min(500, base + base * m), 0.5);

  // Pay the rest by video when the level's bolts were not enough, then the unlock panel.
  Step(2.5f);
  if (!Shown(Ui()->unlockPanelParent->unlockPanel)) {
    if (Shown(fill->fill20AdButton)) {
      ASSERT_TRUE(engine::ui::PressButton(*e, "ZefkoPrefabGorvane/GameUI/WinScreen/FillHand/Half"));
      Step(2.0f);
    }
    ASSERT_TRUE(engine::ui::PressButton(*e, "ZefkoPrefabGorvane/GameUI/WinScreen/FillHand/UnlockNow"));
    Step(2.0f);
  }
  ASSERT_TRUE(Shown(Ui()->unlockPanelParent->unlockPanel)) << "the new hand is shown";
  Shot("journey-3-unlock");
  Step(2.2f);
  EXPECT_TRUE(data->machineHandData[static_cast<size_t>(next)].isUnlocked);
  ASSERT_TRUE(engine::ui::PressButton(*e, "ZefkoPrefabGorvane/GameUI/UnlockPanel/GoldenOffer/NoThanks"));
  Step(0.2f);
  // Level 2 follows level 1 through the lab map.
  ASSERT_TRUE(engine::ui::PressButton(*e, "ZefkoPrefabGorvane/GameUI/LabMap/Panel/Next"));
  WaitForLevel(2);
  if (HasFatalFailure()) return;

  // Equip it from the market.
  Ui()->OpenMarket();
  Step(1.0f);
  game::MarketController* market = game::MarketController::Instance(*e);
  ASSERT_NE(market, nullptr);
  // Opening the market pours the wallet into the next hand first; its cards wait for that.
  StepUntil([&] { return !market->stopClick; }, 5.0f);
  int card = -1;
  for (int i = 0; i < static_cast<int>(market->loadedItems.size()); ++i) {
    if (static_cast<int>(market->loadedItems[static_cast<size_t>(i)]->type) == next) card = i;
  }
  ASSERT_GE(card, 0);
  ASSERT_TRUE(market->loadedItems[static_cast<size_t>(card)]->useButtons->GetObject().ActiveInHierarchy()) << "its equip button";
  market->loadedItems[static_cast<size_t>(card)]->useButtons->Click();
  Shot("journey-4-market");
  ASSERT_TRUE(engine::ui::PressButton(*e, "ZefkoPrefabGorvane/GameUI/Market/EquipPanel/Panel/RightArm"));
  EXPECT_EQ(data->rightHandId, next);
  Step(0.6f);
  ASSERT_TRUE(engine::ui::PressButton(*e, "ZefkoPrefabGorvane/GameUI/Market/Panel/Close"));
  Step(0.5f);
  EXPECT_EQ(path = game::PlayerPoints::Instance(*e), path);
  ASSERT_NE(path->rightArmController.Get(), nullptr);
  EXPECT_EQ(path->rightArmController->handType, next) << "the arm carries it at once";

  // And in the next level.
  Ui()->LevelCompletedNewUI();
  Step(5.5f);
  if (Shown(Ui()->fillHandControllerNormal->frameNoThanks)) Ui()->fillHandControllerNormal->FinalUiNoThanksClicked();
  if (Shown(Ui()->multiplyBarController->noThanksText)) {
    Ui()->multiplyBarController->NoThanksClickedWinScreen();
    Step(5);
    Ui()->fillHandControllerNormal->FinalUiNoThanksClicked();
  }
  WaitForLevel(3);
  if (HasFatalFailure()) return;
  path = game::PlayerPoints::Instance(*e);
  ASSERT_NE(path, nullptr);
  EXPECT_EQ(path->rightArmController->handType, next) << "the next level's arm set-up reads the saved hand";
  Shot("journey-5-next-level");
}

}  // namespace
