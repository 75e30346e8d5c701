// The camera's shakes: overlapping magnitude shakes share one clock and end at rest, press
// shakes end where the camera started, the curve shake reads its curves, and the head-bob.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/content/Resources.h"
#include "engine/input/Input.h"
#include "engine/tween/TweenManager.h"
#include "game/GameTypes.h"
#include "game/levels/CamShake.h"
#include "game/levels/CameraMovement.h"
#include "game/levels/MainCameraShake.h"

namespace {

using engine::Vec3;
using game::CameraMovement;
using game::CamShake;
using game::MainCameraShake;

// Turns counted frames into seconds. The tests that step without giving a frame length rely on the
// engine's default step being this long.
constexpr float kFrame = 1.0f / 60.0f;

class CameraShakeTest : public ::testing::Test {
 protected:
  CameraShakeTest() {
    // Nothing is printed while the tests run, but messages are still captured, since the head-bob
    // test searches the log.
    e.Log().SetStderrLevel(engine::LogLevel::Off);
    e.Log().SetCapture(true);
    camera = e.CreateObject("Main Camera");
    camera->GetTransform().SetLocalPosition(rest);
  }
  engine::Transform& T() { return camera->GetTransform(); }
  engine::Engine e;
  engine::Object* camera = nullptr;
  // Deliberately away from the origin, so a shake that returns to where it began can be told from
  // one that returns to zero. Its initializer runs before the constructor body, which already uses
  // it.
  const Vec3 rest{1, 2, -10};
};

TEST_F(CameraShakeTest, OneMagnitudeShakeRunsForItsDurationAndEndsAtRest) {
  auto* movement = camera->AddComponent<CameraMovement>();
  EXPECT_FLOAT_EQ(movement->elasped, 0.1f) << "until a shake starts";
  e.StepFrames(1);
  movement->CameraShake(0.6f);
  int frames = 0;
  // A shake is over when no routine is left. The limit of 120 frames, 2 s at this step, keeps a
  // shake that never ends from hanging the test.
  while (e.Routines().Count() > 0 && frames < 120) {
    EXPECT_FLOAT_EQ(T().LocalPosition().z, rest.z);
    e.StepFrames(1);
    ++frames;
  }
  EXPECT_NEAR(frames * kFrame, 0.3f, 1.5f * kFrame);
  EXPECT_EQ(T().LocalPosition(), rest);
}

TEST_F(CameraShakeTest, OverlappingMagnitudeShakesEndTogetherAndLeaveNoOffset) {
  // Which of the two routines sees the clock run out first depends on the frame time; the
  // camera must come home either way.
  for (float frame : {1.0f / 60.0f, 1.0f / 50.0f, 1.0f / 30.0f}) {
    SCOPED_TRACE(testing::Message() << "frame " << frame);
    T().SetLocalPosition(rest);
    // Each frame length gets its own component, destroyed at the end of the pass, so no clock or
    // rest position carries over.
    auto* movement = camera->AddComponent<CameraMovement>();
    e.StepFrames(1, frame);
    movement->CameraShake(0.6f);
    e.StepSeconds(0.1f, frame);
    ASSERT_EQ(e.Routines().Count(), 1u);
    ASSERT_NE(T().LocalPosition(), rest) << "the first shake has moved the camera";

    // Started while the camera is displaced. The second shake must not take that place as its
    // rest, or the camera would end with an offset.
    movement->CameraShake(0.6f);
    EXPECT_LE(movement->elasped, frame) << "the second resets the shared clock";
    // With two routines feeding one clock, a frame of 1/60 s adds 1/30 s, so the 0.3 s are used up
    // after about nine frames, or 0.15 s.
    int frames = 0;
    int framesWithOneLeft = 0;
    while (e.Routines().Count() > 0 && frames < 120) {
      EXPECT_FLOAT_EQ(T().LocalPosition().z, rest.z);
      e.StepFrames(1, frame);
      ++frames;
      if (e.Routines().Count() == 1) ++framesWithOneLeft;
    }
    // Both add the frame time to the one clock: 0.3 s of clock in about 0.15 s (give or
    // take the frame the clock crosses 0.3 in, and the frame the last routine notices).
    EXPECT_NEAR(frames * frame, 0.15f, 2 * frame);
    EXPECT_LE(framesWithOneLeft, 1) << "they end in the same frame or the next";
    EXPECT_EQ(T().LocalPosition(), rest) << "back where the camera was before the first shake";

    // A later shake takes the camera's new place as its rest.
    const Vec3 moved{5, 5, 5};
    T().SetLocalPosition(moved);
    movement->CameraShake(0.2f);
    // Longer than the 0.3 s of a single shake, so it has ended and the camera must be at the new
    // place, not the old one.
    e.StepSeconds(0.5f, frame);
    EXPECT_EQ(T().LocalPosition(), moved);
    e.Destroy(movement);
    e.StepFrames(1, frame);
  }
}

TEST_F(CameraShakeTest, OverlappingPressShakesEndAtTheStartPosition) {
  camera->AddComponent<MainCameraShake>();
  auto& input = e.Service<engine::Input>();
  e.StepFrames(1);  // started: the start position is taken
  EXPECT_EQ(MainCameraShake::Instance(e), camera->GetComponent<MainCameraShake>());
  // The position is taken once at the start, and each shake returns there, so a press during
  // another shake cannot pick up a displaced position.
  EXPECT_EQ(camera->GetComponent<MainCameraShake>()->originalPos, rest);

  auto press = [&] {
    input.Feed(engine::InputEvent::Press({100, 100}));
    input.Feed(engine::InputEvent::Release({100, 100}));
  };
  press();
  // Half of the first shake's 0.2 s, so the two overlap and the first one ends while the second is
  // still running.
  e.StepFrames(6);  // 0.1 s into the first
  press();
  int frames = 0;
  while (e.Routines().Count() > 0 && frames < 120) {
    const Vec3 p = T().LocalPosition();
    // The shake sets x and y to plus or minus 0.1 outright instead of adding them to the rest
    // position of 1 and 2; z stays where it was.
    EXPECT_NEAR(std::fabs(p.x), 0.1f, 1e-6f);
    EXPECT_NEAR(std::fabs(p.y), 0.1f, 1e-6f);
    EXPECT_FLOAT_EQ(p.z, rest.z);
    e.StepFrames(1);
    ++frames;
  }
  EXPECT_NEAR(frames * kFrame, 0.2f, 2.5f * kFrame) << "the second press's full 0.2 s";
  EXPECT_EQ(T().LocalPosition(), rest);
}

TEST_F(CameraShakeTest, CurveShakeReadsTheFirstPartOfItsCurvesThenCentres) {
  auto* shake = camera->AddComponent<CamShake>();
  shake->camShakeX = engine::AnimationCurve::Linear(0, 0, 1, 1);
  shake->camShakeY = engine::AnimationCurve::Linear(0, 0, 1, -1);
  shake->camShakeZ = engine::AnimationCurve::Constant(0.5f);
  shake->multiplier = 2;
  e.StepFrames(1);
  // The call's 1.5 times the multiplier of 2 gives the scale of 3, so the constant z curve of 0.5
  // puts the camera at 1.5.
  shake->Shake(1.5f);  // scale 3
  std::vector<Vec3> seen;
  while (e.Routines().Count() > 0 && seen.size() < 120) {
    seen.push_back(T().LocalPosition());
    e.StepFrames(1);
  }
  // The clock gains frame time / 0.5 a frame: 0.25 s, over the curves' [0, 0.5).
  EXPECT_NEAR(seen.size() * kFrame, 0.25f, 1.5f * kFrame);
  ASSERT_FALSE(seen.empty());
  for (const Vec3& p : seen) {
    EXPECT_NEAR(p.y, -p.x, 1e-5f);
    EXPECT_FLOAT_EQ(p.z, 1.5f);
    EXPECT_LT(p.x, 3 * 0.5f);
  }
  // The clock moves 1/30 a frame, so the last of about 15 samples lies near 0.47 on the curve.
  // Times 3 that is about 1.4, between the 1.2 required here and the limit of 1.5 above.
  EXPECT_GT(seen.back().x, 3 * 0.4f);
  // This shake ends at the local origin, not at the rest position the camera had before it.
  EXPECT_EQ(T().LocalPosition(), Vec3::Zero());
}

TEST_F(CameraShakeTest, RandomizedCurveShakeFlipsEachAxisForTheWholeShake) {
  auto* shake = camera->AddComponent<CamShake>();
  // Constant curves of 1 leave the signs as the one thing that can vary, so a change during a
  // shake would show up at once.
  shake->camShakeX = engine::AnimationCurve::Constant(1);
  shake->camShakeY = engine::AnimationCurve::Constant(1);
  shake->camShakeZ = engine::AnimationCurve::Constant(1);
  shake->randomize = true;
  e.StepFrames(1);
  bool sawFlip = false;
  // Eight runs over three axes give 24 signs, which makes it very unlikely that a working shake
  // shows no negative one.
  for (int run = 0; run < 8; ++run) {
    shake->Shake(1);
    const Vec3 first = T().LocalPosition();
    while (e.Routines().Count() > 0) {
      EXPECT_EQ(T().LocalPosition(), first) << "one set of signs per shake";
      e.StepFrames(1);
    }
    for (int i = 0; i < 3; ++i) {
      EXPECT_FLOAT_EQ(std::fabs(first[i]), 1.0f);
      sawFlip = sawFlip || first[i] < 0;
    }
  }
  EXPECT_TRUE(sawFlip);
}

// The instance is claimed on waking and only while none exists. Destroying its owner empties it,
// and a component that woke earlier does not step in.
TEST_F(CameraShakeTest, TheFirstCamShakeToWakeIsTheInstance) {
  EXPECT_EQ(CamShake::Instance(e), nullptr);
  auto* first = camera->AddComponent<CamShake>();
  auto* second = e.CreateObject("other")->AddComponent<CamShake>();
  EXPECT_EQ(CamShake::Instance(e), first);
  e.Destroy(camera);
  e.StepFrames(1);
  EXPECT_EQ(CamShake::Instance(e), nullptr) << "gone with its owner; the second woke too early to claim it";
  (void)second;
}

TEST_F(CameraShakeTest, HeadBobSwingsUntilStopped) {
  auto* movement = camera->AddComponent<CameraMovement>();
  e.StepFrames(1);
  movement->PlayerMoveAnim();
  // Each swing starts the next one, which may already have taken a frame's step.
  e.StepSeconds(1.4f + kFrame);
  EXPECT_NEAR(T().LocalEulerAngles().x, 0.5f, 0.1f);
  EXPECT_TRUE(e.Tweens().IsTweening("Move"));
  e.StepSeconds(1.4f);
  EXPECT_NEAR(T().LocalEulerAngles().x, 359.5f, 0.1f);
  // Half a swing, so the stop comes in mid-movement and the angle has to freeze there instead of
  // finishing the swing.
  e.StepSeconds(0.7f);
  movement->StopPlayerMoveAnim();
  EXPECT_TRUE(e.Log().Contains("STOPPED", engine::LogLevel::Info));
  EXPECT_FALSE(e.Tweens().IsTweening("Move"));
  const Vec3 stopped = T().LocalEulerAngles();
  e.StepSeconds(1.0f);
  EXPECT_EQ(T().LocalEulerAngles(), stopped);
}

// Stands outside the fixture because the content folder has to be given to the engine when it is
// constructed.
TEST(CameraShakeContent, CurvesAndSettingsLoadFromDesignerFiles) {
  std::random_device rd;
  // The random suffix keeps test runs at the same time from sharing a folder.
  const auto dir = std::filesystem::temp_directory_path() /
                   ("boltyard-camshake-" + std::to_string(rd()) + "-" + std::to_string(rd()));
  std::filesystem::create_directories(dir / "Resources");
  // The temporary stream is destroyed at the end of this statement, which closes the file, so its
  // content is written out before the engine loads it.
  std::ofstream(dir / "Resources" / "ShakeCam.json") << R"({
    "name": "ShakeCam",
    "components": [
      {"type": "CamShake", "fields": {
        "camShakeX": {"keys": [{"time": 0, "value": 0}, {"time": 1, "value": 4}], "interpolation": 0},
        "multiplier": 3, "randomize": true, "time": 0.25}},
      {"type": "CameraMovement", "fields": {"duration": 0.5}},
      {"type": "MainCameraShake"}, {"type": "FixCamMain"}, {"type": "FixCamPerspective"}
    ]})";
  {
    engine::EngineOptions o;
    o.contentDir = dir.string();
    engine::Engine e(o);
    e.Log().SetStderrLevel(engine::LogLevel::Off);
    e.Log().SetCapture(true);
    // The component names in the file can be resolved only once the game's types are registered,
    // so this has to come before Load.
    game::RegisterGameTypes(e);
    engine::Object* cam = e.Service<engine::Resources>().Load("ShakeCam");
    ASSERT_NE(cam, nullptr);
    auto* shake = cam->GetComponent<CamShake>();
    ASSERT_NE(shake, nullptr);
    // The keys are 0 at time 0 and 4 at time 1, so a straight line gives 2 halfway.
    EXPECT_FLOAT_EQ(shake->camShakeX.Evaluate(0.5f), 2.0f);
    EXPECT_FLOAT_EQ(shake->multiplier, 3);
    EXPECT_TRUE(shake->randomize);
    EXPECT_FLOAT_EQ(shake->time, 0.25f);
    EXPECT_FLOAT_EQ(cam->GetComponent<CameraMovement>()->duration, 0.5f);
    EXPECT_FALSE(e.Log().Contains("", engine::LogLevel::Error)) << "no load errors";
  }
  // The engine went out of scope above, before its content folder is deleted. With an error code
  // passed, a failed removal does not throw and so does not fail the test.
  std::error_code ec;
  std::filesystem::remove_all(dir, ec);
}

}  // namespace
