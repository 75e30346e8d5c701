// The offers and the world map as drawn: the authored level scene rendered offscreen at
// 540 x 960 with the turret choice, the golden-drone question, the bonus offer, and the world
// map on its own camera. Each picture is checked at chosen places (the panel's face, ink of the
// titles, the map's ground under its camera). Set BOLTYARD_SHOTS to a folder to keep them.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <random>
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

namespace {

namespace fs = std::filesystem;
using engine::PixelImage;
using engine::Rgba8;
using engine::ui::Rect;
constexpr float kFrame = 1.0f / 60.0f;

bool Near(Rgba8 p, int r, int g, int b, int tolerance) {
  return std::abs(p.r - r) <= tolerance && std::abs(p.g - g) <= tolerance && std::abs(p.b - b) <= tolerance;
}

class OffersLook : public ::testing::Test {
 protected:
  OffersLook() {
    std::random_device rd;
    dir = fs::temp_directory_path() / ("boltyard-offers-look-" + std::to_string(rd()));
    fs::create_directories(dir);
  }
  ~OffersLook() override {
    e.reset();
    fs::remove_all(dir);
  }
  void Boot(int levelInd) {
    engine::EngineOptions o;
    o.dataDir = dir.string();
    o.contentDir = BOLTYARD_CONTENT_DIR;
    e = std::make_unique<engine::Engine>(o);
    e->Log().SetStderrLevel(engine::LogLevel::Off);
    e->Log().SetCapture(true);
    engine::WindowSettings s;
    s.offscreen = true;
    s.drawEveryFrame = false;
    if (!e->Service<engine::Window>().Open(s)) {
      if (e->Log().Contains("the video system does not start")) GTEST_SKIP() << "SDL's offscreen video driver cannot start here";
      FAIL() << "the offscreen window does not open";
    }
    game::RegisterGameTypes(*e);
    auto data = e->Service<engine::Resources>().LoadAsset<game::GameDatasGorvane>("Data/GameDatasGorvane");
    ASSERT_NE(data, nullptr);
    data->levelInd = levelInd;
    data->mapIndex = data->pointIndex = data->enemyIndex = data->stopIndex = data->mapPieceIndex = 0;
    ASSERT_TRUE(e->Service<engine::SceneManager>().LoadScene(1));
    for (int i = 0; i < 10 && !(Builder() && Builder()->Started()); ++i) e->Step(kFrame);
    ASSERT_NE(Ui(), nullptr);
    Step(2.5f);
  }
  game::ManagerJX* Builder() const { return game::ManagerJX::Instance(*e); }
  game::UIManagerGorvane* Ui() const { return Builder() ? Builder()->_gameUIManager.Get() : nullptr; }
  void Step(float seconds) {
    for (float t = 0; t < seconds; t += kFrame) e->Step(kFrame);
  }
  PixelImage Shot(const char* name) {
    e->Step(kFrame);
    PixelImage image = e->Service<engine::Window>().Capture();
    if (const char* keep = std::getenv("BOLTYARD_SHOTS")) image.WritePng(std::string(keep) + "/" + name + ".png");
    return image;
  }
  Rect At(const char* path) {
    engine::Transform* t = Ui()->GetObject().GetTransform().Find(path);
    if (!t) {
      ADD_FAILURE() << "no " << path << " in the interface";
      return {};
    }
    auto* rt = t->GetObject().GetComponent<engine::ui::RectTransform>();
    return rt ? rt->ScreenRect() : Rect{};
  }
  static int Count(const PixelImage& image, Rect r, int red, int green, int blue, int tolerance) {
    int n = 0;
    for (int y = static_cast<int>(r.y); y < static_cast<int>(r.y + r.height); ++y) {
      for (int x = static_cast<int>(r.x); x < static_cast<int>(r.x + r.width); ++x) n += Near(image.At(x, y), red, green, blue, tolerance);
    }
    return n;
  }
  /// A panel face at the left edge's middle and ink in the title.
  void ExpectPanelWithTitle(const PixelImage& image, const char* panel, const char* title) {
    SCOPED_TRACE(panel);
    const Rect r = At(panel);
    ASSERT_GT(r.width, 40);
    EXPECT_TRUE(Near(image.At(static_cast<int>(r.x + 10), static_cast<int>(r.y + r.height / 2)), 0xF4, 0xF6, 0xFA, 8));
    const int ink = Count(image, At(title), 0x1E, 0x25, 0x30, 40);
    EXPECT_GT(ink, 40) << "no title glyphs";
  }

  fs::path dir;
  std::unique_ptr<engine::Engine> e;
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
