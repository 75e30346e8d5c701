// The field-of-view fitters against the screens they were tuned for.
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "game/levels/FixCamMain.h"
#include "game/levels/FixCamPerspective.h"

namespace {

using engine::Camera;
using game::FixCamMain;
using game::FixCamPerspective;

// Both fitters run on one engine per screen size, and after a single frame each camera's field of
// view must equal its old value times a factor. FixCamMain divides a value from its aspect table
// by the aspect, while FixCamPerspective divides 0.5625 by it. The other tests read the table
// through TableValue() and check that a fitter without a camera only logs an error.
TEST(FixCam, FitsTheFieldOfViewToTheScreenAspect) {
  struct Case {
    int width, height;
    float mainFactor;         // b / a
    float perspectiveFactor;  // 0.5625 / a
  };
  const Case cases[] = {
      {540, 960, 0.6f / 0.5625f, 1.0f},     // 9:16, the design: 16/15 and unchanged
      {768, 1024, 0.82f / 0.75f, 0.75f},   // 3:4
      {1000, 2400, 0.48f / (1000.0f / 2400.0f), 0.5625f / (1000.0f / 2400.0f)},  // below every row
      {400, 500, 0.85f / 0.8f, 0.5625f / 0.8f},  // the top row's edge
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.width << "x" << c.height);
    engine::Engine e;
    e.Service<engine::Screen>().SetSize(c.width, c.height);
    engine::Object* mainObject = e.CreateObject("Main Camera");
    // The main fitter sits on an object of its own and finds its camera by this tag; the side
    // fitter uses the camera beside it.
    mainObject->SetTag(Camera::kMainCameraTag);
    auto* main = mainObject->AddComponent<Camera>();
    main->fieldOfView = 60;
    e.CreateObject("fitter")->AddComponent<FixCamMain>();
    engine::Object* ortho = e.CreateObject("Side Camera");
    auto* side = ortho->AddComponent<Camera>();
    // The two cameras start from different angles to show that each factor scales the camera's own
    // value. At 3:4 the main one goes from 60 to 65.6 and this one from 40 to 30.
    side->fieldOfView = 40;
    ortho->AddComponent<FixCamPerspective>();
    e.StepFrames(1);
    EXPECT_NEAR(main->fieldOfView, 60 * c.mainFactor, 1e-3f);
    EXPECT_NEAR(side->fieldOfView, 40 * c.perspectiveFactor, 1e-3f);
  }
}

TEST(FixCam, TableRowsApplyFromTheirThresholdUp) {
  struct Case {
    float aspect;
    float b;
  };
  // Pairs sit on both sides of a threshold: 0.45 still reads 0.5, while 0.449 drops to the lowest
  // value, 0.48.
  const Case cases[] = {
      {1.2f, 0.85f}, {0.8f, 0.85f},   {0.79f, 0.83f}, {0.77f, 0.83f}, {0.76f, 0.82f}, {0.74f, 0.78f},
      {0.72f, 0.75f}, {0.69f, 0.73f}, {0.66f, 0.7f},  {0.64f, 0.67f}, {0.61f, 0.65f}, {0.59f, 0.63f},
      {0.5625f, 0.6f}, {0.52f, 0.53f}, {0.5f, 0.53f}, {0.46f, 0.5f},  {0.45f, 0.5f},  {0.449f, 0.48f},
  };
  for (const Case& c : cases) EXPECT_FLOAT_EQ(FixCamMain::TableValue(c.aspect), c.b) << c.aspect;
}

TEST(FixCam, WithoutACameraItLogsAndLeavesThingsAlone) {
  engine::Engine e;
  // The errors are expected, so they stay off stderr and are captured for the checks below.
  e.Log().SetStderrLevel(engine::LogLevel::Off);
  e.Log().SetCapture(true);
  e.CreateObject("fitter")->AddComponent<FixCamMain>();
  e.CreateObject("lonely")->AddComponent<FixCamPerspective>();
  e.StepFrames(1);
  EXPECT_TRUE(e.Log().Contains("FixCamMain: there is no main camera", engine::LogLevel::Error));
  EXPECT_TRUE(e.Log().Contains("FixCamPerspective: 'lonely' has no camera", engine::LogLevel::Error));
}

}  // namespace
