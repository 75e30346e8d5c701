// Ids, kills, completion and lifetime: global ids across owners, owners and targets that die,
// callbacks that kill and create tweens during a pass, and handles that outlive their tween.
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/tween/TweenManager.h"

namespace {

using engine::Component;
using engine::Ease;
using engine::Engine;
using engine::Object;
using engine::Tween;
using engine::Vec3;

// Serves as both the owner of a tween and the place its value lives, so destroying one Host tests
// both sides of a tween's lifetime.
struct Host : Component {
  ENGINE_COMPONENT(Host)
 public:
  float value = 0;
};

Tween ValueTween(Engine& e, Host* h, float to, float seconds) {
  return e.Tweens()
      .To(
          h, [h] { return h->value; }, [h](float v) { h->value = v; }, to, seconds)
      .SetEase(Ease::Linear);
}

TEST(TweenLifetime, KillingAnIdEndsItsTweensOnEveryOwner) {
  Engine e;
  Object* right = e.CreateObject("right");
  Object* left = e.CreateObject("left");
  auto& tw = e.Tweens();
  tw.LocalMoveZ(right->GetTransform(), -0.3f, 0.15f).SetId("HandReload");
  tw.LocalMoveZ(left->GetTransform(), -0.3f, 0.15f).SetId("HandReload");
  Tween other = tw.LocalMoveX(left->GetTransform(), 1.0f, 0.15f).SetId("Other");
  int kills = 0;
  // This call shares the id but is neither a move nor on the same owner as the first tween, which
  // shows that Kill goes by id alone.
  Tween call = tw.DelayedCall(left, 0.1f, [] { FAIL() << "a killed delayed call must not run"; }).SetId("HandReload");
  call.OnKill([&] { ++kills; });
  // One step of 0.05 s is shorter than the 0.1 s call and the 0.15 s moves, so all four are still
  // running when the kill comes.
  e.Step(0.05f);
  EXPECT_TRUE(tw.IsTweening("HandReload"));
  // Two moves and the delayed call carry the id. The count leaves out "Other", and only the call
  // has an OnKill, so kills is 1.
  EXPECT_EQ(tw.Kill("HandReload"), 3);
  EXPECT_EQ(kills, 1);
  EXPECT_FALSE(tw.IsTweening("HandReload"));
  const float z = right->GetTransform().LocalPosition().z;
  // Ten steps add 0.5 s, far past the 0.15 s moves, so a tween that survived the kill would have
  // changed z by now.
  e.StepFrames(10, 0.05f);
  EXPECT_EQ(right->GetTransform().LocalPosition().z, z) << "killed where it was";
  EXPECT_EQ(left->GetTransform().LocalPosition().x, 1.0f) << "another id goes on";
  EXPECT_FALSE(other.IsActive());
  EXPECT_EQ(tw.Kill(""), 0) << "an empty id names nothing";
}

TEST(TweenLifetime, KillWithCompleteAndCompleteJumpToTheEnd) {
  Engine e;
  auto* h = e.CreateObject("h")->AddComponent<Host>();
  std::vector<std::string> events;
  ValueTween(e, h, 10.0f, 1.0f).SetId("Fill").OnComplete([&] { events.push_back("complete"); }).OnKill([&] {
    events.push_back("kill");
  });
  e.Step(0.1f);
  // The true argument makes the kill write the end value first. After 0.1 s the value was only
  // about 1, so reading 10 proves the jump.
  EXPECT_EQ(e.Tweens().Kill("Fill", true), 1);
  EXPECT_EQ(h->value, 10.0f);
  EXPECT_EQ(events, (std::vector<std::string>{"complete", "kill"}));

  // Endless loops have no end to jump to: Complete leaves them running, Kill(id, true) ends them.
  Tween endless = ValueTween(e, h, 1.0f, 1.0f).SetLoops(-1, engine::LoopType::Yoyo).SetId("Pulse");
  Tween finite = ValueTween(e, h, 5.0f, 1.0f).SetId("Pulse");
  // Both tweens write the same value. Only the finite one is completed and counted, and its end
  // value of 5 is what remains.
  EXPECT_EQ(e.Tweens().Complete("Pulse"), 1);
  EXPECT_TRUE(endless.IsActive());
  EXPECT_FALSE(finite.IsActive());
  EXPECT_EQ(h->value, 5.0f);
  // The finite tween has already ended, so the count of 1 is the endless one alone.
  EXPECT_EQ(e.Tweens().Kill("Pulse", true), 1);
  EXPECT_FALSE(endless.IsActive());
}

TEST(TweenLifetime, AnOwnersDeathEndsItsTweensAndCallsSilentlyAtTheEndOfTheFrame) {
  Engine e;
  Object* o = e.CreateObject("robot");
  auto* h = o->AddComponent<Host>();
  int callbacks = 0;
  // One counter is shared by every callback in this test, so a single stray call of any kind
  // breaks the final check for 0.
  auto count = [&callbacks] { ++callbacks; };
  ValueTween(e, h, 1.0f, 1.0f).OnComplete(count).OnKill(count);
  e.Tweens().DelayedCall(h, 0.5f, count).OnKill(count);
  e.Tweens().LocalMoveX(o->GetTransform(), 3.0f, 1.0f).OnKill(count);  // owned by the object
  e.Step(0.1f);
  e.Destroy(o);
  EXPECT_EQ(e.Tweens().ActiveCount(), 3u) << "Destroy takes effect at the end of the frame";
  e.Step(0.1f);  // this frame's pass still runs them, then the object goes
  EXPECT_EQ(e.Tweens().ActiveCount(), 0u);
  // Two more seconds exceed both the 1 s tweens and the 0.5 s call, so a survivor would have
  // reached its callback.
  e.StepFrames(20, 0.1f);
  EXPECT_EQ(callbacks, 0) << "no OnComplete, no OnKill, no call";
}

TEST(TweenLifetime, ADestroyedComponentEndsOnlyWhatItOwns) {
  Engine e;
  Object* o = e.CreateObject("arm");
  auto* h = o->AddComponent<Host>();
  Tween owned = ValueTween(e, h, 1.0f, 1.0f);
  Tween move = e.Tweens().LocalMoveX(o->GetTransform(), 1.0f, 1.0f);
  // Only the component is destroyed. The value tween is owned by it, while the move belongs to the
  // object, which stays.
  e.Destroy(h);
  // The step is a tenth of either duration, so an inactive handle here means the tween was ended,
  // not that it ran out.
  e.Step(0.1f);
  EXPECT_FALSE(owned.IsActive());
  EXPECT_TRUE(move.IsActive()) << "the object lives on";
}

TEST(TweenLifetime, ATargetsDeathEndsTweensOwnedElsewhereWithoutTouchingIt) {
  Engine e;
  auto* keeper = e.CreateObject("keeper")->AddComponent<Host>();
  Object* prop = e.CreateObject("prop");
  bool heard = false;
  // SetOwner hands the tween to the keeper, which stays alive. That leaves the death of the target
  // as the only thing that can end it.
  Tween t = e.Tweens().Move(prop->GetTransform(), Vec3{5, 0, 0}, 1.0f).SetOwner(keeper).OnKill([&] { heard = true; });
  EXPECT_TRUE(e.Tweens().IsTweening(&prop->GetTransform()));
  e.Step(0.1f);
  e.Destroy(prop);
  e.Step(0.1f);
  e.StepFrames(5, 0.1f);  // freed memory is never written (the sanitizer build checks)
  EXPECT_FALSE(t.IsActive());
  // The death of a target is as silent as the death of an owner: OnKill is not run.
  EXPECT_FALSE(heard);
}

TEST(TweenLifetime, KillTargetEndsEveryTweenOnThatTransform) {
  Engine e;
  Object* bar = e.CreateObject("bar");
  Object* other = e.CreateObject("other");
  auto& tw = e.Tweens();
  tw.LocalRotate(bar->GetTransform(), Vec3{0, 0, -32}, 1.0f).SetLoops(-1, engine::LoopType::Yoyo).SetId("ArrowRotate");
  tw.Scale(bar->GetTransform(), 2.0f, 1.0f);
  tw.Scale(other->GetTransform(), 2.0f, 1.0f);
  // The rotation and the first scale are on this transform, so the count is 2 even though one of
  // them loops without end.
  EXPECT_EQ(tw.KillTarget(bar->GetTransform()), 2);
  EXPECT_FALSE(tw.IsTweening(&bar->GetTransform()));
  EXPECT_TRUE(tw.IsTweening(&other->GetTransform()));
  EXPECT_FALSE(tw.IsTweening("ArrowRotate"));
}

TEST(TweenLifetime, ATweenKilledFromItsOwnUpdateStopsThere) {
  Engine e;
  auto* h = e.CreateObject("market")->AddComponent<Host>();
  int completes = 0, kills = 0, unlocks = 0;
  ValueTween(e, h, 100.0f, 1.0f)
      .SetId("MarketHandFill")
      .OnUpdate([&] {
        // The value grows by about 10 a step and reaches 50 around the fifth. Float rounding may
        // put that one step later, so the checks below accept a range.
        if (h->value < 50) return;
        // The kill happens while this callback is still running. The line after it must still
        // execute, which is what unlocks counts.
        e.Tweens().Kill("MarketHandFill");
        ++unlocks;
      })
      .OnComplete([&] { ++completes; })
      .OnKill([&] { ++kills; });
  // Three seconds would finish the 1 s tween three times over, so completes stays 0 only because
  // the kill held.
  e.StepFrames(30, 0.1f);
  EXPECT_EQ(unlocks, 1);
  EXPECT_EQ(kills, 1);
  EXPECT_EQ(completes, 0);
  EXPECT_GE(h->value, 50.0f);
  EXPECT_LT(h->value, 100.0f) << "the kill keeps that step's value";
}

TEST(TweenLifetime, CallbacksMayKillAndCreateTweensDuringThePass) {
  Engine e;
  auto* h = e.CreateObject("h")->AddComponent<Host>();
  auto& tw = e.Tweens();
  float later = 0, fresh = 0;
  Tween successor;
  // The first tween ends in frame 1 and, from its OnComplete, kills one that comes after it in
  // the same pass, kills itself again, and starts a new one.
  Tween first = tw.DelayedCall(h, 0.05f, [&] {
    tw.Kill("Later");
    tw.Kill("First");
    successor = tw.To(
                      h, [&] { return fresh; }, [&](float v) { fresh = v; }, 1.0f, 1.0f)
                    .SetEase(Ease::Linear);
  });
  // The id is set after the callback was written but before any step, so the callback finds it
  // when it kills "First".
  first.SetId("First");
  tw.To(
        h, [&] { return later; }, [&](float v) { later = v; }, 1.0f, 1.0f)
      .SetId("Later");
  e.Step(0.1f);
  EXPECT_EQ(later, 0.0f) << "killed before its turn in the pass";
  EXPECT_TRUE(successor.IsActive());
  EXPECT_EQ(fresh, 0.0f) << "made during the pass: first advanced by the next one";
  e.Step(0.1f);
  EXPECT_NEAR(fresh, 0.1f, 1e-5f) << "and then by a whole frame";
  // The first call has ended and "Later" was killed, which leaves the successor as the only active
  // tween.
  EXPECT_EQ(tw.ActiveCount(), 1u);
}

TEST(TweenLifetime, ATweenKilledFromItsOwnCompleteIsKilledOnce) {
  Engine e;
  auto* h = e.CreateObject("h")->AddComponent<Host>();
  int kills = 0;
  // Declared on its own so that the callback can capture it by reference. It is assigned before
  // the first step, when the callback can first run.
  Tween self;
  // The duration equals one frame, so the tween completes in the first step. Its own Kill and its
  // normal end must together give one OnKill.
  self = ValueTween(e, h, 1.0f, 0.1f).OnComplete([&] { self.Kill(); }).OnKill([&] { ++kills; });
  e.StepFrames(3, 0.1f);
  EXPECT_EQ(kills, 1);
  EXPECT_EQ(h->value, 1.0f);
}

TEST(TweenLifetime, HandlesOutliveTheirTweensAndTheirEngine) {
  Tween kept;
  {
    Engine e;
    auto* h = e.CreateObject("h")->AddComponent<Host>();
    kept = ValueTween(e, h, 1.0f, 0.1f).SetId("Short");
    e.StepFrames(3, 0.1f);
    EXPECT_FALSE(kept.IsActive());
    kept.SetId("Again").SetDelay(1).OnComplete([] {}).Kill();  // all ignored
    EXPECT_EQ(kept.Id(), "");
    EXPECT_FALSE(e.Tweens().IsTweening("Again"));
    // Five seconds long, so this tween is still running when the engine goes out of scope.
    kept = ValueTween(e, h, 1.0f, 5.0f);
  }
  EXPECT_FALSE(kept.IsActive());
  // The engine is gone by now, so these calls must find that the handle is dead without reaching
  // into it.
  kept.SetLoops(3).Complete();
  EXPECT_FALSE(Tween{}.IsActive());
}

TEST(TweenLifetime, TheEngineEndsLeftoverTweensWithoutCallbacks) {
  // Lives outside the engine's scope because the callbacks hold a reference to it, and the check
  // is for calls made while the engine is torn down.
  bool called = false;
  {
    Engine e;
    // With no owner to die and 10 s to wait, only the end of the engine can end this call.
    e.Tweens().DelayedCall(nullptr, 10.0f, [&] { called = true; }).OnKill([&] { called = true; });
    e.Step(0.1f);
  }
  EXPECT_FALSE(called);
}

TEST(TweenLifetime, TimingSettingsAreRefusedOnceATweenAdvances) {
  Engine e;
  e.Log().SetCapture(true);
  // Keeps the errors this test provokes out of the console, while capture still lets Contains find
  // them.
  e.Log().SetStderrLevel(engine::LogLevel::Off);
  auto* h = e.CreateObject("h")->AddComponent<Host>();
  Tween t = ValueTween(e, h, 1.0f, 1.0f);
  e.Step(0.1f);
  t.SetDelay(5.0f).SetLoops(3);
  EXPECT_TRUE(e.Log().Contains("SetDelay refused", engine::LogLevel::Error));
  // One step before and nine here make exactly 1 s. Had the delay of 5 s been accepted, the tween
  // would still be waiting.
  e.StepFrames(9, 0.1f);
  EXPECT_FALSE(t.IsActive()) << "still the one-second tween it was";
  EXPECT_EQ(h->value, 1.0f);
}

TEST(TweenLifetime, BadNumbersAreLoggedAndHarmless) {
  Engine e;
  e.Log().SetCapture(true);
  e.Log().SetStderrLevel(engine::LogLevel::Off);
  auto* h = e.CreateObject("h")->AddComponent<Host>();
  bool called = false;
  e.Tweens().DelayedCall(h, -1.0f, [&] { called = true; });
  // NaN as a duration counts as 0, so the tween reaches 2 in the first step.
  Tween nan = ValueTween(e, h, 2.0f, std::numeric_limits<float>::quiet_NaN());
  // The value type is spelled out because it cannot be deduced from a null getter. The result is a
  // handle that was never active.
  Tween none = e.Tweens().To<float>(
      h, nullptr, [](float) {}, 1.0f, 1.0f);
  e.Step(0.1f);
  EXPECT_TRUE(called);
  EXPECT_EQ(h->value, 2.0f) << "a zero-length tween lands on its end";
  EXPECT_FALSE(none.IsActive());
  EXPECT_TRUE(e.Log().Contains("taken as 0", engine::LogLevel::Error));
  EXPECT_TRUE(e.Log().Contains("a getter and a setter", engine::LogLevel::Error));
}

}  // namespace
