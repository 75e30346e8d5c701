// The interface driven through the Input service, as the window or a script drives it.
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/input/PointerTarget.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/PointerDownHandler.h"
#include "engine/ui/PressButton.h"
#include "tests/engine/ui/UiTestScene.h"

namespace {

using namespace uitest;
using engine::Input;
using engine::InputEvent;

class Crate : public engine::Component, public engine::PointerTarget {
  ENGINE_COMPONENT(Crate)
 public:
  void OnPointerDown() override { ++downs; }
  void OnPointerUp() override { ++ups; }
  int downs = 0, ups = 0;
};

class TapArea : public engine::Component, public PointerDownHandler {
  ENGINE_COMPONENT(TapArea)
 public:
  void OnPointerDown(const PointerEventData& e) override {
    ++downs;
    at = e.position;
  }
  int downs = 0;
  Vec2 at;
};

struct UiInput : ::testing::Test {
  Engine e;
  Input& input = e.Service<Input>();
  Object* canvas = MakeCanvas(e, "Canvas");
  Button* next = MakeButton(e, "NextButton", canvas, {{.5f, 0}, {.5f, 0}, {.5f, 0}, {0, 100}, {300, 120}});
  Object* world = e.CreateObject("Crate");
  Crate* crate = world->AddComponent<Crate>();
  int clicks = 0;

  void SetUp() override {
    next->AddListener(nullptr, [this] { ++clicks; });
    // The crate stands behind the whole screen: every press not taken by the interface is on it.
    input.SetPickFunction(UiEventSystem::FilterPick(e, [this](Vec2) { return world; }));
  }
  void Tap(Vec2 at) {
    input.Feed(InputEvent::Press(at));
    e.Step(1 / 60.0f);
    pressTaken = e.Service<UiEventSystem>().PressTaken();
    input.Feed(InputEvent::Release(at));
    e.Step(1 / 60.0f);
  }
  bool pressTaken = false;
};

TEST_F(UiInput, ASimulatedTapAtTheButtonsCentreClicksIt) {
  auto centre = engine::ui::ScreenCenterOf(e, "Canvas/NextButton");
  ASSERT_TRUE(centre.has_value());
  EXPECT_NEAR(centre->x, 270, 1e-3f);
  EXPECT_NEAR(centre->y, 80, 1e-3f);
  Tap(*centre);
  EXPECT_EQ(clicks, 1);
  EXPECT_FALSE(engine::ui::ScreenCenterOf(e, "Canvas/Missing").has_value());
}

TEST_F(UiInput, APressOnTheInterfaceNeverReachesTheWorldBehindIt) {
  const Vec2 onButton = *engine::ui::ScreenCenterOf(e, "Canvas/NextButton");
  Tap(onButton);
  EXPECT_EQ(clicks, 1);
  EXPECT_TRUE(pressTaken);
  EXPECT_EQ(crate->downs, 0);
  EXPECT_EQ(crate->ups, 0);

  Tap({270, 700});  // open screen: the world gets it
  EXPECT_FALSE(pressTaken);
  EXPECT_EQ(crate->downs, 1);
  EXPECT_EQ(crate->ups, 1);

  // A non-interactable button still stands in the way: the press is the interface's.
  next->SetInteractable(false);
  Tap(onButton);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(crate->downs, 1);

  // A group that lets the pointer through hands the press to the world.
  next->GetObject().AddComponent<engine::ui::CanvasGroup>()->SetBlocksRaycasts(false);
  Tap(onButton);
  EXPECT_EQ(crate->downs, 2);
  EXPECT_FALSE(pressTaken);
}

TEST_F(UiInput, PointerDownOnARectangle) {
  Image* area = MakeImage(e, "TapArea", canvas, {{0, 0}, {1, 1}, {.5f, .5f}, {}, {0, 0}});
  area->SetColor(engine::Color::Clear());  // invisible, still a target
  auto* tap = area->GetObject().AddComponent<TapArea>();
  next->GetTransform().SetAsLastSibling();

  input.Feed(InputEvent::Press({100, 500}));
  e.Step(1 / 60.0f);
  EXPECT_EQ(tap->downs, 1) << "the down arrives in the frame of the press, before Update";
  EXPECT_EQ(tap->at, Vec2(100, 500));
  EXPECT_TRUE(e.Service<UiEventSystem>().IsPointerOverUi());
  input.Feed(InputEvent::Release({100, 500}));
  e.Step(1 / 60.0f);

  Tap(*engine::ui::ScreenCenterOf(e, "Canvas/NextButton"));
  EXPECT_EQ(tap->downs, 1) << "the button on top takes its own presses";
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(crate->downs, 0);
}

}  // namespace
