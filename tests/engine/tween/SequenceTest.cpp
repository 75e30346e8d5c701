// Sequences and loops: layout by append, join and insert, callbacks in timeline order at any
// step size, chains on one property, loops of tweens and sequences, and the ownership rules.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/tween/TweenManager.h"

namespace {

using engine::Component;
using engine::Ease;
using engine::Engine;
using engine::LoopType;
using engine::Object;
using engine::Sequence;
using engine::Tween;
using engine::Vec3;

// Plain floats to tween, on a component so that the tweens have an owner whose lifetime they can
// follow.
struct Host : Component {
  ENGINE_COMPONENT(Host)
 public:
  float a = 0, b = 0;
};

using Log = std::vector<std::string>;

// The tween keeps the raw value pointer and a reference to the log, so both must outlive it, and a
// vector holding the value must not be resized meanwhile. The name is captured by copy because the
// callbacks run after this function has returned.
Tween Logged(Engine& e, Host* h, float* value, float seconds, Log& log, const std::string& name) {
  return e.Tweens()
      .To(
          h, [value] { return *value; }, [value](float v) { *value = v; }, 1.0f, seconds)
      .SetEase(Ease::Linear)
      .OnStart([&log, name] { log.push_back(name + " start"); })
      .OnComplete([&log, name] { log.push_back(name + " end"); });
}

// A: 0–0.2, B: 0–0.1 (joined), callback at 0.2, interval to 0.3, C: 0.05–0.15 (inserted),
// callback at 0.25 (inserted), D: 0.3–0.4.
Sequence Build(Engine& e, Host* h, std::vector<float>& values, Log& log) {
  Sequence s = e.Tweens().CreateSequence(h);
  // Append places at the current end, Join at the start of the tween appended before it. C ends at
  // 0.15 and the inserted callback sits at 0.25, both short of the 0.3 reached by the interval, so
  // neither moves D's start.
  s.Append(Logged(e, h, &values[0], 0.2f, log, "A"))
      .Join(Logged(e, h, &values[1], 0.1f, log, "B"))
      .AppendCallback([&log] { log.push_back("call 0.2"); })
      .AppendInterval(0.1f)
      .Insert(0.05f, Logged(e, h, &values[2], 0.1f, log, "C"))
      .InsertCallback(0.25f, [&log] { log.push_back("call 0.25"); })
      .Append(Logged(e, h, &values[3], 0.1f, log, "D"));
  s.OnStart([&log] { log.push_back("seq start"); }).OnComplete([&log] { log.push_back("seq end"); }).OnKill([&log] {
    log.push_back("seq kill");
  });
  return s;
}

// The expected log also fixes the order of ties: A and B start together in the order they were
// added, and A ends before the callback that shares its time of 0.2. The kill callback follows a
// normal completion too.
TEST(Sequence, CallbacksAndTweensFollowTheTimelineAtAnyStepSize) {
  const Log expected = {"seq start", "A start",   "B start", "C start", "B end",   "C end",   "A end",
                        "call 0.2",  "call 0.25", "D start", "D end",   "seq end", "seq kill"};
  // Frames of 0.05 land on the marks, 0.03 steps over 0.2 and 0.25, and 1.0 swallows the whole
  // timeline at once. The order must come from the timeline, not from which frame an event falls
  // in.
  for (float step : {0.05f, 0.03f, 1.0f}) {
    Engine e;
    auto* h = e.CreateObject("h")->AddComponent<Host>();
    std::vector<float> values(4, 0.0f);
    Log log;
    Sequence s = Build(e, h, values, log);
    EXPECT_FLOAT_EQ(s.Duration(), 0.4f);
    e.StepSeconds(1.0f, step);
    EXPECT_EQ(log, expected) << "frames of " << step << " s";
    EXPECT_EQ(values, std::vector<float>(4, 1.0f));
  }
}

// Each move has to read its start when its turn comes, not when it is appended: at that point the
// arm is still at 0 for all three.
TEST(Sequence, TweensOnOnePropertyChainFromWhereTheLastLeftIt) {
  Engine e;
  Object* arm = e.CreateObject("arm");
  auto& pivot = arm->GetTransform();
  auto& tw = e.Tweens();
  Sequence recoil = tw.CreateSequence(arm);
  recoil.Append(tw.LocalMoveZ(pivot, -0.3f, 0.15f).SetEase(Ease::Linear))
      .Append(tw.LocalMoveZ(pivot, 0.15f, 0.15f).SetEase(Ease::Linear))
      .Append(tw.LocalMoveZ(pivot, 0.0f, 0.1f).SetEase(Ease::Linear));
  // The first move uses 0.15 of the 0.2 s and the remaining 0.05 carries over, a third of the
  // second move: -0.3 + 0.45 / 3 = -0.15. A start captured at 0 would give 0.05 instead.
  e.Step(0.2f);  // over the first move's end, into the second's
  EXPECT_NEAR(pivot.LocalPosition().z, -0.3f + 0.45f / 3, 1e-4f);
  e.Step(0.1f);
  EXPECT_NEAR(pivot.LocalPosition().z, 0.15f, 1e-4f);
  e.Step(0.1f);
  EXPECT_EQ(pivot.LocalPosition().z, 0.0f);
  EXPECT_FALSE(recoil.IsActive());
}

TEST(Loops, RestartYoyoIncrementalAndEndless) {
  struct Sample {
    float at, value;
  };
  struct Case {
    const char* name;
    int loops;
    LoopType type;
    // Times are counted from the tween's start, not from the sample before.
    std::vector<Sample> samples;  // the tween goes 0 → 1 in 0.2 s, linearly
    bool activeAfter10s;
  };
  // At 0.3 s a 0.2 s tween is halfway through its second loop. Restart reads 0.5 again, Yoyo reads
  // 0.5 on the way down, and Incremental adds the finished loop for 1.5. A count of -1 loops
  // without end.
  const Case cases[] = {
      {"restart x3", 3, LoopType::Restart, {{0.1f, 0.5f}, {0.3f, 0.5f}, {0.6f, 1.0f}}, false},
      {"yoyo x2", 2, LoopType::Yoyo, {{0.1f, 0.5f}, {0.2f, 1.0f}, {0.3f, 0.5f}, {0.4f, 0.0f}}, false},
      {"incremental x3", 3, LoopType::Incremental, {{0.3f, 1.5f}, {0.5f, 2.5f}, {0.6f, 3.0f}}, false},
      {"yoyo endless", -1, LoopType::Yoyo, {{0.3f, 0.5f}, {0.4f, 0.0f}, {0.5f, 0.5f}, {1.7f, 0.5f}}, true},
  };
  for (const auto& c : cases) {
    Engine e;
    auto* h = e.CreateObject("h")->AddComponent<Host>();
    int completes = 0;
    Tween t = e.Tweens()
                  .To(
                      h, [h] { return h->a; }, [h](float v) { h->a = v; }, 1.0f, 0.2f)
                  .SetEase(Ease::Linear)
                  .SetLoops(c.loops, c.type)
                  .OnComplete([&completes] { ++completes; });
    double now = 0;
    for (const auto& s : c.samples) {
      // Only the gap since the last sample is stepped, so one run of the tween serves the whole
      // row.
      e.StepSeconds(s.at - static_cast<float>(now), 0.05f);
      now = s.at;
      EXPECT_NEAR(h->a, s.value, 1e-4f) << c.name << " at " << s.at << " s";
    }
    e.StepSeconds(10.0f);
    EXPECT_EQ(t.IsActive(), c.activeAfter10s) << c.name;
    EXPECT_EQ(completes, c.activeAfter10s ? 0 : 1) << c.name << ": OnComplete after the last loop only";
  }
}

// The callback sits at the very end of the 0.2 s timeline, right where the first loop turns into
// the second. That is where it could most easily be lost or fired twice.
TEST(Loops, SequencesRestartOrPlayBackwardWithTheirCallbacks) {
  for (LoopType type : {LoopType::Restart, LoopType::Yoyo}) {
    Engine e;
    auto* h = e.CreateObject("h")->AddComponent<Host>();
    auto& tw = e.Tweens();
    int calls = 0, completes = 0;
    Sequence s = tw.CreateSequence(h);
    s.Append(tw.To(
                   h, [h] { return h->a; }, [h](float v) { h->a = v; }, 1.0f, 0.2f)
                 .SetEase(Ease::Linear))
        .AppendCallback([&calls] { ++calls; });
    s.SetLoops(2, type).OnComplete([&completes] { ++completes; });
    e.Step(0.1f);
    EXPECT_NEAR(h->a, 0.5f, 1e-4f);
    e.Step(0.1f);
    // Reaching the end of the first loop fires the callback once, for both loop types.
    EXPECT_EQ(calls, 1);
    e.Step(0.1f);
    EXPECT_NEAR(h->a, 0.5f, 1e-4f) << (type == LoopType::Yoyo ? "on its way back" : "second run");
    e.Step(0.1f);
    EXPECT_NEAR(h->a, type == LoopType::Yoyo ? 0.0f : 1.0f, 1e-4f);
    // Yoyo's second loop starts at the callback and moves away from it backward, so the count
    // stays at 1; Restart passes it again going forward.
    EXPECT_EQ(calls, type == LoopType::Yoyo ? 1 : 2) << "callbacks fire going forward";
    EXPECT_EQ(completes, 1);
    EXPECT_FALSE(s.IsActive());
  }
}

// The leading interval matters: a restart has to put the arm back at once, although the first move
// does not begin again until 0.1 s later.
TEST(Loops, ARestartingSequenceGoesBackToWhereItsFirstTweenBegan) {
  Engine e;
  Object* arm = e.CreateObject("arm");
  auto& pivot = arm->GetTransform();
  auto& tw = e.Tweens();
  Sequence s = tw.CreateSequence(arm);
  s.AppendInterval(0.1f)
      .Append(tw.LocalMoveZ(pivot, -0.3f, 0.15f).SetEase(Ease::Linear))
      .Append(tw.LocalMoveZ(pivot, 0.15f, 0.15f).SetEase(Ease::Linear));
  s.SetLoops(2);
  // 0.3 s is the 0.1 interval, the first move's 0.15 and a third of the second: -0.3 + 0.45 / 3 =
  // -0.15.
  e.StepFrames(6, 0.05f);
  EXPECT_NEAR(pivot.LocalPosition().z, -0.15f, 1e-4f) << "the first run's second move";
  e.StepFrames(3, 0.05f);
  EXPECT_NEAR(pivot.LocalPosition().z, 0.0f, 1e-4f) << "the second run's leading interval: the first move's start";
  // Now 0.2 s into the second run, two thirds through the first move: -0.3 * 2 / 3 = -0.2.
  e.StepFrames(3, 0.05f);
  EXPECT_NEAR(pivot.LocalPosition().z, -0.2f, 1e-4f);
}

// Once appended, the inner tween can no longer be found or killed by its id, yet its handle still
// works and its own OnKill still runs when the sequence goes.
TEST(Sequence, OwnsItsTweensTheyEndWithIt) {
  Engine e;
  auto* h = e.CreateObject("h")->AddComponent<Host>();
  auto& tw = e.Tweens();
  bool innerKilled = false;
  Tween inner = tw.To(
                      h, [h] { return h->a; }, [h](float v) { h->a = v; }, 1.0f, 1.0f)
                    .SetId("Inner")
                    .OnKill([&innerKilled] { innerKilled = true; });
  Sequence s = tw.CreateSequence(h);
  s.Append(inner).SetId("ChestOpen");
  EXPECT_FALSE(tw.IsTweening("Inner")) << "ids see top-level tweens only";
  EXPECT_EQ(tw.Kill("Inner"), 0);
  EXPECT_EQ(tw.ActiveCount(), 1u);
  e.Step(0.1f);
  EXPECT_TRUE(inner.IsActive());
  // The count is 1, not 2: the inner tween goes along with the sequence without being counted.
  EXPECT_EQ(tw.Kill("ChestOpen"), 1);
  EXPECT_TRUE(innerKilled);
  EXPECT_FALSE(inner.IsActive());
}

TEST(Sequence, RefusesWhatItCannotOwn) {
  Engine e;
  // Capture lets the test search the messages below, and stderr is silenced because the errors are
  // expected.
  e.Log().SetCapture(true);
  e.Log().SetStderrLevel(engine::LogLevel::Off);
  auto* h = e.CreateObject("h")->AddComponent<Host>();
  auto& tw = e.Tweens();
  auto valueTween = [&] {
    return tw.To(
        h, [h] { return h->a; }, [h](float v) { h->a = v; }, 1.0f, 1.0f);
  };
  Tween running = valueTween();
  Sequence first = tw.CreateSequence(h);
  Tween owned = valueTween();
  first.Append(owned);
  // One step makes both the free tween and the first sequence begin, which is what the refusals
  // below depend on.
  e.Step(0.1f);
  Sequence second = tw.CreateSequence(h);
  // Three refusals in a row: a tween already running, a tween owned by another sequence, and the
  // sequence itself. Each call still returns the sequence, so the chain carries on after an error.
  second.Append(running).Append(owned).Append(second);
  first.Append(valueTween());
  EXPECT_EQ(second.Duration(), 0.0f) << "nothing was taken";
  EXPECT_EQ(first.Duration(), 1.0f);
  EXPECT_TRUE(e.Log().Contains("already begun to advance", engine::LogLevel::Error));
  EXPECT_TRUE(e.Log().Contains("already inside a sequence", engine::LogLevel::Error));
  EXPECT_TRUE(e.Log().Contains("cannot contain itself", engine::LogLevel::Error));
  EXPECT_TRUE(e.Log().Contains("Append/Insert refused", engine::LogLevel::Error)) << "the first had begun";
  // With the earlier 0.1 s this passes the 1 s length of both.
  e.StepSeconds(1.0f);
  EXPECT_FALSE(running.IsActive()) << "a refused tween plays on by itself";
  EXPECT_FALSE(first.IsActive());
}

// The second and third callbacks share the time 0.1, so the kill has to take effect in the middle
// of a frame, before the next callback at the same moment.
TEST(Sequence, KilledFromItsOwnCallbackItStopsThere) {
  Engine e;
  auto* h = e.CreateObject("h")->AddComponent<Host>();
  Log log;
  Sequence s = e.Tweens().CreateSequence(h);
  s.AppendCallback([&] { log.push_back("first"); })
      .AppendInterval(0.1f)
      .AppendCallback([&] {
        log.push_back("second");
        e.Tweens().Kill("Cards");
      })
      .AppendCallback([&] { log.push_back("third"); })
      .AppendInterval(0.1f);
  s.SetId("Cards").OnComplete([&] { log.push_back("complete"); }).OnKill([&] { log.push_back("kill"); });
  e.StepSeconds(1.0f);
  // A kill is not a completion: OnKill runs once and OnComplete does not.
  EXPECT_EQ(log, (Log{"first", "second", "kill"}));
}

TEST(Sequence, ATweenWhoseTargetDiesIsDroppedAndTheRestPlaysOn) {
  Engine e;
  auto* keeper = e.CreateObject("keeper")->AddComponent<Host>();
  Object* prop = e.CreateObject("prop");
  auto& tw = e.Tweens();
  // The sequence belongs to the keeper, so destroying the prop takes away the move and not the
  // sequence.
  Sequence s = tw.CreateSequence(keeper);
  s.Append(tw.Move(prop->GetTransform(), Vec3{5, 0, 0}, 0.3f))
      .Join(tw.To(
          keeper, [keeper] { return keeper->a; }, [keeper](float v) { keeper->a = v; }, 1.0f, 0.6f));
  // Lets the move start first, so that it is already working on the transform when the prop is
  // destroyed.
  e.Step(0.1f);
  e.Destroy(prop);
  e.StepSeconds(1.0f);  // the sanitizer build checks the freed transform is never touched
  // The joined tween lasts 0.6 s, longer than the dropped move, and still reaches its end.
  EXPECT_EQ(keeper->a, 1.0f);
  EXPECT_FALSE(s.IsActive());
}

TEST(Sequence, NestedSequencesAndEndlessTweensPlayOnceInside) {
  Engine e;
  e.Log().SetStderrLevel(engine::LogLevel::Off);
  auto* h = e.CreateObject("h")->AddComponent<Host>();
  auto& tw = e.Tweens();
  auto toA = [&](float to, float s) {
    return tw
        .To(
            h, [h] { return h->a; }, [h](float v) { h->a = v; }, to, s)
        .SetEase(Ease::Linear);
  };
  // Built on its own first, then handed over whole; from there it runs on the outer timeline.
  Sequence inner = tw.CreateSequence(h);
  inner.Append(toA(1.0f, 0.1f)).Append(toA(2.0f, 0.1f));
  Sequence outer = tw.CreateSequence(h);
  // Interval 0 to 0.1, inner 0.1 to 0.3, and the endless tween counted as a single 0.1 s pass,
  // which gives 0.4. Counted as endless, the outer sequence would have no end.
  outer.PrependInterval(0.1f).Append(inner).Append(toA(0.0f, 0.1f).SetLoops(-1));
  EXPECT_FLOAT_EQ(outer.Duration(), 0.4f);
  e.Step(0.1f);
  EXPECT_EQ(h->a, 0.0f);
  // Both inner moves pass in one step, and the second ends just as the last tween begins from 2.
  e.Step(0.2f);
  EXPECT_NEAR(h->a, 2.0f, 1e-4f);
  e.Step(0.1f);
  EXPECT_NEAR(h->a, 0.0f, 1e-4f);
  EXPECT_FALSE(outer.IsActive());
}

}  // namespace
