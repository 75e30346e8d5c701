// The offers and the world map as drawn: the authored level scene rendered offscreen at
// 540 x 960 with the turret choice, the golden-drone question, the bonus offer, and the world
// map on its own camera. Each picture is checked at chosen places (the panel's face, ink of the
// titles, the map's ground under its camera). Set BOLTYARD_SHOTS to a folder to keep them.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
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
#include "game/core/ObjectManagerNew.h"
#include "game/levels/ManagerJX.h"
#include "game/levels/MapParent.h"
#include "game/levels/PlayerMap.h"
#include "game/screens/UIManagerGorvane.h"
#include "tests/game/LookRig.h"

namespace {

using engine::PixelImage;
using engine::Rgba8;
using engine::ui::Rect;

bool Near(Rgba8 p, int r, int g, int b, int tolerance) {
  return std::abs(p.r - r) <= tolerance && std::abs(p.g - g) <= tolerance && std::abs(p.b - b) <= tolerance;
}

class OffersLook : public gametest::LookRig {
 protected:
  OffersLook() : LookRig("offers-look") {}
  /// A panel face at the left edge's middle and ink in the title.
  void ExpectPanelWithTitle(const PixelImage& image, const char* panel, const char* title) {
    SCOPED_TRACE(panel);
    const Rect r = At(panel);
    ASSERT_GT(r.width, 40);
    EXPECT_TRUE(Near(image.At(static_cast<int>(r.x + 10), static_cast<int>(r.y + r.height / 2)), 0xF4, 0xF6, 0xFA, 8));
    const int ink = Count(image, At(title), 0x1E, 0x25, 0x30, 40);
    EXPECT_GT(ink, 40) << "no title glyphs";
  }
};

TEST_F(OffersLook, TheTurretChoice) {
  Boot(7);
  if (HasFatalFailure() || IsSkipped()) return;
  Ui()->ShowTurretUI();
  const PixelImage image = Shot("turret-choice");
  ExpectPanelWithTitle(image, "TurretChoice/Panel", "TurretChoice/Panel/Title");
  // The first turret's green "use" face; the others' orange video faces.
  EXPECT_GT(Count(image, At("TurretChoice/Panel/Content/Card0/Button"), 0x3E, 0x9B, 0x4F, 16), 300);
  EXPECT_GT(Count(image, At("TurretChoice/Panel/Content/Card1/Button"), 0xF0, 0x8A, 0x24, 16), 300);
  e->SetTimeScale(1);
}

TEST_F(OffersLook, TheGoldenDroneQuestionAndTheBonusOffer) {
  Boot(7);
  if (HasFatalFailure() || IsSkipped()) return;
  Ui()->ShowAreYouSurePopup();
  PixelImage image = Shot("drone-question");
  ExpectPanelWithTitle(image, "DroneQuestion/Panel", "DroneQuestion/Panel/Title");
  Ui()->areYouSureDroneUI->SetActive(false);
  Ui()->bonusLevelHolder->SetActive(true);
  image = Shot("bonus-offer");
  ExpectPanelWithTitle(image, "BonusOffer/Panel", "BonusOffer/Panel/Title");
  EXPECT_GT(Count(image, At("BonusOffer/Panel/Play"), 0xF0, 0x8A, 0x24, 16), 500) << "the play face";
}

TEST_F(OffersLook, TheTurretOverlayOnTheTutorialLevel) {
  Boot(3);
  if (HasFatalFailure() || IsSkipped()) return;
  Ui()->ShowTurretUI();
  const PixelImage image = Shot("turret-tutorial");
  EXPECT_GT(Count(image, At("TurretTutorial/Hint/Label"), 255, 255, 255, 30), 40) << "the hint";
  e->SetTimeScale(1);
}

TEST_F(OffersLook, TheWorldMapOnItsOwnCamera) {
  Boot(5);
  if (HasFatalFailure() || IsSkipped()) return;
  game::ObjectManagerNew* registry = game::ObjectManagerNew::Instance(*e);
  ASSERT_NE(registry, nullptr);
  ASSERT_TRUE(registry->mapParent);
  Ui()->tapToPlay->SetActive(false);
  registry->mapParent->SetActive(true);
  Step(1.0f);
  PixelImage image = Shot("world-map");
  // The map's ground (green) fills the middle of the screen, seen from above.
  EXPECT_GT(Count(image, Rect{120, 330, 300, 300}, 0x6E, 0x8A, 0x5A, 40), 2000) << "no map ground in view";
  auto* figure = registry->mapParent->GetComponentInChildren<game::PlayerMap>();
  ASSERT_NE(figure, nullptr);
  for (int i = 0; i < 400 && figure->Status() != game::PlayerMap::kPunchDone; ++i) e->Step(kFrame);
  EXPECT_EQ(figure->Status(), game::PlayerMap::kPunchDone) << "walked, punched through the animation's event";
  Step(0.3f);  // the visit ends 0.2 s later: the interface moves on to the next level
  EXPECT_TRUE(Builder()->mapEnabled);
  Shot("world-map-lit");
}

}  // namespace
