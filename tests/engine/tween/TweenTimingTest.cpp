// The clocks of tweens and delayed calls: each timing class at time scale 1 and 0, delays,
// and the rule that no time from before a tween's creation counts.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/tween/TweenManager.h"

namespace {

using engine::Component;
using engine::Ease;
using engine::Engine;
using engine::Tween;
using engine::UpdateType;

// Lets a test run its own code inside Update or FixedUpdate, which is how tweens get created at a
// chosen point within a frame.
struct Host : Component {
  ENGINE_COMPONENT(Host)
 public:
  float value = 0;
  int fixedSteps = 0;
  std::function<void()> onUpdate, onFixed;
  void Update() override {
    // Calling an empty std::function throws, and most tests leave at least one of the two unset.
    if (onUpdate) onUpdate();
  }
  void FixedUpdate() override {
    // Counted before the callback runs, so code inside the first fixed step reads 1, not 0.
    ++fixedSteps;
    if (onFixed) onFixed();
  }
};

// Linear ease ties value to time: half the duration gives half the way, which the numeric checks
// below rely on.
Tween ValueTween(Engine& e, Host* h, float to, float seconds) {
  return e.Tweens()
      .To(
          h, [h] { return h->value; }, [h](float v) { h->value = v; }, to, seconds)
      .SetEase(Ease::Linear);
}

TEST(TweenTiming, EachClassAtTimeScaleOneAndZero) {
  enum class Kind { Tween, DelayedCall };
  struct Case {
    const char* name;
    Kind kind;
    // Applied straight after creation and before any step, while the tween has not advanced and
    // still takes timing settings.
    std::function<void(Tween&)> setup;
    bool runsAtScale1, runsAtScale0;
  };
  const Case cases[] = {
      {"tween (scaled by default)", Kind::Tween, [](Tween&) {}, true, false},
      {"tween, UpdateType::Unscaled", Kind::Tween, [](Tween& t) { t.SetUpdate(UpdateType::Unscaled); }, true, true},
      {"tween, SetIgnoreTimeScale", Kind::Tween, [](Tween& t) { t.SetIgnoreTimeScale(true); }, true, true},
      {"tween, UpdateType::Fixed", Kind::Tween, [](Tween& t) { t.SetUpdate(UpdateType::Fixed); }, true, false},
      {"delayed call (ignores the time scale)", Kind::DelayedCall, [](Tween&) {}, true, true},
      {"delayed call, UpdateType::Fixed", Kind::DelayedCall, [](Tween& t) { t.SetUpdate(UpdateType::Fixed); }, true,
       false},
      {"delayed call, SetIgnoreTimeScale(false)", Kind::DelayedCall, [](Tween& t) { t.SetIgnoreTimeScale(false); },
       true, false},
  };
  for (const auto& c : cases) {
    // Each row gets a new engine per scale, so no clock or leftover tween carries over from one
    // run to the next.
    for (float scale : {1.0f, 0.0f}) {
      Engine e;
      auto* h = e.CreateObject("h")->AddComponent<Host>();
      e.SetTimeScale(scale);
      bool called = false;
      Tween t = c.kind == Kind::Tween ? ValueTween(e, h, 1.0f, 0.5f)
                                      : e.Tweens().DelayedCall(h, 0.5f, [&called] { called = true; });
      c.setup(t);
      e.StepSeconds(0.25f);
      // A quarter second is half of the 0.5 s duration. A tween must be near 0.5 and a call must
      // not have fired yet, which catches a clock that runs too fast.
      const bool halfway = c.kind == Kind::Tween ? h->value > 0.4f && h->value < 0.6f : !called;
      // One second in total is twice the duration, so anything whose clock moves at all has ended
      // by now.
      e.StepSeconds(0.75f);
      const bool ran = c.kind == Kind::Tween ? h->value == 1.0f : called;
      const bool expected = scale == 1.0f ? c.runsAtScale1 : c.runsAtScale0;
      EXPECT_EQ(ran, expected) << c.name << " at time scale " << scale;
      if (expected) {
        EXPECT_TRUE(halfway) << c.name << " at time scale " << scale << ": runs at the speed of its clock";
        EXPECT_FALSE(t.IsActive()) << c.name;
      } else {
        // A stopped clock must leave the tween pending. Reading only the value could not tell
        // waiting from having been dropped.
        EXPECT_TRUE(t.IsActive()) << c.name << ": waits, it is not lost";
        if (c.kind == Kind::Tween) {
          EXPECT_EQ(h->value, 0.0f) << c.name;
        }
      }
    }
  }
}

TEST(TweenTiming, ScaledTweensFollowTheTimeScaleAndUnscaledOnesDoNot) {
  Engine e;
  auto* h = e.CreateObject("h")->AddComponent<Host>();
  float other = 0;
  e.SetTimeScale(0.5f);
  ValueTween(e, h, 1.0f, 1.0f);
  e.Tweens()
      .To(
          h, [&] { return other; }, [&](float v) { other = v; }, 1.0f, 1.0f)
      .SetEase(Ease::Linear)
      .SetUpdate(UpdateType::Unscaled);
  // Ten frames make 0.5 s of real time. At scale 0.5 the first tween sees 0.25 s and the unscaled
  // one sees it all.
  e.StepFrames(10, 0.05f);
  EXPECT_NEAR(h->value, 0.25f, 1e-5f);
  EXPECT_NEAR(other, 0.5f, 1e-5f);
}

TEST(TweenTiming, DelayCountsInTheTweensOwnClock) {
  Engine e;
  auto* h = e.CreateObject("h")->AddComponent<Host>();
  Tween t = ValueTween(e, h, 1.0f, 0.2f).SetDelay(0.2f);
  int starts = 0;
  t.OnStart([&] { ++starts; });
  // Uses up half of the 0.2 s delay, so neither the start nor OnStart may have happened.
  e.Step(0.1f);
  EXPECT_FALSE(t.IsStarted());
  EXPECT_EQ(starts, 0);
  e.SetTimeScale(0);
  // Half a second of real time is more than the whole delay, so a delay counted on the wrong clock
  // would show here.
  e.StepFrames(5, 0.1f);
  EXPECT_FALSE(t.IsStarted()) << "a scaled tween's delay waits at time scale 0";
  e.SetTimeScale(1);
  // The second scaled 0.1 s completes the delay. The tween starts with nothing left over, so its
  // value is still 0.
  e.Step(0.1f);
  EXPECT_EQ(starts, 1);
  EXPECT_EQ(h->value, 0.0f);
  // 0.1 s of a 0.2 s tween is half the way. The next step finishes it, and OnStart is not run a
  // second time.
  e.Step(0.1f);
  EXPECT_NEAR(h->value, 0.5f, 1e-5f);
  e.Step(0.1f);
  EXPECT_EQ(h->value, 1.0f);
  EXPECT_EQ(starts, 1);
}

TEST(TweenTiming, ATweenMadeDuringAFrameCountsNoTimeFromBeforeIt) {
  Engine e;
  auto* h = e.CreateObject("h")->AddComponent<Host>();
  Tween made;
  bool started = false;
  h->onUpdate = [&] {
    // Only the second frame creates the tween, so there is earlier time that could wrongly be
    // counted.
    if (e.GetTime().frameCount != 2) return;
    made = ValueTween(e, h, 1.0f, 1.0f).OnStart([&] { started = true; });
  };
  e.Step(0.1f);
  e.Step(0.1f);  // made in Update: this frame's 0.1 s lies before it
  EXPECT_TRUE(started) << "it starts in the pass of the frame it was made in";
  EXPECT_EQ(h->value, 0.0f);
  e.Step(0.1f);
  EXPECT_NEAR(h->value, 0.1f, 1e-5f);

  // Made between frames (as tests and end-of-frame code do): the next frame counts in full.
  Engine e2;
  auto* h2 = e2.CreateObject("h")->AddComponent<Host>();
  e2.Step(0.1f);
  ValueTween(e2, h2, 1.0f, 1.0f);
  e2.Step(0.1f);
  EXPECT_NEAR(h2->value, 0.1f, 1e-5f);
}

TEST(TweenTiming, ADelayedCallOfZeroRunsInTheSameFramesPass) {
  Engine e;
  auto* h = e.CreateObject("h")->AddComponent<Host>();
  std::vector<std::string> order;
  h->onUpdate = [&] {
    // Made before "update" is pushed, yet expected after it: a zero delay waits for the tween pass
    // and does not run inside DelayedCall.
    if (e.GetTime().frameCount == 1) e.Tweens().DelayedCall(h, 0.0f, [&] { order.push_back("call"); });
    order.push_back("update");
  };
  e.Step(0.1f);
  EXPECT_EQ(order, (std::vector<std::string>{"update", "call"}));
}

TEST(TweenTiming, FixedCallsCountWholeStepsFromTheirCreation) {
  Engine e;
  auto* h = e.CreateObject("h")->AddComponent<Host>();
  // Starts at -1, a value no step count can have, so a call that never ran is not mistaken for one
  // at step 0.
  int firstAt = -1, secondAt = -1;
  // Made before any step: steps 1..5 make 0.1 s (5 × 0.02 s, despite float rounding).
  e.Tweens().DelayedCall(h, 0.1f, [&] { firstAt = h->fixedSteps; }).SetUpdate(UpdateType::Fixed);
  // Made inside step 1 (in FixedUpdate, before that step's tween pass): step 1 counts 0.
  h->onFixed = [&] {
    if (h->fixedSteps != 1) return;
    e.Tweens().DelayedCall(h, 0.1f, [&] { secondAt = h->fixedSteps; }).SetUpdate(UpdateType::Fixed);
  };
  e.StepFrames(20, 0.02f);
  // The tween pass follows FixedUpdate, so the counter already includes the step in which the call
  // runs.
  EXPECT_EQ(firstAt, 5);
  // Steps 2 to 6 supply the five steps of 0.02 s, because step 1 does not count for a call made
  // within it.
  EXPECT_EQ(secondAt, 6);
}

TEST(TweenTiming, FixedTweensAdvanceByTheStepInsideFixedSteps) {
  Engine e;
  auto* h = e.CreateObject("h")->AddComponent<Host>();
  // 0.1 s is five steps of 0.02 s, so the value grows by 0.2 in each step's pass.
  ValueTween(e, h, 1.0f, 0.1f).SetUpdate(UpdateType::Fixed);
  std::vector<float> seen;
  h->onFixed = [&] { seen.push_back(h->value); };  // before the step's tween pass
  e.StepFrames(3, 0.04f);                          // two steps per frame
  ASSERT_EQ(seen.size(), 6u);
  EXPECT_EQ(seen[0], 0.0f);
  // Each sample is taken before that step's pass and so shows the passes already done: one pass
  // gives 0.2, and the sixth sample follows five and gives 1.
  EXPECT_NEAR(seen[1], 0.2f, 1e-5f);
  EXPECT_NEAR(seen[5], 1.0f, 1e-5f);
}

}  // namespace
