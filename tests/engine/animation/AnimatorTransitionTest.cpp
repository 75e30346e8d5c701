// Animator parameters and transitions: each condition mode against its parameter type,
// trigger consumption, "any state" transitions, exit times and the recording animator.

#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <ostream>
#include <memory>
#include <string>

#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorBehaviourRegistry.h"

namespace {

using engine::AnimationClip;
using engine::AnimatorConditionMode;
using engine::AnimatorController;
using engine::AnimatorParameterType;
using engine::AnimatorTransition;

// Runs an Engine one frame at a time and checks which state an Animator is in afterwards. The
// table-driven part feeds each ConditionCase through OneTransition, applies its write and steps a
// single frame, so the resulting state name tells whether the condition held. The later tests
// build or extend controllers for triggers, any-state transitions, exit times and state
// behaviours, or leave the controller out. Every test owns its Engine, so no parameters or log
// lines carry over. Parameters are written before the step that should see them, because
// transitions are checked inside the step.
struct ConditionCase {
  const char* label;
  AnimatorParameterType type;
  AnimatorConditionMode mode;
  float threshold;
  std::function<void(engine::Animator&)> write;  // what the game does before the frame
  bool transitions;
};

// Builds the smallest graph that can show a decision: Idle, which is entered by default, and
// Target, reached by one transition on "p". Target has no way out, so a taken transition is still
// visible after the frame.
std::shared_ptr<AnimatorController> OneTransition(AnimatorParameterType type, AnimatorConditionMode mode, float threshold) {
  auto c = std::make_shared<AnimatorController>();
  c->AddParameter("p", type);
  // Bound by reference because the transition below is added through it; pushed into a copy, it
  // would never reach the controller that is returned.
  auto& layer = c->AddLayer("Base");
  c->AddState(layer, "Idle", AnimationClip{.name = "Idle", .length = 1, .loop = true});
  c->AddState(layer, "Target", AnimationClip{.name = "Target", .length = 1, .loop = true});
  // Index 0 is Idle, the first state added. The condition lists mode, parameter name and threshold
  // in that order.
  layer.states[0].transitions.push_back(AnimatorTransition{.destination = "Target", .conditions = {{mode, "p", threshold}}});
  return c;
}

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// ConditionCase. Without it, a failing case would be shown as raw bytes.
void PrintTo(const ConditionCase& c, std::ostream* os) { *os << c.label; }

// Test names from the labels: letters and digits only.
std::string CaseName(const ::testing::TestParamInfo<ConditionCase>& info) {
  // "int less, at" becomes "intlessat". Labels must still differ once spaces and punctuation are
  // gone, since GoogleTest refuses duplicate names within a suite.
  std::string out;
  for (const char* p = info.param.label; *p; ++p) {
    // The cast matters for characters outside ASCII: where char is signed they are negative, and
    // passing such a value to isalnum is undefined.
    if (std::isalnum(static_cast<unsigned char>(*p))) out += *p;
  }
  return out;
}

// Holds no state; it only ties the suite to its parameter type, and the test body makes a new
// Engine for each case.
class AnimatorTransitionTest : public ::testing::TestWithParam<ConditionCase> {};

TEST_P(AnimatorTransitionTest, ConditionDecidesTheTransition) {
  const ConditionCase& c = GetParam();
  engine::Engine e;
  auto* anim = e.CreateObject("Robot")->AddComponent<engine::Animator>();
  anim->SetController(OneTransition(c.type, c.mode, c.threshold));
  // Comes after SetController, so "p" is already declared with its type when the case writes to
  // it, and before the step, so the first check sees the value.
  c.write(*anim);
  e.Step(1.0f / 60);  // enters the default state, then checks its transitions
  EXPECT_EQ(anim->GetCurrentAnimatorStateInfo().name, c.transitions ? "Target" : "Idle") << c.label;
}

// Greater and Less are strict, which the "at" rows pin: 2 against a threshold of 2 stays in Idle.
// Equals on a float expects no transition even for 1 against 1. The last row shows that a float
// written to an int is rounded: 2.6 becomes 3 and matches, while truncation would give 2 and stay
// in Idle. Each write is called unconditionally, so a row cannot leave it empty.
INSTANTIATE_TEST_SUITE_P(
    Modes, AnimatorTransitionTest,
    ::testing::Values(
        ConditionCase{"int equals, equal", AnimatorParameterType::Int, AnimatorConditionMode::Equals, 177, [](auto& a) { a.SetInteger("p", 177); }, true},
        ConditionCase{"int equals, other", AnimatorParameterType::Int, AnimatorConditionMode::Equals, 177, [](auto& a) { a.SetInteger("p", 176); }, false},
        ConditionCase{"int not equal, other", AnimatorParameterType::Int, AnimatorConditionMode::NotEqual, 5, [](auto& a) { a.SetInteger("p", 4); }, true},
        ConditionCase{"int not equal, equal", AnimatorParameterType::Int, AnimatorConditionMode::NotEqual, 5, [](auto& a) { a.SetInteger("p", 5); }, false},
        ConditionCase{"int greater, above", AnimatorParameterType::Int, AnimatorConditionMode::Greater, 2, [](auto& a) { a.SetInteger("p", 3); }, true},
        ConditionCase{"int greater, at", AnimatorParameterType::Int, AnimatorConditionMode::Greater, 2, [](auto& a) { a.SetInteger("p", 2); }, false},
        ConditionCase{"int less, below", AnimatorParameterType::Int, AnimatorConditionMode::Less, 2, [](auto& a) { a.SetInteger("p", 1); }, true},
        ConditionCase{"int less, at", AnimatorParameterType::Int, AnimatorConditionMode::Less, 2, [](auto& a) { a.SetInteger("p", 2); }, false},
        ConditionCase{"float greater, above", AnimatorParameterType::Float, AnimatorConditionMode::Greater, 0.5f, [](auto& a) { a.SetFloat("p", 0.51f); }, true},
        ConditionCase{"float greater, at", AnimatorParameterType::Float, AnimatorConditionMode::Greater, 0.5f, [](auto& a) { a.SetFloat("p", 0.5f); }, false},
        ConditionCase{"float less, below", AnimatorParameterType::Float, AnimatorConditionMode::Less, 0.5f, [](auto& a) { a.SetFloat("p", 0.49f); }, true},
        ConditionCase{"float equals is not a float test", AnimatorParameterType::Float, AnimatorConditionMode::Equals, 1, [](auto& a) { a.SetFloat("p", 1); }, false},
        ConditionCase{"bool if, true", AnimatorParameterType::Bool, AnimatorConditionMode::If, 0, [](auto& a) { a.SetBool("p", true); }, true},
        ConditionCase{"bool if, false", AnimatorParameterType::Bool, AnimatorConditionMode::If, 0, [](auto& a) { a.SetBool("p", false); }, false},
        ConditionCase{"bool if-not, true", AnimatorParameterType::Bool, AnimatorConditionMode::IfNot, 0, [](auto& a) { a.SetBool("p", true); }, false},
        ConditionCase{"trigger set", AnimatorParameterType::Trigger, AnimatorConditionMode::If, 0, [](auto& a) { a.SetTrigger("p"); }, true},
        ConditionCase{"trigger set then reset", AnimatorParameterType::Trigger, AnimatorConditionMode::If, 0,
                      [](auto& a) {
                        // Both calls land before the frame, so the check finds the trigger unset
                        // and Idle remains.
                        a.SetTrigger("p");
                        a.ResetTrigger("p");
                      },
                      false},
        ConditionCase{"int written as float converts", AnimatorParameterType::Int, AnimatorConditionMode::Equals, 3, [](auto& a) { a.SetFloat("p", 2.6f); }, true}),
    CaseName);

// Nothing is written between SetController and the step, so the condition reads the parameter's
// initial value. The rows of the table all write first and cannot show this.
TEST(AnimatorTransition, BoolIfNotHoldsAtTheDefault) {
  // IfNot on a fresh bool (false) leaves the default state in the first frame.
  engine::Engine e;
  auto* anim = e.CreateObject("Robot")->AddComponent<engine::Animator>();
  anim->SetController(OneTransition(AnimatorParameterType::Bool, AnimatorConditionMode::IfNot, 0));
  e.Step(1.0f / 60);
  EXPECT_EQ(anim->GetCurrentAnimatorStateInfo().name, "Target");
}

TEST(AnimatorTransition, TakenTriggerIsConsumedAndUntestedTriggerStays) {
  engine::Engine e;
  auto c = OneTransition(AnimatorParameterType::Trigger, AnimatorConditionMode::If, 0);
  // Declared, but no transition names it, so a frame that cleared every trigger instead of just
  // the tested one would fail the last expectation.
  c->AddParameter("other", AnimatorParameterType::Trigger);
  auto* anim = e.CreateObject("Robot")->AddComponent<engine::Animator>();
  anim->SetController(c);
  anim->SetTrigger("p");
  anim->SetTrigger("other");
  e.Step(1.0f / 60);
  EXPECT_EQ(anim->GetCurrentAnimatorStateInfo().name, "Target");
  EXPECT_FALSE(anim->GetTrigger("p"));
  EXPECT_TRUE(anim->GetTrigger("other"));
}

// The bool stays true for all 30 frames, unlike a trigger, so the any-state condition also holds
// while Dead is already playing.
TEST(AnimatorTransition, AnyStateTransitionDoesNotRestartItsOwnDestination) {
  engine::Engine e;
  auto c = std::make_shared<AnimatorController>();
  c->AddParameter("isDead", AnimatorParameterType::Bool);
  auto& layer = c->AddLayer("Base");
  c->AddState(layer, "Walk", AnimationClip{.name = "Walk", .length = 1, .loop = true});
  c->AddState(layer, "Dead", AnimationClip{.name = "Dead", .length = 4});
  // Stored on the layer and not on Walk, so it applies from whichever state is current, Dead
  // included.
  layer.anyStateTransitions.push_back(AnimatorTransition{.destination = "Dead", .conditions = {{AnimatorConditionMode::If, "isDead", 0}}});
  auto* anim = e.CreateObject("Robot")->AddComponent<engine::Animator>();
  anim->SetController(c);
  anim->SetBool("isDead", true);
  e.StepFrames(30, 1.0f / 60);
  const auto info = anim->GetCurrentAnimatorStateInfo();
  EXPECT_EQ(info.name, "Dead");
  // 30 frames of 1/60 s make 0.5 s, so the frame that enters Dead already counts towards its time.
  // Re-entering each frame would leave the time at about one frame, 0.017 s.
  EXPECT_NEAR(info.time, 0.5f, 1e-4f);  // it kept playing instead of re-entering every frame
}

// Frames of 0.125 s are exact in binary, so four of them reach the 0.5 s clip length with no
// rounding to blur which frame is the deciding one.
TEST(AnimatorTransition, ExitTimeWaitsForTheEndOfTheClip) {
  engine::Engine e;
  auto c = std::make_shared<AnimatorController>();
  auto& layer = c->AddLayer("Base");
  c->AddState(layer, "Punch", AnimationClip{.name = "Punch", .length = 0.5f});
  c->AddState(layer, "Idle", AnimationClip{.name = "Idle", .length = 1, .loop = true});
  // exitTime is a fraction of the clip, so 1 means the full 0.5 s here. With no conditions, time
  // alone decides.
  layer.states[0].transitions.push_back(AnimatorTransition{.destination = "Idle", .hasExitTime = true, .exitTime = 1});
  auto* anim = e.CreateObject("Robot")->AddComponent<engine::Animator>();
  anim->SetController(c);
  e.StepFrames(3, 0.125f);  // 0.375 s
  EXPECT_EQ(anim->GetCurrentAnimatorStateInfo().name, "Punch");
  // Transitions are checked before time advances: this frame's check still sees 0.375 s, and only
  // then does the clip move on to 0.5 s.
  e.Step(0.125f);  // the clip reaches its end in this frame ...
  EXPECT_EQ(anim->GetCurrentAnimatorStateInfo().name, "Punch");
  e.Step(0.125f);  // ... and the transition is taken at the next check
  EXPECT_EQ(anim->GetCurrentAnimatorStateInfo().name, "Idle");
}

TEST(AnimatorTransition, LoopingExitTimeBelowOneComesRoundEachPass) {
  // Exit at 0.5 of a looping clip with a condition that only becomes true late in the first
  // pass: the transition waits for the second pass's half-way point.
  engine::Engine e;
  auto c = std::make_shared<AnimatorController>();
  c->AddParameter("go", AnimatorParameterType::Bool);
  auto& layer = c->AddLayer("Base");
  c->AddState(layer, "Loop", AnimationClip{.name = "Loop", .length = 1, .loop = true});
  c->AddState(layer, "Next", AnimationClip{.name = "Next", .length = 1});
  layer.states[0].transitions.push_back(AnimatorTransition{
      .destination = "Next", .conditions = {{AnimatorConditionMode::If, "go", 0}}, .hasExitTime = true, .exitTime = 0.5f});
  auto* anim = e.CreateObject("Robot")->AddComponent<engine::Animator>();
  anim->SetController(c);
  e.StepFrames(6, 0.125f);  // 0.75 s: past the first half-way point
  // Set at 0.75 s, after the first 0.5 s mark has passed. Comparing only the total time with 0.5
  // would take the transition on the very next frame.
  anim->SetBool("go", true);
  e.StepFrames(4, 0.125f);  // 1.25 s
  // The second pass is a quarter through at 1.25 s, so its own half-way point is still ahead
  // although the condition has held for four frames.
  EXPECT_EQ(anim->GetCurrentAnimatorStateInfo().name, "Loop");
  e.StepFrames(3, 0.125f);  // the second frame crosses 1.5 s, the third takes it
  EXPECT_EQ(anim->GetCurrentAnimatorStateInfo().name, "Next");
}

// Reports through animator parameters because the test registers only the type and holds no
// pointer to an instance. A controller using it should declare "entered", "exited" and
// "AnimationType".
class CountingBehaviour : public engine::AnimatorStateBehaviour {
 public:
  void OnStateEnter(engine::Animator& a, const engine::AnimatorStateInfo& s, int) override {
    // Adds to the stored value instead of setting 1, so a repeated enter would show up as 2.
    a.SetInteger("entered", a.GetInteger("entered") + 1);
    // 3 is distinct from the float's starting value, so reading it back proves both that the
    // callback ran and that it was given the state being entered.
    a.SetFloat("AnimationType", s.IsName("Idle") ? 3.0f : 0.0f);
  }
  void OnStateExit(engine::Animator& a, const engine::AnimatorStateInfo&, int) override {
    a.SetInteger("exited", a.GetInteger("exited") + 1);
  }
};

TEST(AnimatorTransition, StateBehavioursHearEnterAndExit) {
  engine::Engine e;
  e.Service<engine::AnimatorBehaviourRegistry>().Register<CountingBehaviour>("CountingBehaviour");
  auto c = OneTransition(AnimatorParameterType::Trigger, AnimatorConditionMode::If, 0);
  c->AddParameter("entered", AnimatorParameterType::Int);
  c->AddParameter("exited", AnimatorParameterType::Int);
  c->AddParameter("AnimationType", AnimatorParameterType::Float);
  // Only Idle carries the behaviours, so entering Target leaves "entered" alone. The unregistered
  // name must produce a warning without keeping the registered one from running.
  c->layers[0].states[0].behaviours = {"CountingBehaviour", "NoSuchBehaviour"};
  e.Log().SetCapture(true);
  auto* anim = e.CreateObject("Robot")->AddComponent<engine::Animator>();
  anim->SetController(c);
  e.Step(1.0f / 60);
  EXPECT_EQ(anim->GetInteger("entered"), 1);
  EXPECT_EQ(anim->GetFloat("AnimationType"), 3.0f);
  // Set after the first frame, so Idle is entered in one step and left in the next, and each
  // callback can be checked on its own.
  anim->SetTrigger("p");
  e.Step(1.0f / 60);
  EXPECT_EQ(anim->GetInteger("exited"), 1);
  EXPECT_TRUE(e.Log().Contains("NoSuchBehaviour", engine::LogLevel::Warning));
}

// With no controller there are no declared parameters or transitions: values are kept as written,
// and the trigger survives three frames because nothing consumes it.
TEST(AnimatorTransition, BareAnimatorRecordsWhatTheGameWrites) {
  engine::Engine e;
  e.Log().SetCapture(true);
  auto* anim = e.CreateObject("Hand")->AddComponent<engine::Animator>();
  anim->SetInteger("HandStatus", 42);
  anim->SetTrigger("OUT");
  anim->SetLayerWeight(1, 1);
  anim->SetLayerWeight(3, 2);  // clamped
  e.StepFrames(3);
  EXPECT_EQ(anim->GetInteger("HandStatus"), 42);
  EXPECT_TRUE(anim->GetTrigger("OUT"));
  EXPECT_EQ(anim->GetLayerWeight(1), 1);
  EXPECT_EQ(anim->GetLayerWeight(3), 1);
  // The count follows the highest index written, 3, plus one; layer 2 counts although it was never
  // touched.
  EXPECT_EQ(anim->LayerCount(), 4);
  EXPECT_TRUE(e.Log().Captured().empty());  // nothing to complain about without a controller
}

// Each wrong name is used twice, so a warning per call would give two lines where one is expected.
// The undeclared "typo" still keeps its latest value.
TEST(AnimatorTransition, UnknownNamesAreLoggedOnceAndHarmless) {
  engine::Engine e;
  e.Log().SetCapture(true);
  auto* anim = e.CreateObject("Robot")->AddComponent<engine::Animator>();
  // "p" is never written and does not equal 1 at its default, so the state can only leave Idle if
  // one of the bad calls disturbs it.
  anim->SetController(OneTransition(AnimatorParameterType::Int, AnimatorConditionMode::Equals, 1));
  anim->Play("NoSuchState");
  anim->Play("NoSuchState");
  anim->SetLayerWeight(40, 1);
  anim->SetInteger("typo", 1);
  anim->SetInteger("typo", 2);
  e.StepFrames(2);
  EXPECT_EQ(anim->GetCurrentAnimatorStateInfo().name, "Idle");
  EXPECT_EQ(anim->GetInteger("typo"), 2);
  int stateLines = 0, typoLines = 0;
  for (const auto& l : e.Log().Captured()) {
    // The comparison yields a bool that adds 1 for each matching line, however often the name
    // occurs in it.
    stateLines += l.text.find("NoSuchState") != std::string::npos;
    typoLines += l.text.find("'typo'") != std::string::npos;
  }
  EXPECT_EQ(stateLines, 1);
  EXPECT_EQ(typoLines, 1);
}

}  // namespace
