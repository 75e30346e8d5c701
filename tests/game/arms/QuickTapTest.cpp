// A tap whose press and release reach the game in the same frame (a trackpad tap, a fast click)
// strikes a robot of level 1 like any longer tap, whether it comes through the window's events
// or through an input script.
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "engine/Engine.h"
#include "engine/content/Resources.h"
#include "engine/content/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptInputSource.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/window/Window.h"
#include "game/arms/LeftArmControllerNew.h"
#include "game/core/GameManager.h"
#include "game/core/ObjectManagerNew.h"
#include "game/levels/PlayerPoints.h"
#include "game/robots/EnemyInfoNew.h"
#include "game/robots/EnemyMove.h"
#include "tests/game/SceneRig.h"

namespace {

// Boots the level scene, starts play with one quick tap and strikes a robot with a second, then
// watches the arm's reach and the robot's health. The test runs once per input path: SetUp opens
// an offscreen window only for WindowEvents, and QuickTap either pushes SDL events to that window
// or adds a one-line input script. Both halves of a tap are queued before the next step, so one
// frame receives them together.
enum class Path { WindowEvents, InputScript };

// GoogleTest finds this by argument-dependent lookup. The suite's name generator prints through it
// too, so the text must stay valid as part of a test name.
void PrintTo(Path p, std::ostream* os) { *os << (p == Path::WindowEvents ? "WindowEvents" : "InputScript"); }

class QuickTapTest : public gametest::SceneRig, public ::testing::WithParamInterface<Path> {
 protected:
  QuickTapTest() : SceneRig("quick-tap") {}

  void SetUp() override {
    e = gametest::MakeGameEngine(dir);
    if (GetParam() == Path::WindowEvents) {
      engine::WindowSettings s;
      s.offscreen = true;
      s.drawEveryFrame = false;
      // Where offscreen video cannot start, the run is skipped and not failed. The macro also
      // returns from SetUp, so no scene is loaded.
      if (!e->Service<engine::Window>().Open(s)) GTEST_SKIP() << "SDL's offscreen video does not start here";
      // Open leaves its context current: that is how the window's id is found without a handle.
      SDL_Window* w = SDL_GL_GetCurrentWindow();
      ASSERT_NE(w, nullptr);
      windowId = SDL_GetWindowID(w);
    }
    data = e->Service<engine::Resources>().LoadAsset<game::GameDatasGorvane>("Data/GameDatasGorvane");
    ASSERT_NE(data, nullptr);
    // The level is chosen before LoadScene, so that the scene is built for it.
    data->levelInd = 1;
    ASSERT_TRUE(e->Service<engine::SceneManager>().LoadScene(1));
    // Builder() may still be null in the first frames, hence the test before Started(). The wait
    // can also run out, which the assertion after it catches.
    StepUntil([&] { return Builder() && Builder()->Started(); }, 1);
    ASSERT_NE(Builder(), nullptr);
    Step(2.3f);
  }

  /// A press and its release at `screen` (pixels, bottom-left origin), both in this frame's input.
  void QuickTap(engine::Vec2 screen) {
    if (GetParam() == Path::WindowEvents) {
      // As the window system posts a click: window units from the top left.
      const int height = e->Service<engine::Screen>().Height();
      // Pixel centres lie at half units, so 0.5 comes off before rounding, and y is also flipped.
      // lround takes halves away from zero: x = 270 gives 269.5 and then 270.
      const int x = static_cast<int>(std::lround(screen.x - 0.5f));
      const int y = static_cast<int>(std::lround(static_cast<float>(height) - screen.y - 0.5f));
      for (Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
        SDL_Event ev{};
        ev.type = type;
        ev.button.windowID = windowId;
        ev.button.button = SDL_BUTTON_LEFT;
        ev.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
        ev.button.clicks = 1;
        ev.button.x = x;
        ev.button.y = y;
        // SDL_PushEvent returns 1 when the event was queued, 0 when it was filtered out and a
        // negative number on error. A failed assertion leaves only this helper, not the test that
        // called it.
        ASSERT_EQ(SDL_PushEvent(&ev), 1) << SDL_GetError();
      }
    } else {
      // The script line is stamped with the current unscaled time, so the tap is already due when
      // the next frame reads its input.
      const double now = e->GetTime().unscaledTime;
      auto parsed = engine::ParseInputScript("at " + std::to_string(now) + " tap " + std::to_string(screen.x) + " " +
                                             std::to_string(screen.y) + "\n");
      ASSERT_TRUE(parsed.Ok()) << parsed.ErrorText();
      e->Service<engine::Input>().AddSource(std::make_unique<engine::ScriptInputSource>(*e, std::move(parsed.events)));
    }
  }

  // Set by SetUp for WindowEvents only; the script path leaves it at 0 and does not read it.
  Uint32 windowId = 0;
};

// The first tap only starts the level. The second is aimed at the hips as the camera sees them at
// that moment.
TEST_P(QuickTapTest, StrikesTheRobotUnderTheFinger) {
  QuickTap({270, 480});
  Step(0.5f);
  ASSERT_TRUE(game::GameManager::Instance(*e)->RunGame()) << "the quick tap on the screen started the level";

  game::PlayerPoints* path = game::PlayerPoints::Instance(*e);
  ASSERT_NE(path, nullptr);
  ASSERT_GE(path->enemyList.size(), 2u);
  engine::Transform* root = path->enemyList[1]->GetTransform().Parent();
  ASSERT_NE(root, nullptr);
  auto* robot = root->GetObject().GetComponentInChildren<game::EnemyInfoNew>();
  ASSERT_NE(robot, nullptr);
  engine::Transform* hips = root->Find("Ragdoll/mixamorig:Hips");
  ASSERT_NE(hips, nullptr);
  const float before = robot->healtValue;
  auto* arm = game::ObjectManagerNew::Instance(*e)->leftArm->GetComponent<game::LeftArmControllerNew>();
  ASSERT_NE(arm, nullptr);
  engine::Camera* cam = engine::Camera::Main(*e);
  ASSERT_NE(cam, nullptr);
  const engine::Vec3 at = cam->WorldToScreenPoint(hips->Position());
  // A point behind the camera would also yield an x and y, but a tap there would not be on the
  // robot.
  ASSERT_GT(at.z, 0);

  QuickTap({at.x, at.y});
  float furthest = 0;
  // The largest reach over 60 frames is kept, because the hand may be on its way back by the last
  // one.
  for (int i = 0; i < 60; ++i) {
    e->Step(kFrame);
    furthest = std::max(furthest, arm->ArmZ());
  }
  EXPECT_GT(furthest, 3) << "the left hand flew out";
  EXPECT_LT(robot->healtValue, before) << "the robot was struck";
}

INSTANTIATE_TEST_SUITE_P(SameFrame, QuickTapTest, ::testing::Values(Path::WindowEvents, Path::InputScript),
                         [](const auto& p) { return ::testing::PrintToString(p.param); });

}  // namespace
