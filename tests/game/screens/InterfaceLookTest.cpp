// The level interface as drawn: the authored level scene rendered offscreen at 540 x 960, with
// the heads-up display, the pause menu, a win screen and game over. Each picture is checked
// at chosen pixels (the panel's face is there, its rounded corner is not square, its labels
// left ink). Set BOLTYARD_SHOTS to a folder to keep the pictures.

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
#include "game/screens/UIManagerGorvane.h"
#include "tests/game/LookRig.h"

namespace {

using engine::PixelImage;
using engine::Rgba8;
using engine::ui::Rect;
using game::ManagerJX;

struct Rgb {
  int r, g, b;
};
bool Near(Rgba8 p, Rgb c, int tolerance) {
  return std::abs(p.r - c.r) <= tolerance && std::abs(p.g - c.g) <= tolerance && std::abs(p.b - c.b) <= tolerance;
}

constexpr Rgb kPanel{0xF4, 0xF6, 0xFA};
constexpr Rgb kInk{0x1E, 0x25, 0x30};
constexpr Rgb kWhite{255, 255, 255};
constexpr Rgb kRed{0xD6, 0x45, 0x45};
constexpr Rgb kGreen{0x3E, 0x9B, 0x4F};
constexpr Rgb kBlue{0x2F, 0x7E, 0xD8};

class InterfaceLook : public gametest::LookRig {
 protected:
  InterfaceLook() : LookRig("look") {}
  /// A panel drawn from the rounded frame: its face inside the edge, and not at the corner.
  static void ExpectPanel(const PixelImage& image, Rect r, Rgb face, const char* what) {
    SCOPED_TRACE(what);
    ASSERT_GT(r.width, 40);
    const Rgba8 inside = image.At(static_cast<int>(r.x + 10), static_cast<int>(r.y + r.height / 2));
    EXPECT_TRUE(Near(inside, face, 6)) << "no panel face inside its left edge: (" << int(inside.r) << ", " << int(inside.g) << ", "
                                       << int(inside.b) << ")";
    const Rgba8 corner = image.At(static_cast<int>(r.x + 1), static_cast<int>(r.y + r.height - 2));
    EXPECT_FALSE(Near(corner, face, 6)) << "the panel's top-left corner is square";
  }
  /// A label of `colour` left ink: some pixels of its colour, far fewer than its whole box.
  static void ExpectInk(const PixelImage& image, Rect r, Rgb colour, const char* what) {
    SCOPED_TRACE(what);
    const int ink = Count(image, r, [&](Rgba8 p) { return Near(p, colour, 40); });
    EXPECT_GT(ink, 40) << "no glyphs";
    EXPECT_LT(ink, static_cast<int>(r.width * r.height * 0.6f)) << "a block, not glyphs";
  }

};

TEST_F(InterfaceLook, TheHeadsUpDisplay) {
  Boot(3);
  if (HasFatalFailure() || IsSkipped()) return;
  const PixelImage image = Shot("hud");
  ASSERT_EQ(image.Width(), 540);
  ASSERT_EQ(image.Height(), 960);
  ExpectInk(image, At("LevelHolder/Label"), kWhite, "level label");
  ExpectInk(image, At("TapToStart/TapHint"), kWhite, "tap to play");
  // The bolt counter waits for the level's end; the buttons are faces with white icons.
  EXPECT_FALSE(Ui()->boltKeeper->ActiveInHierarchy());
  EXPECT_GT(Count(image, At("MarketButton/Button/Icon"), [](Rgba8 p) { return Near(p, kWhite, 20); }), 150) << "no market icon";
  const Rect pause = At("PauseBtn");
  EXPECT_GT(Count(image, pause, [](Rgba8 p) { return Near(p, kBlue, 12); }), 300) << "no button face";
  EXPECT_GT(Count(image, At("PauseBtn/Icon"), [](Rgba8 p) { return Near(p, kWhite, 20); }), 150) << "no pause icon";
  // The world strip's dots: the current level's is orange, the earlier ones green.
  EXPECT_GT(Count(image, At("WorldStrip/Dot2"), [](Rgba8 p) { return p.r > 200 && p.g > 100 && p.g < 170 && p.b < 80; }), 50);
  EXPECT_GT(Count(image, At("WorldStrip/Dot0"), [](Rgba8 p) { return p.g > p.r + 40 && p.g > p.b + 40; }), 50);
}

TEST_F(InterfaceLook, ThePauseMenu) {
  Boot(3);
  if (HasFatalFailure() || IsSkipped()) return;
  Ui()->Pause();
  const PixelImage image = Shot("pause");
  ExpectPanel(image, At("PauseMenu/Panel"), kPanel, "pause panel");
  ExpectInk(image, At("PauseMenu/Panel/Title"), kInk, "title");
  ExpectInk(image, At("PauseMenu/Panel/Sound/Caption"), kInk, "sound caption");
  ExpectInk(image, At("PauseMenu/Panel/Resume/Label"), kWhite, "resume");
  EXPECT_GT(Count(image, At("PauseMenu/Panel/Sound/Switch"), [](Rgba8 p) { return Near(p, kGreen, 12); }), 300) << "no switch face";
}

TEST_F(InterfaceLook, AWinScreen) {
  Boot(3);
  if (HasFatalFailure() || IsSkipped()) return;
  Ui()->LevelCompletedNewUI();
  StepUntil([&] { return Ui()->levelCompletedAnimator && Ui()->levelCompletedAnimator->ActiveInHierarchy(); }, 5);
  Step(0.5f);
  const PixelImage image = Shot("win");
  ExpectPanel(image, At("WinScreen/Panel/Header"), kPanel, "win card's header");
  // With the multiplier off the card is its header alone: no empty plate stands where the offer
  // would be.
  const Rect offer = At("WinScreen/Panel/Multiplier/Backing");
  const Rgba8 below = image.At(static_cast<int>(offer.x + offer.width / 2), static_cast<int>(offer.y + offer.height / 2));
  EXPECT_FALSE(Near(below, kPanel, 6)) << "an empty plate under the header";
  ExpectInk(image, At("WinScreen/Panel/Title"), kInk, "title");
  ExpectInk(image, At("WinScreen/Panel/Bolts/Amount"), kWhite, "bolt amount");
  // The payout's bolt is drawn in gold.
  EXPECT_GT(Count(image, At("WinScreen/Panel/Bolts/Icon"), [](Rgba8 p) { return p.r > 200 && p.g > 140 && p.b < 120; }), 100)
      << "no bolt icon";
}

TEST_F(InterfaceLook, GameOver) {
  Boot(3);
  if (HasFatalFailure() || IsSkipped()) return;
  Ui()->GameOver(false);
  StepUntil([&] { return Ui()->gameOverAnimator && Ui()->gameOverAnimator->ActiveInHierarchy(); }, 5);
  Step(0.5f);
  const PixelImage image = Shot("gameover");
  ExpectPanel(image, At("GameOver/Panel"), kPanel, "game-over panel");
  ExpectInk(image, At("GameOver/Panel/Title"), kRed, "title");
  ExpectInk(image, At("GameOver/Panel/Retry/Label"), kWhite, "retry");
  EXPECT_GT(Count(image, At("GameOver/Panel/Retry"), [](Rgba8 p) { return Near(p, kGreen, 12); }), 500) << "no retry face";
}

}  // namespace
