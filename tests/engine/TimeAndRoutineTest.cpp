// Clocks, fixed steps and routines: each timing class at time scale 1 and 0.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/Engine.h"

namespace {

using engine::Component;
using engine::Engine;
using engine::Routine;

// Counts fixed steps for the clock test and, in the routine tests, is the component that the
// routines belong to.
class Host : public Component {
  ENGINE_COMPONENT(Host)
 public:
  int fixedSteps = 0;
  void FixedUpdate() override { ++fixedSteps; }
};

TEST(Time, FixedStepsFollowScaledTime) {
  Engine e;
  auto* h = e.CreateObject("h")->AddComponent<Host>();
  // One second in steps of 0.02 s gives 50 fixed steps, though the frames come at 60 a second.
  e.StepSeconds(1.0f, 1.0f / 60.0f);
  EXPECT_EQ(h->fixedSteps, 50);
  e.SetTimeScale(0);
  e.StepSeconds(1.0f);
  EXPECT_EQ(h->fixedSteps, 50) << "no physics steps at time scale 0";
  EXPECT_EQ(e.GetTime().deltaTime, 0.0f);
  EXPECT_GT(e.GetTime().unscaledDeltaTime, 0.0f) << "frames go on";
  // At scale 2, half a second of frames is one second of scaled time: 50 more steps, 100 in all.
  e.SetTimeScale(2);
  e.StepSeconds(0.5f);
  EXPECT_EQ(h->fixedSteps, 100);
}

struct Probe : Component {
  ENGINE_COMPONENT(Probe)
 public:
  // Starts at a value no delta can have, so the test fails if FixedUpdate did not run.
  float seen = -1;
  int steps = 0;
  void FixedUpdate() override {
    seen = Time().deltaTime;
    ++steps;
  }
};

TEST(Time, LongFrameIsCappedAndFixedDeltaInsideFixedUpdate) {
  Engine e;
  auto* p = e.CreateObject("p")->AddComponent<Probe>();
  e.Step(5.0f);  // a stall
  EXPECT_FLOAT_EQ(p->seen, 0.02f);
  // Without the cap, 5 s at 0.02 s a step would be 250 steps; 17 steps cover 0.34 s.
  EXPECT_LE(p->steps, 17) << "at most maximumDeltaTime of physics per frame";
}

// --- Routines -------------------------------------------------------------------------------

struct Trace {
  std::vector<std::string> events;
};

// The coroutine frame copies the pointer, not the Trace, so the Trace must still exist whenever
// the routine resumes. The same goes for the routines below.
Routine WaitScaled(Trace* t, float s) {
  co_await engine::WaitSeconds(s);
  t->events.push_back("scaled");
}
Routine WaitReal(Trace* t, float s) {
  co_await engine::WaitRealSeconds(s);
  t->events.push_back("real");
}
Routine WaitFixed(Trace* t) {
  co_await engine::NextFixedStep();
  t->events.push_back("fixed");
}
Routine WaitFrame(Trace* t) {
  co_await engine::NextFrame();
  t->events.push_back("frame");
}

TEST(Routine, TimingClassesAtTimeScaleOneAndZero) {
  struct Case {
    const char* name;
    float timeScale;
    bool expectResumed;
  };
  // One second of frames at the given time scale; each routine waits 0.5 s or one step.
  const Case cases[] = {
      {"scaled", 1, true}, {"scaled", 0, false}, {"real", 1, true},  {"real", 0, true},
      {"fixed", 1, true},  {"fixed", 0, false},  {"frame", 1, true}, {"frame", 0, true},
  };
  // A new engine for each case keeps the time scale and the events of one row out of the next.
  for (const auto& c : cases) {
    Engine e;
    auto* h = e.CreateObject("h")->AddComponent<Host>();
    Trace t;
    e.SetTimeScale(c.timeScale);
    std::string n = c.name;
    if (n == "scaled") h->StartRoutine(WaitScaled(&t, 0.5f));
    if (n == "real") h->StartRoutine(WaitReal(&t, 0.5f));
    if (n == "fixed") h->StartRoutine(WaitFixed(&t));
    if (n == "frame") h->StartRoutine(WaitFrame(&t));
    // One second is twice the longest wait, so a routine that has not resumed by now is held by
    // its clock, not short of time.
    e.StepSeconds(1.0f);
    EXPECT_EQ(!t.events.empty(), c.expectResumed) << c.name << " at time scale " << c.timeScale;
  }
}

Routine Sequence(Trace* t) {
  t->events.push_back("begin");
  co_await engine::WaitSeconds(-3);  // a negative wait is a zero wait, still one frame
  t->events.push_back("after-negative");
  co_await engine::WaitSeconds(0.25f);
  t->events.push_back("after-quarter");
}

TEST(Routine, RunsAtOnceToTheFirstWaitAndNeverResumesInTheSameFrame) {
  Engine e;
  auto* h = e.CreateObject("h")->AddComponent<Host>();
  Trace t;
  h->StartRoutine(Sequence(&t));
  EXPECT_EQ(t.events, (std::vector<std::string>{"begin"}));
  // The first step ends the negative wait and starts the quarter second. Two more steps make 0.2
  // s, still short of 0.25; the fourth step makes 0.3 and resumes it.
  e.Step(0.1f);
  EXPECT_EQ(t.events.size(), 2u);
  e.Step(0.1f);
  e.Step(0.1f);
  EXPECT_EQ(t.events.size(), 2u) << "0.2 s after the quarter-second wait began";
  e.Step(0.1f);
  EXPECT_EQ(t.events.back(), "after-quarter");
}

// Has no wait of its own, so it is finished as soon as it runs and its caller can go on in the
// same frame.
Routine Leaf(Trace* t, int depth) {
  t->events.push_back("leaf" + std::to_string(depth));
  co_return;
}
// Calls itself down to depth 0, the one level that waits for a frame. Each level above records its
// line after its child has ended, so the order runs from the bottom up.
Routine Nest(Trace* t, int depth) {
  if (depth == 0) {
    co_await engine::NextFrame();
    t->events.push_back("bottom");
    co_return;
  }
  co_await Nest(t, depth - 1);
  t->events.push_back("up" + std::to_string(depth));
}
Routine ManyImmediateChildren(Trace* t, int n) {
  for (int i = 0; i < n; ++i) {
    Routine child = Leaf(t, i);
    co_await child;
  }
  t->events.push_back("all");
}

TEST(Routine, ChildRoutinesResumeTheirCallers) {
  Engine e;
  auto* h = e.CreateObject("h")->AddComponent<Host>();
  Trace t;
  h->StartRoutine(Nest(&t, 3));
  EXPECT_TRUE(t.events.empty());
  // A step of zero length is still a frame, so it ends the wait, and all three callers finish
  // within it.
  e.Step(0.0f);
  EXPECT_EQ(t.events, (std::vector<std::string>{"bottom", "up1", "up2", "up3"}));
}

TEST(Routine, LongChainsOfChildrenThatEndAtOnceDoNotGrowTheStack) {
  Engine e;
  auto* h = e.CreateObject("h")->AddComponent<Host>();
  Trace t;
  // If each finished child resumed its caller by a nested call, the depth would grow with n;
  // 100000 children make that show as a stack overflow.
  h->StartRoutine(ManyImmediateChildren(&t, 100000));
  ASSERT_FALSE(t.events.empty());
  EXPECT_EQ(t.events.back(), "all");
}

// Takes the pointer by value, so the routine's frame holds a share of it and use_count tells
// whether that frame still exists.
Routine Forever(std::shared_ptr<int> ticks) {
  for (;;) {
    ++*ticks;
    co_await engine::NextFrame();
  }
}

TEST(Routine, EndsWithItsComponentAndWhenStopped) {
  Engine e;
  auto* h = e.CreateObject("h")->AddComponent<Host>();
  auto ticks = std::make_shared<int>(0);
  auto handle = h->StartRoutine(Forever(ticks));
  e.StepFrames(3);
  // One tick when StartRoutine runs it to its first wait, then one for each of the three frames.
  EXPECT_EQ(*ticks, 4);
  h->StopRoutine(handle);
  e.StepFrames(3);
  EXPECT_EQ(*ticks, 4);

  h->StartRoutine(Forever(ticks));
  e.Destroy(&h->GetObject());
  e.StepFrames(3);
  // From 4, the new start makes 5 and the next frame 6: the object still gets the frame after
  // Destroy, and the two later frames add nothing.
  EXPECT_EQ(*ticks, 6) << "the first run, and the frame in which Destroy was called";
  EXPECT_EQ(e.Routines().Count(), 0u);
  EXPECT_EQ(ticks.use_count(), 1) << "the routine's frame was freed";
}

Routine Until(Trace* t, const bool* flag) {
  // The lambda reads the flag through the pointer at each check, so a change made by the test
  // between frames is seen.
  auto ready = [flag] { return *flag; };
  co_await engine::WaitUntil(ready);
  t->events.push_back("flag");
}
Routine Async(Trace* t, engine::AsyncOp op) {
  co_await engine::WaitFor(op);
  t->events.push_back("async");
}

TEST(Routine, ConditionAndAsyncWaits) {
  Engine e;
  auto* h = e.CreateObject("h")->AddComponent<Host>();
  Trace t;
  bool flag = false;
  auto op = std::make_shared<engine::AsyncOperation>();
  h->StartRoutine(Until(&t, &flag));
  h->StartRoutine(Async(&t, op));
  e.StepFrames(5);
  EXPECT_TRUE(t.events.empty());
  // The two conditions come true one step apart, which fixes the order of the events.
  flag = true;
  e.Step(0.0f);
  op->isDone = true;
  e.Step(0.0f);
  EXPECT_EQ(t.events, (std::vector<std::string>{"flag", "async"}));
}

// Waits a frame first, so the exception comes up while the engine steps and not inside
// StartRoutine.
Routine Throws() {
  co_await engine::NextFrame();
  throw std::runtime_error("boom");
}
// A throwing child ends its caller too: the line after the await is not reached, and no routine is
// left in the count.
Routine CallsThrower(Trace* t) {
  Routine child = Throws();
  co_await child;
  t->events.push_back("caller resumed");
}

TEST(Routine, AnExceptionEndsTheRoutineLoudlyAndHarmlessly) {
  Engine e;
  e.Log().SetCapture(true);
  // The error is expected, so it stays off the test output; the capture still holds it for the
  // check below.
  e.Log().SetStderrLevel(engine::LogLevel::Off);
  auto* h = e.CreateObject("h")->AddComponent<Host>();
  Trace t;
  h->StartRoutine(CallsThrower(&t));
  e.StepFrames(3);
  EXPECT_TRUE(t.events.empty());
  EXPECT_TRUE(e.Log().Contains("boom", engine::LogLevel::Error));
  EXPECT_EQ(e.Routines().Count(), 0u);
}

Routine StopsItself(Trace* t, Component* self, engine::RoutineHandle* mine) {
  // The handle is assigned after StartRoutine returns, and StartRoutine runs the body up to here.
  // The wait makes sure that *mine is set before it is used.
  co_await engine::NextFrame();
  self->StopRoutine(*mine);
  t->events.push_back("still running until the next wait");
  co_await engine::NextFrame();
  t->events.push_back("never");
}

TEST(Routine, StoppingItselfTakesEffectAtItsNextSuspension) {
  Engine e;
  auto* h = e.CreateObject("h")->AddComponent<Host>();
  Trace t;
  engine::RoutineHandle handle;
  handle = h->StartRoutine(StopsItself(&t, h, &handle));
  e.StepFrames(4);
  EXPECT_EQ(t.events, (std::vector<std::string>{"still running until the next wait"}));
}

}  // namespace
