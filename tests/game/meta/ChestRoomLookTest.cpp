// The chest room and the card screen as drawn: the authored level scene rendered offscreen at
// 540 x 960. Each picture is checked at chosen places (a chest's wood, the open chest's gold,
// the cards' faces). Set BOLTYARD_SHOTS to a folder to keep them.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <random>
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

namespace {

namespace fs = std::filesystem;
using engine::PixelImage;
using engine::Rgba8;
using engine::ui::Rect;
constexpr float kFrame = 1.0f / 60.0f;

class ChestRoomLook : public ::testing::Test {
 protected:
  ChestRoomLook() {
    std::random_device rd;
    dir = fs::temp_directory_path() / ("boltyard-chest-look-" + std::to_string(rd()));
    fs::create_directories(dir);
  }
  ~ChestRoomLook() override {
    e.reset();
    fs::remove_all(dir);
  }
  void Boot(int levelInd, int keys) {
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
    data = e->Service<engine::Resources>().LoadAsset<game::GameDatasGorvane>("Data/GameDatasGorvane");
    ASSERT_NE(data, nullptr);
    data->levelInd = levelInd;
    data->keyCount = keys;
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
  /// Pixels of `r` within `tolerance` of the colour.
  static int Count(const PixelImage& image, Rect r, int red, int green, int blue, int tolerance) {
    int n = 0;
    for (int y = static_cast<int>(r.y); y < static_cast<int>(r.y + r.height); ++y) {
      for (int x = static_cast<int>(r.x); x < static_cast<int>(r.x + r.width); ++x) {
        const Rgba8 p = image.At(x, y);
        n += std::abs(p.r - red) <= tolerance && std::abs(p.g - green) <= tolerance && std::abs(p.b - blue) <= tolerance;
      }
    }
    return n;
  }
  fs::path dir;
  std::unique_ptr<engine::Engine> e;
  std::shared_ptr<game::GameDatasGorvane> data;
};

TEST_F(ChestRoomLook, NineClosedChestsThenOpenOnesWithTheirRewards) {
  Boot(3, 3);
  auto* chest = e->FindObjectOfType<game::ChestManager>(true);
  ASSERT_NE(chest, nullptr);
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
    EXPECT_TRUE(engine::ui::PathOf(hit->GetObject()).ends_with(path)) << engine::ui::PathOf(hit->GetObject());
  }
  const Rect c4 = At("ChestRoomScreen/Panel/Chests/Chest4/Closed");
  EXPECT_GT(Count(closed, c4, 150, 92, 48, 40), 200) << "a wooden chest";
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
  auto* cards = e->FindObjectOfType<game::CardController>(true);
  ASSERT_NE(cards, nullptr);
  Ui()->LevelCompletedNewUI();
  Step(0.5f);
  const PixelImage down = Shot("cards_face_down");
  const Rect back = At("CardScreen/Panel/Frame/Card1/Back");
  EXPECT_GT(Count(down, back, 47, 126, 216, 30), 500) << "a blue card back";
  cards->ChooseFirstCard(1);
  Step(2.5f);
  const PixelImage up = Shot("cards_revealed");
  EXPECT_LT(Count(up, back, 47, 126, 216, 30), 100) << "the backs are retired";
  EXPECT_TRUE(cards->noThanks->ActiveInHierarchy());
}

}  // namespace
