#pragma once
// The rig of the tests that look at the game as drawn: the authored level scene rendered
// offscreen at 540 x 960, and the means to find an interface part on the picture and count its
// pixels. Set BOLTYARD_SHOTS to a folder to keep the pictures.

#include <cstdlib>
#include <functional>
#include <string>

#include "engine/content/Resources.h"
#include "engine/content/SceneManager.h"
#include "engine/ui/RectTransform.h"
#include "engine/window/PixelImage.h"
#include "engine/window/Window.h"
#include "game/GameTypes.h"
#include "tests/game/SceneRig.h"

namespace gametest {

class LookRig : public SceneRig {
 protected:
  explicit LookRig(const std::string& tag) : SceneRig(tag) {}

  /// The level scene at `levelInd` (the map's progress at its start, then `prepare`'s changes to
  /// the record), drawn offscreen and stepped until the start fade is over. Skips where SDL's
  /// offscreen video cannot start.
  void Boot(int levelInd, const std::function<void(game::GameDatasGorvane&)>& prepare = {}) {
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
    data->mapIndex = data->pointIndex = data->enemyIndex = data->stopIndex = data->mapPieceIndex = 0;
    if (prepare) prepare(*data);
    ASSERT_TRUE(e->Service<engine::SceneManager>().LoadScene(1));
    for (int i = 0; i < 10 && !(Builder() && Builder()->Started()); ++i) e->Step(kFrame);
    ASSERT_NE(Ui(), nullptr);
    Step(2.5f);
  }
  /// The next frame as drawn, kept under BOLTYARD_SHOTS as `name`.png when that is set.
  engine::PixelImage Shot(const char* name) {
    e->Step(kFrame);
    engine::PixelImage image = e->Service<engine::Window>().Capture();
    if (const char* keep = std::getenv("BOLTYARD_SHOTS")) image.WritePng(std::string(keep) + "/" + name + ".png");
    return image;
  }
  /// A part of the interface by its path under the interface root, in screen pixels.
  engine::ui::Rect At(const char* path) {
    engine::Transform* t = Ui()->GetObject().GetTransform().Find(path);
    if (!t) {
      ADD_FAILURE() << "no " << path << " in the interface";
      return {};
    }
    auto* rt = t->GetObject().GetComponent<engine::ui::RectTransform>();
    return rt ? rt->ScreenRect() : engine::ui::Rect{};
  }
  /// Pixels of `r` that `match`.
  static int Count(const engine::PixelImage& image, engine::ui::Rect r, const std::function<bool(engine::Rgba8)>& match) {
    int n = 0;
    for (int y = static_cast<int>(r.y); y < static_cast<int>(r.y + r.height); ++y) {
      for (int x = static_cast<int>(r.x); x < static_cast<int>(r.x + r.width); ++x) n += match(image.At(x, y)) ? 1 : 0;
    }
    return n;
  }
  /// Pixels of `r` within `tolerance` of the colour.
  static int Count(const engine::PixelImage& image, engine::ui::Rect r, int red, int green, int blue, int tolerance) {
    return Count(image, r, [=](engine::Rgba8 p) {
      return std::abs(p.r - red) <= tolerance && std::abs(p.g - green) <= tolerance && std::abs(p.b - blue) <= tolerance;
    });
  }
};

}  // namespace gametest
