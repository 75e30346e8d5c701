// Animation events: each fires exactly once per pass of its clip time (start, middle and end
// of a looping clip, across long frames), follows scaled time unless the animator runs
// unscaled, reaches receivers by name, and survives handlers that change the animator.

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <memory>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/animation/AnimationEventReceiver.h"
#include "engine/animation/Animator.h"

namespace {

using engine::AnimationClip;
using engine::AnimationEvent;
using engine::AnimatorController;

class EventLog : public engine::Component, public engine::AnimationEventReceiver {
  ENGINE_COMPONENT(EventLog)

 public:
  struct Call {
    std::string name;
    int64_t frame;
    int intParameter;
  };
  std::vector<Call> calls;
  std::function<void(const AnimationEvent&)> onEvent;
  bool handles = true;

  bool OnAnimationEvent(const AnimationEvent& e) override {
    if (!handles) return false;
    calls.push_back({e.functionName, GetEngine().GetTime().frameCount, e.intParameter});
    if (onEvent) onEvent(e);
    return true;
  }
  std::vector<std::string> Names() const {
    std::vector<std::string> out;
    for (const auto& c : calls) out.push_back(c.name);
    return out;
  }
  std::vector<int64_t> Frames() const {
    std::vector<int64_t> out;
    for (const auto& c : calls) out.push_back(c.frame);
    return out;
  }
};

AnimationEvent At(float time, std::string name, int arg = 0) {
  AnimationEvent e;
  e.time = time;
  e.functionName = std::move(name);
  e.intParameter = arg;
  return e;
}

// One looping or one-shot state whose clip carries the given events.
std::shared_ptr<AnimatorController> Clip(float length, bool loop, std::vector<AnimationEvent> events) {
  auto c = std::make_shared<AnimatorController>();
  auto& layer = c->AddLayer("Base");
  c->AddState(layer, "Walk", AnimationClip{.name = "Walk", .length = length, .loop = loop, .events = std::move(events)});
  return c;
}

struct Rig {
  engine::Engine engine;
  engine::Object* robot = engine.CreateObject("Robot");
  EventLog* log = robot->AddComponent<EventLog>();
  engine::Animator* anim = robot->AddComponent<engine::Animator>();
};

TEST(AnimationEvent, LoopingClipFiresStartMiddleAndEndOncePerPass) {
  Rig r;
  // Out of order on purpose: the animator sorts by time.
  r.anim->SetController(Clip(1, true, {At(1, "End"), At(0, "Start"), At(0.5f, "Middle")}));
  r.engine.StepFrames(20, 0.125f);  // 2.5 s in exactly representable steps
  EXPECT_EQ(r.log->Names(), (std::vector<std::string>{"Start", "Middle", "End", "Start", "Middle", "End", "Start", "Middle"}));
  // Start at the first frame; a frame that lands exactly on an event's time fires it then;
  // the end of one pass and the start of the next fire together, end first.
  EXPECT_EQ(r.log->Frames(), (std::vector<int64_t>{1, 4, 8, 8, 12, 16, 16, 20}));
}

TEST(AnimationEvent, OneLongFrameFiresEveryPassInOrder) {
  Rig r;
  r.anim->SetController(Clip(1, true, {At(0.25f, "A"), At(0.75f, "B")}));
  r.engine.Step(0.1f);
  r.engine.Step(2.4f);  // a stall: 0.1 → 2.5 s in one frame
  EXPECT_EQ(r.log->Names(), (std::vector<std::string>{"A", "B", "A", "B", "A"}));
}

TEST(AnimationEvent, OneShotClipFiresItsEndOnceAndNeverAgain) {
  Rig r;
  r.anim->SetController(Clip(0.5f, false, {At(0.5f, "BossPunchFrame", 177)}));
  r.engine.StepFrames(60, 1.0f / 60);
  ASSERT_EQ(r.log->calls.size(), 1u);
  EXPECT_EQ(r.log->calls[0].intParameter, 177);
  EXPECT_GT(r.anim->GetCurrentAnimatorStateInfo().normalizedTime, 1.9f);  // the state stays at its end
}

struct ScaleCase {
  const char* label;
  engine::Animator::UpdateMode mode;
  size_t expectedCalls;
};

void PrintTo(const ScaleCase& c, std::ostream* os) { *os << c.label; }

class AnimationEventTimeScale : public ::testing::TestWithParam<ScaleCase> {};

TEST_P(AnimationEventTimeScale, FollowsTheUpdateModesClock) {
  Rig r;
  r.anim->updateMode = GetParam().mode;
  r.anim->SetController(Clip(1, true, {At(0.25f, "Tick")}));
  r.engine.SetTimeScale(0);
  r.engine.StepFrames(60, 1.0f / 60);  // one second of frames at time scale 0
  EXPECT_EQ(r.log->calls.size(), GetParam().expectedCalls) << GetParam().label;
}

INSTANTIATE_TEST_SUITE_P(Modes, AnimationEventTimeScale,
                         ::testing::Values(ScaleCase{"scaled time stands still", engine::Animator::UpdateMode::Normal, 0},
                                           ScaleCase{"unscaled time goes on", engine::Animator::UpdateMode::UnscaledTime, 1}),
                         [](const auto& param) { return param.param.mode == engine::Animator::UpdateMode::Normal ? "Scaled" : "Unscaled"; });

TEST(AnimationEvent, SpeedScalesTheClip) {
  Rig r;
  r.anim->speed = 2;
  r.anim->SetController(Clip(1, true, {At(0.5f, "Half")}));
  r.engine.StepFrames(2, 0.125f);  // 0.25 s of frames = 0.5 s of clip
  EXPECT_EQ(r.log->calls.size(), 1u);
}

TEST(AnimationEvent, SwitchedOffAnimatorHoldsItsPlaceAndGoesOn) {
  Rig r;
  r.anim->SetController(Clip(1, true, {At(0.5f, "Half")}));
  r.engine.StepFrames(3, 0.125f);  // 0.375 s
  r.anim->SetEnabled(false);
  r.engine.StepFrames(8, 0.125f);
  EXPECT_TRUE(r.log->calls.empty());
  r.anim->SetEnabled(true);
  r.engine.Step(0.125f);  // 0.5 s of clip: it resumed where it stopped
  EXPECT_EQ(r.log->calls.size(), 1u);
}

TEST(AnimationEvent, ReactivatedObjectStartsOverAtTheDefaultState) {
  Rig r;
  r.anim->SetController(Clip(1, true, {At(0, "Start")}));
  r.engine.StepFrames(4, 0.125f);
  ASSERT_EQ(r.log->calls.size(), 1u);
  r.robot->SetActive(false);
  r.robot->SetActive(true);
  r.engine.Step(0.125f);
  EXPECT_EQ(r.log->calls.size(), 2u);
  EXPECT_NEAR(r.anim->GetCurrentAnimatorStateInfo().time, 0.125f, 1e-6f);
}

TEST(AnimationEvent, UnhandledEventWarnsOnce) {
  Rig r;
  r.log->handles = false;
  r.engine.Log().SetCapture(true);
  r.anim->SetController(Clip(0.25f, true, {At(0.1f, "CameraShake")}));
  r.engine.StepFrames(30, 1.0f / 60);  // two passes
  int lines = 0;
  for (const auto& l : r.engine.Log().Captured()) lines += l.text.find("CameraShake") != std::string::npos;
  EXPECT_EQ(lines, 1);
}

TEST(AnimationEvent, HandlerThatSwitchesTheAnimatorOffStopsTheRestOfTheFrame) {
  Rig r;
  r.anim->SetController(Clip(1, true, {At(0.25f, "WalkTime"), At(0.5f, "Later")}));
  r.log->onEvent = [&](const AnimationEvent& e) {
    if (e.functionName == "WalkTime") r.anim->SetEnabled(false);
  };
  r.engine.Step(0.75f);
  EXPECT_EQ(r.log->Names(), (std::vector<std::string>{"WalkTime"}));
}

TEST(AnimationEvent, HandlerThatReplacesTheControllerIsSafe) {
  Rig r;
  auto first = Clip(1, true, {At(0.25f, "Swap"), At(0.5f, "Old")});
  r.anim->SetController(first);
  r.log->onEvent = [&](const AnimationEvent& e) {
    if (e.functionName == "Swap") r.anim->SetController(Clip(1, true, {At(0, "New")}));
  };
  first.reset();  // only the animator holds the old controller now
  r.engine.Step(0.75f);
  r.engine.Step(0.125f);
  EXPECT_EQ(r.log->Names(), (std::vector<std::string>{"Swap", "New"}));
}

TEST(AnimationEvent, SendAnimationEventReachesEveryReceiver) {
  Rig r;
  auto* second = r.robot->AddComponent<EventLog>();
  second->SetEnabled(false);  // a message reaches switched-off components too
  EXPECT_TRUE(r.anim->SendAnimationEvent(At(0, "PlaySounds", 20)));
  EXPECT_EQ(r.log->calls.size(), 1u);
  ASSERT_EQ(second->calls.size(), 1u);
  EXPECT_EQ(second->calls[0].intParameter, 20);
}

}  // namespace
