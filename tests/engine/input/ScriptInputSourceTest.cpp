// Script-driven input: presses arrive in the frame their (unscaled) time is reached, object
// presses go through the main camera, and failures are logged without stopping the run.

#include <gtest/gtest.h>

#include <memory>

#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptInputSource.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace {

// Parses a script, hands its events to a source attached to the Input service and steps the engine
// until they take effect. The source releases events by unscaled engine time, so a test controls
// them through the steps it runs. Object paths are looked up when their event is due, which lets
// the tests build their objects after the script is parsed but before the first step.
struct ScriptRun {
  engine::Engine engine;
  engine::Input& input = engine.Service<engine::Input>();
  explicit ScriptRun(const char* script) {
    auto parsed = engine::ParseInputScript(script);
    EXPECT_TRUE(parsed.Ok()) << parsed.ErrorText();
    input.AddSource(std::make_unique<engine::ScriptInputSource>(engine, std::move(parsed.events)));
  }
  // Steps 1/60 s frames until the primary press goes down; returns the frame's unscaled time.
  double UntilDown(int maxFrames = 600) {
    // Steps before it looks, so a second call does not find the press that the first one returned
    // on. The default of 600 frames covers ten seconds, and the -1 for no press fails the time
    // comparisons in the callers.
    for (int i = 0; i < maxFrames; ++i) {
      engine.Step(1.0f / 60);
      if (input.GetMouseButtonDown(0)) return engine.GetTime().unscaledTime;
    }
    return -1;
  }
};

TEST(ScriptInput, PressesArriveAtTheirTimes) {
  ScriptRun r("at 0.5 press 270 480\nat 1 release\nat 2 tap 10 20");
  // An event arrives in the first frame at or past its time, hence a tolerance of one frame.
  EXPECT_NEAR(r.UntilDown(), 0.5, 1.0 / 60);
  EXPECT_EQ(r.input.MousePosition(), (engine::Vec3{270, 480, 0}));
  int upFrames = 0;
  // Stops at 1.5 s, after the release at 1 and well before the tap at 2.
  while (r.engine.GetTime().unscaledTime < 1.5) {
    r.engine.Step(1.0f / 60);
    if (r.input.GetMouseButtonUp(0)) {
      ++upFrames;
      EXPECT_NEAR(r.engine.GetTime().unscaledTime, 1.0, 1.0 / 60);
    }
  }
  EXPECT_EQ(upFrames, 1);
  EXPECT_NEAR(r.UntilDown(), 2.0, 1.0 / 60);
  r.engine.Step(1.0f / 60);
  EXPECT_TRUE(r.input.GetMouseButtonUp(0));  // the tap's release, one frame later
}

TEST(ScriptInput, TimesAreUnscaled) {
  ScriptRun r("at 1 key escape");
  r.engine.SetTimeScale(0);
  bool seen = false;
  // Sixty frames make up the one second and the other ten are slack. With the time scale at 0, a
  // source on scaled time would never get there.
  for (int i = 0; i < 70 && !seen; ++i) {
    r.engine.Step(1.0f / 60);
    seen = r.input.GetKeyDown(engine::Key::Escape);
  }
  EXPECT_TRUE(seen);
}

TEST(ScriptInput, ObjectPressGoesToItsScreenPoint) {
  ScriptRun r("at 0 press-object \"Robot/Hips\"\nat 0.1 tap-object Missing\nat 0.2 quit");
  // The camera looks from (0, 1, -10) and the hips are at (2, 1, 0), off its axis, so a press at
  // the screen centre would miss them.
  auto* camObj = r.engine.CreateObject("Main Camera");
  camObj->SetTag(engine::Camera::kMainCameraTag);
  camObj->GetTransform().SetPosition({0, 1, -10});
  auto* cam = camObj->AddComponent<engine::Camera>();
  auto* robot = r.engine.CreateObject("Robot");
  auto* hips = r.engine.CreateObject("Hips", &robot->GetTransform());
  hips->GetTransform().SetLocalPosition({2, 1, 0});
  r.engine.Log().SetCapture(true);
  r.engine.Step(1.0f / 60);
  ASSERT_TRUE(r.input.GetMouseButtonDown(0));
  // The pointer is where the hips are on screen, so a camera ray through it hits them.
  const engine::Ray ray = cam->ScreenPointToRay(r.input.MousePosition());
  // Projects the hips onto the ray to get the point of the ray nearest to them. The distance
  // checked next is how far the ray misses.
  const engine::Vec3 hit = ray.GetPoint(engine::Vec3::Dot(hips->GetTransform().Position() - ray.origin, ray.direction));
  EXPECT_LT(engine::Vec3::Distance(hit, hips->GetTransform().Position()), 1e-3f);
  // Passes 0.1 and 0.2 s: the missing object is logged with its script line, and the quit after it
  // is still carried out.
  r.engine.StepSeconds(0.3f);
  EXPECT_TRUE(r.engine.Log().Contains("line 2", engine::LogLevel::Error));
  EXPECT_TRUE(r.engine.QuitRequested());
}

TEST(ScriptInput, ObjectPressWithoutMainCameraIsSkipped) {
  ScriptRun r("at 0 press-object Robot");
  r.engine.CreateObject("Robot");
  r.engine.Log().SetCapture(true);
  r.engine.Step(1.0f / 60);
  // Without a camera there is no screen point for an object in the world, so the press is dropped
  // and not sent to some default position.
  EXPECT_FALSE(r.input.GetMouseButtonDown(0));
  EXPECT_TRUE(r.engine.Log().Contains("no main camera", engine::LogLevel::Error));
}

TEST(ScriptInput, InterfaceElementIsPressedAtTheCentreOfItsRectangle) {
  ScriptRun r("at 0 tap-object \"Canvas/Play\"");  // no camera needed
  auto* canvas = r.engine.CreateObject("Canvas");
  canvas->AddComponent<engine::ui::RectTransform>();
  canvas->AddComponent<engine::ui::Canvas>();
  auto* play = r.engine.CreateObject("Play", &canvas->GetTransform());
  auto* rect = play->AddComponent<engine::ui::RectTransform>();
  rect->SetSizeDelta({100, 60});
  rect->SetAnchoredPosition({100, -200});
  r.engine.Step(1.0f / 60);
  ASSERT_TRUE(r.input.GetMouseButtonDown(0));
  // With the centre at (270, 480) this gives x = 270 + 100 and y = 480 - 200.
  EXPECT_EQ(r.input.MousePosition(), (engine::Vec3{370, 280, 0}));  // the screen centre + (100, -200)
}

TEST(ScriptInput, FindByPathPrefersRootsAndWalksChildren) {
  engine::Engine e;
  auto* other = e.CreateObject("Level");
  // Created before the root of the same name, so a search that took the first match in creation
  // order would return the wrong one.
  auto* nested = e.CreateObject("Robot", &other->GetTransform());  // a "Robot" that is not a root
  auto* root = e.CreateObject("Robot");
  auto* hips = e.CreateObject("Hips", &root->GetTransform());
  EXPECT_EQ(engine::ScriptInputSource::FindByPath(e, "Robot"), root);
  EXPECT_EQ(engine::ScriptInputSource::FindByPath(e, "Robot/Hips"), hips);
  EXPECT_EQ(engine::ScriptInputSource::FindByPath(e, "Level/Robot"), nested);
  // A path that breaks off gives null and not the last object that was found.
  EXPECT_EQ(engine::ScriptInputSource::FindByPath(e, "Robot/Head"), nullptr);
}

}  // namespace
