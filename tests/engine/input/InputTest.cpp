// The Input service: press/hold/release edges across frames, one change per button and key
// per frame, keys and axes, touches, and presses on 3D objects through the pick function.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "engine/input/PointerTarget.h"

namespace {

using engine::InputEvent;
using engine::Key;
using engine::Vec2;

// Feeds events to the Input service, steps the engine and compares what a frame sees. Feed only
// queues: the next step applies the events at its start, and the state then holds until the step
// after. A button or key changes at most once per frame, so a quick press and release spread over
// two frames. The second half adds objects that are pressed through a pick function, with a shared
// log showing which callbacks ran and in what order.
struct Frame {
  bool down, held, up;
};

void ExpectFrame(const engine::Input& in, Frame f, const char* when) {
  EXPECT_EQ(in.GetMouseButtonDown(0), f.down) << when;
  EXPECT_EQ(in.GetMouseButton(0), f.held) << when;
  EXPECT_EQ(in.GetMouseButtonUp(0), f.up) << when;
}

TEST(Input, PressHoldReleaseEdgesAcrossFrames) {
  engine::Engine e;
  auto& in = e.Service<engine::Input>();
  in.Feed(InputEvent::Press({100, 200}));
  e.Step(1.0f / 60);
  ExpectFrame(in, {true, true, false}, "press frame");
  EXPECT_EQ(in.MousePosition(), (engine::Vec3{100, 200, 0}));
  e.Step(1.0f / 60);
  ExpectFrame(in, {false, true, false}, "held frame");
  // A move is no button change, so it is applied in the same frame as the release after it, which
  // takes over its position.
  in.Feed(InputEvent::Move({120, 210}));
  in.Feed(InputEvent::Release());
  e.Step(1.0f / 60);
  ExpectFrame(in, {false, false, true}, "release frame");
  EXPECT_EQ(in.MousePosition(), (engine::Vec3{120, 210, 0}));  // released where it moved to
  e.Step(1.0f / 60);
  ExpectFrame(in, {false, false, false}, "idle frame");
}

TEST(Input, PressAndReleaseInOneFrameAreSeenInTwo) {
  engine::Engine e;
  auto& in = e.Service<engine::Input>();
  in.Feed(InputEvent::Press({10, 10}));
  in.Feed(InputEvent::Release({30, 30}));
  in.Feed(InputEvent::Press({50, 50}));
  e.Step(1.0f / 60);
  ExpectFrame(in, {true, true, false}, "first frame: the press");
  // The queue stops at the release, the second change of this button, and the release's position
  // waits with it. So x is 10 now, 30 in the next frame, and the second press comes in the third.
  EXPECT_EQ(in.MousePosition().x, 10);
  e.Step(1.0f / 60);
  ExpectFrame(in, {false, false, true}, "second frame: the release");
  EXPECT_EQ(in.MousePosition().x, 30);
  e.Step(1.0f / 60);
  ExpectFrame(in, {true, true, false}, "third frame: the second press");
}

TEST(Input, StateHoldsForTheWholeFrameWhateverIsFedMeanwhile) {
  engine::Engine e;
  auto& in = e.Service<engine::Input>();
  in.Feed(InputEvent::Press({10, 10}));
  e.Step(1.0f / 60);
  in.Feed(InputEvent::Release());  // fed mid-frame: applies at the next frame's start
  ExpectFrame(in, {true, true, false}, "same frame");
  e.Step(1.0f / 60);
  ExpectFrame(in, {false, false, true}, "next frame");
}

TEST(Input, KeysEdgesAndAxes) {
  engine::Engine e;
  auto& in = e.Service<engine::Input>();
  in.Feed(InputEvent::KeyPress(Key::Escape));
  // The limit of one change per frame counts for each key separately, so both keys go down
  // together.
  in.Feed(InputEvent::KeyPress(Key::D));
  e.Step(1.0f / 60);
  EXPECT_TRUE(in.GetKeyDown(Key::Escape));
  EXPECT_TRUE(in.GetKey(Key::Escape));
  EXPECT_TRUE(in.AnyKeyDown());
  EXPECT_FALSE(in.GetKeyDown(Key::V));
  EXPECT_EQ(in.GetAxisRaw("Horizontal"), 1);
  EXPECT_EQ(in.GetAxisRaw("Vertical"), 0);
  in.Feed(InputEvent::KeyRelease(Key::Escape));
  in.Feed(InputEvent::KeyPress(Key::A));
  e.Step(1.0f / 60);
  EXPECT_FALSE(in.GetKeyDown(Key::Escape));
  EXPECT_TRUE(in.GetKeyUp(Key::Escape));
  // D was never released, so its +1 and the -1 of A cancel out.
  EXPECT_EQ(in.GetAxisRaw("Horizontal"), 0);  // both sides held
  EXPECT_FALSE(in.GetKeyDown(Key::None));
}

TEST(Input, TouchFollowsThePrimaryPointer) {
  engine::Engine e;
  auto& in = e.Service<engine::Input>();
  EXPECT_EQ(in.TouchCount(), 0);
  in.Feed(InputEvent::Press({5, 5}));
  e.Step(1.0f / 60);
  ASSERT_EQ(in.TouchCount(), 1);
  EXPECT_EQ(in.GetTouch(0).phase, engine::TouchPhase::Began);
  in.Feed(InputEvent::Move({9, 8}));
  e.Step(1.0f / 60);
  EXPECT_EQ(in.GetTouch(0).phase, engine::TouchPhase::Moved);
  // From (5, 5) to (9, 8).
  EXPECT_EQ(in.GetTouch(0).deltaPosition, (Vec2{4, 3}));
  e.Step(1.0f / 60);
  EXPECT_EQ(in.GetTouch(0).phase, engine::TouchPhase::Stationary);
  in.Feed(InputEvent::Release());
  e.Step(1.0f / 60);
  // The touch is still listed in its release frame, so its end can be seen. It is gone one frame
  // later.
  EXPECT_EQ(in.TouchCount(), 1);
  EXPECT_EQ(in.GetTouch(0).phase, engine::TouchPhase::Ended);
  e.Step(1.0f / 60);
  EXPECT_EQ(in.TouchCount(), 0);
}

// --- Presses on 3D objects --------------------------------------------------------------------

class ButtonLog : public engine::Component, public engine::PointerTarget {
  ENGINE_COMPONENT(ButtonLog)

 public:
  // Must be set before the first frame runs, because Update writes through it unchecked.
  std::vector<std::string>* log = nullptr;
  void OnPointerDown() override { log->push_back(GetObject().Name() + " down"); }
  void OnPointerDrag() override { log->push_back(GetObject().Name() + " drag"); }
  void OnPointerUp() override { log->push_back(GetObject().Name() + " up"); }
  void OnPointerUpAsButton() override { log->push_back(GetObject().Name() + " click"); }
  // Sees presses before any Update of the frame.
  void Update() override { log->push_back("update"); }
};

// The engine comes first because the members after it are initialised from it. The components keep
// the address of log and the pick function captures this, so an instance must stay where it was
// built.
struct Buttons {
  engine::Engine engine;
  engine::Input& input = engine.Service<engine::Input>();
  std::vector<std::string> log;
  engine::Object* left = engine.CreateObject("Deposit");
  engine::Object* right = engine.CreateObject("Equip");
  Buttons() {
    left->AddComponent<ButtonLog>()->log = &log;
    right->AddComponent<ButtonLog>()->log = &log;
    // Left half of the screen is the deposit button, right half the equip button.
    input.SetPickFunction([this](Vec2 p) { return p.x < 270 ? left : right; });
    engine.Step(1.0f / 60);  // start the components
    // Drops the updates of the starting frame, so each test's log begins with its own events.
    log.clear();
  }
};

TEST(InputPointerTarget, ReleaseGoesToThePressedObjectEvenWhenMovedOff) {
  Buttons b;
  b.input.Feed(InputEvent::Press({100, 100}));
  b.engine.Step(1.0f / 60);
  b.input.Feed(InputEvent::Move({400, 100}));
  b.engine.Step(1.0f / 60);
  b.input.Feed(InputEvent::Release());
  b.engine.Step(1.0f / 60);
  // Each frame ends in two updates, one per button, and the pointer callbacks come before them. At
  // x = 400 the pointer is over Equip, so Deposit hears the release but no click, and Equip hears
  // nothing.
  EXPECT_EQ(b.log, (std::vector<std::string>{"Deposit down", "update", "update", "Deposit drag", "update", "update",
                                             "Deposit up", "update", "update"}));
}

TEST(InputPointerTarget, ReleaseOverTheSameObjectIsAClick) {
  Buttons b;
  b.input.Feed(InputEvent::Press({400, 100}));
  b.input.Feed(InputEvent::Release({410, 100}));
  b.engine.StepFrames(2, 1.0f / 60);
  // Both events are queued together but take two frames. The up call comes before the click, and
  // the ten pixels moved with the release make no drag.
  EXPECT_EQ(b.log, (std::vector<std::string>{"Equip down", "update", "update", "Equip up", "Equip click", "update", "update"}));
}

TEST(InputPointerTarget, DestroyedOrSwitchedOffTargetsHearNothing) {
  Buttons b;
  b.input.Feed(InputEvent::Press({100, 100}));
  b.engine.Step(1.0f / 60);
  b.engine.Destroy(b.left);
  b.engine.Step(1.0f / 60);  // destroyed at the end of this frame
  b.input.Feed(InputEvent::Release());
  b.engine.Step(1.0f / 60);
  // The pressed object reads as null once it is destroyed, so the release has nobody to call. From
  // here on left must not be used.
  EXPECT_EQ(b.input.PressedObject(), nullptr);
  b.right->GetComponent<ButtonLog>()->SetEnabled(false);
  b.log.clear();
  b.input.Feed(InputEvent::Press({400, 100}));
  b.engine.Step(1.0f / 60);
  // Not even an update is logged, since Deposit is gone and Equip's component is switched off.
  EXPECT_TRUE(b.log.empty());
}

TEST(InputPointerTarget, WithoutAPickFunctionPressesStillCount) {
  engine::Engine e;
  auto& in = e.Service<engine::Input>();
  in.Feed(InputEvent::Press({1, 1}));
  e.Step(1.0f / 60);
  EXPECT_TRUE(in.GetMouseButtonDown(0));
  // The button state does not depend on a pick; only the pressed object stays empty.
  EXPECT_EQ(in.PressedObject(), nullptr);
}

}  // namespace
