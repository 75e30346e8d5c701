// A press on a 3D collider reaches it, and its release goes to it even off the collider;
// a press over an interface control never reaches the world.
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/PointerPicking.h"
#include "engine/input/Input.h"
#include "engine/input/PointerTarget.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace {

// Counts the callbacks it receives, so a test can tell a delivered press from one that went
// elsewhere. It sits on the same object as the collider.
class Target : public engine::Component, public engine::PointerTarget {
  ENGINE_COMPONENT(Target)
 public:
  int downs = 0, ups = 0;
  void OnPointerDown() override { ++downs; }
  void OnPointerUp() override { ++ups; }
};

// A camera and one box at the origin, with the screen point where the box appears. The constructor
// leaves everything ready for Press and Release.
struct Scene {
  engine::Engine e;
  Target* target = nullptr;
  engine::Vec2 onTarget;
  Scene() {
    engine::InstallPointerPicking(e);
    auto* cam = e.CreateObject("Main Camera");
    cam->SetTag("MainCamera");
    cam->AddComponent<engine::Camera>();
    cam->GetTransform().SetPosition({0, 0, -10});
    auto* box = e.CreateObject("box");
    box->AddComponent<engine::BoxCollider>();
    target = box->AddComponent<Target>();
    // Projecting the origin gives a point over the box whatever the screen size, so the tests hold
    // no pixel numbers for it.
    engine::Vec3 p = cam->GetComponent<engine::Camera>()->WorldToScreenPoint({0, 0, 0});
    onTarget = {p.x, p.y};
  }
  void Press(engine::Vec2 p) {
    e.Service<engine::Input>().Feed(engine::InputEvent::Press(p));
    // The tests read the counters right after Press returns, so the frame that handles the fed
    // event must run here.
    e.Step(1.0f / 60);
  }
  void Release(engine::Vec2 p) {
    e.Service<engine::Input>().Feed(engine::InputEvent::Release(p));
    e.Step(1.0f / 60);
  }
};

TEST(PointerPicking, TheReleaseGoesToTheColliderThatWasPressed) {
  Scene s;
  s.Press(s.onTarget);
  EXPECT_EQ(s.target->downs, 1);
  s.Release({5, 5});  // far off the box
  EXPECT_EQ(s.target->ups, 1);
  s.Press({5, 5});
  s.Release(s.onTarget);
  EXPECT_EQ(s.target->downs, 1) << "a press that started elsewhere picks nothing";
}

TEST(PointerPicking, AnInterfaceControlTakesThePressFirst) {
  Scene s;
  auto* canvas = s.e.CreateObject("Canvas");
  canvas->AddComponent<engine::ui::Canvas>();
  canvas->AddComponent<engine::ui::GraphicRaycaster>();
  canvas->AddComponent<engine::ui::RectTransform>();
  auto* panel = s.e.CreateObject("Panel", &canvas->GetTransform());
  auto* rect = panel->AddComponent<engine::ui::RectTransform>();
  // Anchors from 0 to 1 with no size delta stretch the panel over its whole parent, so it covers
  // onTarget wherever that falls.
  rect->SetAnchorMin({0, 0});
  rect->SetAnchorMax({1, 1});
  rect->SetSizeDelta({0, 0});
  panel->AddComponent<engine::ui::Image>();
  s.Press(s.onTarget);
  s.Release(s.onTarget);
  EXPECT_EQ(s.target->downs, 0);
}

}  // namespace
