// The small self-running effects: bolt pieces, the drone's bolt holder, chest bolts, confetti,
// the gem that flies into the chest room's counter, and the flicker.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/Random.h"
#include "engine/physics/Rigidbody.h"
#include "game/GameTypes.h"
#include "game/levels/BoltPiecesController.h"
#include "game/levels/ChestBoltController.h"
#include "game/levels/ConfettiController.h"
#include "game/levels/Flicker.h"
#include "game/levels/GemParticleController.h"
#include "game/levels/GoldenDroneBoltPiecesController.h"
#include "game/meta/ChestManager.h"

namespace {

using engine::Vec3;
// The tests build small object trees, add one effect component and step the engine at this frame
// length, then read what the effect did to bodies, scales and active flags. Timed effects are
// checked just before and just after their moment, and pausing the time scale tells scaled clocks
// from real ones. Nearly all run on a shared fixture that owns an engine with the game types
// registered and the log captured.
constexpr float kFrame = 1.0f / 60.0f;

// A new engine is made for each test, so objects, time scale and captured log do not carry over
// from one test to the next.
class LevelEffectsTest : public ::testing::Test {
 protected:
  LevelEffectsTest() {
    e.Log().SetStderrLevel(engine::LogLevel::Off);
    e.Log().SetCapture(true);
    game::RegisterGameTypes(e);
  }
  /// An object with `n` children, each with a free-floating rigid body.
  engine::Object* WithBodies(const std::string& name, int n, bool kinematic = false) {
    engine::Object* o = e.CreateObject(name);
    for (int i = 0; i < n; ++i) {
      auto* body = e.CreateObject("Bolt" + std::to_string(i), &o->GetTransform())->AddComponent<engine::Rigidbody>();
      // Without gravity, a velocity seen later can only come from the effect under test.
      body->useGravity = false;
      body->isKinematic = kinematic;
    }
    return o;
  }
  // Takes the child by its index, which is the order in which WithBodies created them.
  engine::Rigidbody* Body(engine::Object* o, int i) {
    return o->GetTransform().GetChild(i)->GetObject().GetComponent<engine::Rigidbody>();
  }
  engine::Engine e;
};

// The bounds are whole numbers and inclusive. The widest range, -10 to 19, has 30 values, so 4000
// draws hit each about 133 times and both ends must turn up; the fixed seed makes every run draw
// the same numbers.
TEST_F(LevelEffectsTest, ForceDrawsCoverTheirWholeRangesAndNeverTheUpperBounds) {
  struct Row {
    const char* what;
    std::function<Vec3(engine::Random&)> draw;
    Vec3 lo, hi;  // inclusive, whole numbers
  };
  const Row rows[] = {
      {"bolt pieces", game::BoltPiecesController::DrawForce, {-10, -10, -5}, {9, 19, -1}},
      {"drone bolts", game::GoldenDroneBoltPiecesController::DrawForce, {25, 1, 25}, {49, 4, 49}},
      // World axes: x is right (b), y up (a), z forward (c).
      {"chest bolts", game::ChestBoltController::DrawForce, {-5, 40, -5}, {9, 59, 9}},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    engine::Random rng(7);
    constexpr float kBig = std::numeric_limits<float>::max();
    // Starting from the opposite extremes lets the first draw replace both bounds.
    Vec3 lo{kBig, kBig, kBig}, hi{-kBig, -kBig, -kBig};
    for (int i = 0; i < 4000; ++i) {
      const Vec3 f = r.draw(rng);
      EXPECT_EQ(f.x, std::floor(f.x));
      lo = {std::min(lo.x, f.x), std::min(lo.y, f.y), std::min(lo.z, f.z)};
      hi = {std::max(hi.x, f.x), std::max(hi.y, f.y), std::max(hi.z, f.z)};
    }
    EXPECT_EQ(lo.x, r.lo.x);
    EXPECT_EQ(lo.y, r.lo.y);
    EXPECT_EQ(lo.z, r.lo.z);
    EXPECT_EQ(hi.x, r.hi.x);
    EXPECT_EQ(hi.y, r.hi.y);
    EXPECT_EQ(hi.z, r.hi.z);
  }
}

TEST_F(LevelEffectsTest, BoltPiecesAreThrownAtStartAndGoSevenScaledSecondsLater) {
  engine::Object* burst = WithBodies("Burst", 3);
  burst->AddComponent<game::BoltPiecesController>();
  // The Ref turns false once the object is destroyed, which a raw pointer could not show.
  engine::Ref<engine::Object> ref = burst;
  e.StepSeconds(0.1f, kFrame);
  for (int i = 0; i < 3; ++i) EXPECT_GT(Body(burst, i)->Velocity().SqrMagnitude(), 0) << i;
  // Scaled time stands at 0.1 s here. The 8 paused seconds add nothing, 6.8 s more make 6.9, and
  // the last 0.2 s cross the 7 s limit.
  e.SetTimeScale(0);
  e.StepSeconds(8.0f, kFrame);
  EXPECT_TRUE(ref) << "scaled time: it waits while the game is paused";
  e.SetTimeScale(1);
  e.StepSeconds(6.8f, kFrame);
  EXPECT_TRUE(ref);
  e.StepSeconds(0.2f, kFrame);
  EXPECT_FALSE(ref) << "7 scaled seconds after it started";

  engine::Object* holder = WithBodies("DroneBolts", 2);
  auto* drone = holder->AddComponent<game::GoldenDroneBoltPiecesController>();
  // This holder's clock starts at StartForce(), not at creation: the idle second does not count,
  // and the checks fall 2.9 s and 3.1 s after the release.
  engine::Ref<engine::Object> holderRef = holder;
  e.StepSeconds(1.0f, kFrame);
  EXPECT_FLOAT_EQ(Body(holder, 0)->Velocity().SqrMagnitude(), 0) << "nothing until the drone lets go";
  drone->StartForce();
  e.StepSeconds(0.1f, kFrame);
  EXPECT_GT(Body(holder, 0)->Velocity().x, 0);
  e.StepSeconds(2.8f, kFrame);
  EXPECT_TRUE(holderRef);
  e.StepSeconds(0.2f, kFrame);
  EXPECT_FALSE(holderRef) << "3 s after the release";
}

TEST_F(LevelEffectsTest, AChestsFiveBoltsGoOneTenthOfASecondApartInRealTime) {
  e.SetTimeScale(0);  // the chest opens on a paused game too
  // The bolts start kinematic, so a cleared isKinematic flag marks the moment a bolt is let go.
  engine::Object* bolts = WithBodies("ChestBolts", 5, true);
  bolts->AddComponent<game::ChestBoltController>();
  // -1 means not released yet, so only the first frame that sees a bolt free is recorded.
  std::vector<float> released(5, -1);
  float t = 0;
  for (int frame = 0; frame < 60; ++frame) {
    e.Step(0.01f);
    t += 0.01f;
    for (int i = 0; i < 5; ++i) {
      if (released[i] < 0 && !Body(bolts, i)->isKinematic) released[i] = t;
    }
  }
  // Bolt 0 goes at once and bolt 4 at about 0.4 s, well inside the 60 frames of 0.01 s. The
  // tolerance allows for one frame of rounding.
  for (int i = 0; i < 5; ++i) EXPECT_NEAR(released[i], 0.1f * i, 0.015f) << "bolt " << i;
}

TEST_F(LevelEffectsTest, ConfettiLaunchersComeOnInStepOnBothSides) {
  engine::Object* confetti = e.CreateObject("Confetti");
  std::vector<engine::Object*> left, right;
  for (auto* side : {&left, &right}) {
    engine::Object* row = e.CreateObject("Row", &confetti->GetTransform());
    for (int j = 0; j < 3; ++j) {
      side->push_back(e.CreateObject("Launcher", &row->GetTransform()));
      // Launchers start switched off, so the active ones counted later are those the controller
      // turned on.
      side->back()->SetActive(false);
    }
  }
  confetti->AddComponent<game::ConfettiController>();
  const int expectOn[] = {1, 2, 3};  // after 0.05 s, 0.35 s, 0.65 s
  float at = 0;
  for (int step = 0; step < 3; ++step) {
    e.StepSeconds(step == 0 ? 0.05f : 0.3f, kFrame);
    at += step == 0 ? 0.05f : 0.3f;
    for (auto* side : {&left, &right}) {
      int on = 0;
      // ActiveSelf() adds 0 or 1, which makes the sum the number of launchers that are on.
      for (engine::Object* o : *side) on += o->ActiveSelf();
      EXPECT_EQ(on, expectOn[step]) << at;
    }
  }
}

TEST_F(LevelEffectsTest, AGemFollowsItsMovingTargetLandsIgnoringDepthAndReportsOnce) {
  engine::Object* room = e.CreateObject("ChestRoom");
  auto* chest = room->AddComponent<game::ChestManager>();
  // The second curve ends at 0.5, which leaves the gem off the counter sideways. It must still
  // land, so arrival cannot depend on the curve coming back to zero, and x is compared only in the
  // first round.
  for (bool curveEndsAtZero : {true, false}) {
    SCOPED_TRACE(curveEndsAtZero);
    // Both rounds share one chest manager, so the count starts again from zero.
    chest->landedGems = 0;
    engine::Object* target = e.CreateObject("Counter");
    target->GetTransform().SetPosition({2, 5, 3});
    engine::Object* gem = e.CreateObject("Gem");
    // Kept off until its target, manager and curve are set, because the flight begins when the gem
    // is switched on.
    gem->SetActive(false);
    auto* g = gem->AddComponent<game::GemParticleController>();
    g->targetTransform = target;
    g->chestManager = chest;
    g->rewardPrice = 25;
    g->moveCurveX = engine::AnimationCurve(
        {{0, 0}, {0.5f, 1}, {1, curveEndsAtZero ? 0.0f : 0.5f}}, engine::CurveInterpolation::Linear);
    gem->SetActive(true);
    e.StepSeconds(0.3f, kFrame);
    target->GetTransform().SetPosition({-1, 4, 9});  // the counter moves (and sits at another depth)
    bool arrived = false;
    // The gem switching itself off is the sign of arrival; the bound of 120 frames, 2 s, keeps a
    // gem that never lands from hanging the test.
    for (int i = 0; i < 120 && !arrived; ++i) {
      e.Step(kFrame);
      arrived = !gem->ActiveSelf();
    }
    ASSERT_TRUE(arrived);
    EXPECT_NEAR(gem->GetTransform().Position().y, 4, 0.11f) << "it followed the moved counter";
    if (curveEndsAtZero) {
      EXPECT_NEAR(gem->GetTransform().Position().x, -1, 0.11f);
    }
    EXPECT_EQ(chest->landedGems, 1) << "reported once";
    e.Step(kFrame);
    e.Step(kFrame);
    EXPECT_GT(target->GetTransform().LocalScale().x, 1.0f) << "the counter pulses";
    // Half a second covers the rest of the pulse: the counter must be back at scale 1 and the
    // landing still counted once.
    e.StepSeconds(0.5f, kFrame);
    EXPECT_EQ(chest->landedGems, 1);
    EXPECT_NEAR(target->GetTransform().LocalScale().x, 1, 1e-3f);
  }
}

TEST_F(LevelEffectsTest, AFlickerBlinksForAboutFourSecondsAfterThreeThenSwitchesItselfOff) {
  // With an empty GFX list nothing blinks, yet the lamp must switch off at the same time.
  for (bool withObjects : {false, true}) {
    SCOPED_TRACE(withObjects);
    engine::Object* lamp = e.CreateObject("Lamp");
    auto* flicker = lamp->AddComponent<game::Flicker>();
    engine::Object* bulb = e.CreateObject("Bulb");
    if (withObjects) flicker->GFX = {bulb};
    e.StepSeconds(2.9f, kFrame);
    EXPECT_TRUE(lamp->ActiveSelf());
    EXPECT_TRUE(bulb->ActiveSelf()) << "nothing blinks for 3 s";
    int changes = 0;
    bool last = bulb->ActiveSelf();
    float t = 2.9f;
    // Ends when the lamp goes off; the 10 s limit stops the loop if it never does.
    while (lamp->ActiveSelf() && t < 10) {
      e.Step(kFrame);
      t += kFrame;
      // Counts each switch, on or off, by comparing with the frame before.
      changes += bulb->ActiveSelf() != last;
      last = bulb->ActiveSelf();
    }
    EXPECT_FALSE(lamp->ActiveSelf());
    EXPECT_NEAR(t, 3 + 4, 0.2f) << "3 s of waiting, then 4 s of blinking";
    if (withObjects) {
      EXPECT_GT(changes, 20) << "it blinks, faster and faster";
    } else {
      EXPECT_EQ(changes, 0);
    }
  }
  // SpeedAt needs no engine or object. Speed runs from 15 to 35, and a quarter of the way in it
  // must still be below the midpoint, 25.
  game::Flicker f;
  EXPECT_FLOAT_EQ(f.SpeedAt(0), 15);
  EXPECT_FLOAT_EQ(f.SpeedAt(1), 35);
  EXPECT_LT(f.SpeedAt(0.25f), 25) << "it eases in";
}

}  // namespace
