// The chest room and the card screen as drawn: the authored level scene rendered offscreen at
// 540 x 960. Each picture is checked at chosen places (a chest's wood, the open chest's gold,
// the cards' faces). Set BOLTYARD_SHOTS to a folder to keep them.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/Engine.h"
#include "engine/content/Resources.h"
#include "engine/content/SceneManager.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ObjectPath.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiEventSystem.h"
#include "engine/window/PixelImage.h"
#include "engine/window/Window.h"
#include "game/GameTypes.h"
#include "game/core/GameDatasGorvane.h"
#include "game/levels/ManagerJX.h"
#include "game/meta/CardController.h"
#include "game/meta/ChestManager.h"
#include "game/screens/UIManagerGorvane.h"
#include "tests/game/LookRig.h"

namespace {

using engine::PixelImage;
using engine::Rgba8;
using engine::ui::Rect;

// Adds a key count to the rig's Boot, since the keys and the level decide which screen a win leads
// to: three keys open the chest room, level 7 without keys the cards.
class ChestRoomLook : public gametest::LookRig {
 protected:
  ChestRoomLook() : LookRig("chest-look") {}
  void Boot(int levelInd, int keys) {
    LookRig::Boot(levelInd, [keys](game::GameDatasGorvane& d) { d.keyCount = keys; });
  }
};

TEST_F(ChestRoomLook, NineClosedChestsThenOpenOnesWithTheirRewards) {
  Boot(3, 3);
  // A fatal failure or a skip inside Boot leaves only Boot, so the test has to check for both and
  // return by itself.
  if (HasFatalFailure() || IsSkipped()) return;
  auto* chest = e->FindObjectOfType<game::ChestManager>(true);
  ASSERT_NE(chest, nullptr);
  // A roll of 0 is below one half, so the hand comes at the first opening that allows it and the
  // picture doesn't depend on chance.
  chest->handRoll = [] { return 0.0f; };
  Ui()->LevelCompletedNewUI();
  Step(0.5f);
  const PixelImage closed = Shot("chest_room_closed");
  // Each chest takes the taps on its own picture.
  for (int i = 0; i < 9; ++i) {
    const std::string path = "ChestRoomScreen/Panel/Chests/Chest" + std::to_string(i);
    const Rect r = At((path + "/Closed").c_str());
    const engine::ui::Graphic* hit = e->Service<engine::ui::UiEventSystem>().Raycast({r.x + r.width / 2, r.y + r.height / 2});
    ASSERT_NE(hit, nullptr) << path;
    // The path is given without its leading objects, hence the comparison of endings. The tap must
    // land on the chest object itself, not on its "Closed" child.
    EXPECT_TRUE(engine::ui::PathOf(hit->GetObject()).ends_with(path)) << engine::ui::PathOf(hit->GetObject());
  }
  const Rect c4 = At("ChestRoomScreen/Panel/Chests/Chest4/Closed");
  EXPECT_GT(Count(closed, c4, 150, 92, 48, 40), 200) << "a wooden chest";
  // Opens chests 0, 4 and 8, which spends all three keys; that is why the button for earning keys
  // is expected afterwards.
  for (int i = 0; i < 3; ++i) chest->OpenChest(i * 4);
  Step(2.5f);
  const PixelImage opened = Shot("chest_room_opened");
  const Rect c0 = At("ChestRoomScreen/Panel/Chests/Chest0/Open");
  EXPECT_GT(Count(opened, c0, 242, 193, 78, 40), 50) << "the open chest's gold";
  EXPECT_TRUE(chest->GetKeyBtn->ActiveInHierarchy());
  Shot("chest_room_earn_keys");
}

TEST_F(ChestRoomLook, TheCardsFaceDownThenRevealed) {
  Boot(7, 0);
  if (HasFatalFailure() || IsSkipped()) return;
  auto* cards = e->FindObjectOfType<game::CardController>(true);
  ASSERT_NE(cards, nullptr);
  Ui()->LevelCompletedNewUI();
  Step(0.5f);
  const PixelImage down = Shot("cards_face_down");
  // Card1 is also the card chosen below, so the same spot is measured before and after the reveal:
  // over 500 pixels of the back's blue first, under 100 later.
  const Rect back = At("CardScreen/Panel/Frame/Card1/Back");
  EXPECT_GT(Count(down, back, 47, 126, 216, 30), 500) << "a blue card back";
  cards->ChooseFirstCard(1);
  // Gives the reveal time to finish before the picture is taken.
  Step(2.5f);
  const PixelImage up = Shot("cards_revealed");
  EXPECT_LT(Count(up, back, 47, 126, 216, 30), 100) << "the backs are retired";
  EXPECT_TRUE(cards->noThanks->ActiveInHierarchy());
}

}  // namespace
