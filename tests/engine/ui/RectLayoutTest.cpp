// Rectangles under anchors and pivots on the reference canvas scaled to the screen.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "tests/engine/ui/UiTestScene.h"

namespace {

using namespace uitest;
using engine::Screen;

void ExpectRect(Rect got, Rect want, const std::string& what) {
  EXPECT_NEAR(got.x, want.x, 1e-3f) << what;
  EXPECT_NEAR(got.y, want.y, 1e-3f) << what;
  EXPECT_NEAR(got.width, want.width, 1e-3f) << what;
  EXPECT_NEAR(got.height, want.height, 1e-3f) << what;
}

struct LayoutCase {
  const char* name;
  Placement placement;
  bool nestedInPanel;  // under a centred 400 × 400 panel instead of the canvas
  Rect at540x960;      // screen pixels: scale 0.5, canvas 1080 × 1920
  Rect at1080x1080;    // screen pixels: scale 0.75 (match 0.5), canvas 1440 × 1440
};

const LayoutCase kLayoutCases[] = {
    {"centred", {{.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {0, 0}, {200, 100}}, false, {220, 455, 100, 50}, {465, 502.5f, 150, 75}},
    {"top-left corner", {{0, 1}, {0, 1}, {0, 1}, {20, -30}, {200, 100}}, false, {10, 895, 100, 50}, {15, 982.5f, 150, 75}},
    {"bottom bar stretched across", {{0, 0}, {1, 0}, {.5f, 0}, {0, 10}, {-40, 120}}, false, {10, 5, 520, 60}, {15, 7.5f, 1050, 90}},
    {"full stretch with margins", {{0, 0}, {1, 1}, {.5f, .5f}, {0, 0}, {-100, -200}}, false, {25, 50, 490, 860}, {37.5f, 75, 1005, 930}},
    {"top-right of a panel", {{1, 1}, {1, 1}, {1, 1}, {-10, -10}, {100, 50}}, true, {315, 550, 50, 25}, {607.5f, 645, 75, 37.5f}},
    {"pivot off centre", {{.5f, .5f}, {.5f, .5f}, {0, 0}, {100, 0}, {200, 100}}, false, {320, 480, 100, 50}, {615, 540, 150, 75}},
};

TEST(UiRectLayout, AnchorsAndPivotsAtTwoScreenSizes) {
  for (const LayoutCase& c : kLayoutCases) {
    Engine e;
    e.Service<Screen>().SetSize(540, 960);
    Object* canvas = MakeCanvas(e, "Canvas");
    Object* parent = c.nestedInPanel ? MakeRect(e, "Panel", canvas, {{.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {}, {400, 400}}) : canvas;
    RectTransform* rt = MakeRect(e, "Element", parent, c.placement)->GetComponent<RectTransform>();
    ExpectRect(rt->ScreenRect(), c.at540x960, std::string(c.name) + " at 540x960");

    // The screen changes between frames (a window resize): the next frame lays out again.
    e.Service<Screen>().SetSize(1080, 1080);
    e.Step(1 / 60.0f);
    ExpectRect(rt->ScreenRect(), c.at1080x1080, std::string(c.name) + " at 1080x1080");
    // The anchored position is the designer's value, whatever the screen.
    EXPECT_NEAR(rt->AnchoredPosition().x, c.placement.anchoredPosition.x, 1e-3f) << c.name;
    EXPECT_NEAR(rt->AnchoredPosition().y, c.placement.anchoredPosition.y, 1e-3f) << c.name;
  }
}

TEST(UiRectLayout, RootCanvasCoversTheScreenInCanvasUnits) {
  Engine e;
  Object* canvas = MakeCanvas(e, "Canvas");
  auto* rt = canvas->GetComponent<RectTransform>();
  EXPECT_EQ(rt->LocalRect().Size(), Vec2(1080, 1920));
  ExpectRect(rt->ScreenRect(), {0, 0, 540, 960}, "canvas");
  // Without a scaler one canvas unit is one pixel.
  Engine e2;
  Object* bare = e2.CreateObject("Bare");
  bare->AddComponent<Canvas>();
  EXPECT_EQ(bare->GetComponent<RectTransform>()->LocalRect().Size(), Vec2(540, 960));
}

TEST(UiRectLayout, ScalerModesAndBrokenSettings) {
  CanvasScaler s;
  EXPECT_FLOAT_EQ(s.ScaleFactorFor({540, 960}), 0.5f);
  s.matchWidthOrHeight = 0;
  EXPECT_FLOAT_EQ(s.ScaleFactorFor({540, 1200}), 0.5f);  // follows the width only
  s.matchWidthOrHeight = 1;
  EXPECT_FLOAT_EQ(s.ScaleFactorFor({540, 3840}), 2.0f);  // follows the height only
  s.SetUiScaleMode(ScaleMode::ConstantPixelSize);
  s.scaleFactor = 3;
  EXPECT_FLOAT_EQ(s.ScaleFactorFor({540, 960}), 3.0f);
  // A factor of zero would collapse the interface and divide by zero: it reads as 1.
  s.scaleFactor = 0;
  EXPECT_FLOAT_EQ(s.ScaleFactorFor({540, 960}), 1.0f);
  s.SetUiScaleMode(ScaleMode::ScaleWithScreenSize);
  s.referenceResolution = {0, 0};
  EXPECT_FLOAT_EQ(s.ScaleFactorFor({540, 960}), 1.0f);
}

// The transform and the layout describe one position: moving either moves the other.
TEST(UiRectLayout, TransformAndAnchoredPositionStayInStep) {
  Engine e;
  Object* canvas = MakeCanvas(e, "Canvas");
  Object* o = MakeRect(e, "Bolt", canvas, {{0, 1}, {0, 1}, {.5f, .5f}, {100, -100}, {50, 50}});
  auto* rt = o->GetComponent<RectTransform>();
  // World positions of interface objects are screen pixels.
  engine::Vec3 world = o->GetTransform().Position();
  EXPECT_NEAR(world.x, 50, 1e-3f);
  EXPECT_NEAR(world.y, 910, 1e-3f);

  // A flight moves the transform to a screen point: the layout follows.
  o->GetTransform().SetPosition({270, 480, 0});
  EXPECT_NEAR(rt->AnchoredPosition().x, 540, 1e-3f);
  EXPECT_NEAR(rt->AnchoredPosition().y, -960, 1e-3f);
  ExpectRect(rt->ScreenRect(), {257.5f, 467.5f, 25, 25}, "after a transform move");

  // Code sets the anchored position: the transform follows.
  rt->SetAnchoredPosition({0, 0});
  world = o->GetTransform().Position();
  EXPECT_NEAR(world.x, 0, 1e-3f);
  EXPECT_NEAR(world.y, 960, 1e-3f);
}

TEST(UiRectLayout, ChildrenFollowTheirParentsSize) {
  Engine e;
  Object* canvas = MakeCanvas(e, "Canvas");
  Object* panel = MakeRect(e, "Panel", canvas, {{.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {}, {400, 400}});
  Object* top = MakeRect(e, "Top", panel, {{.5f, 1}, {.5f, 1}, {.5f, 1}, {0, 0}, {100, 40}});
  Object* fill = MakeRect(e, "Fill", panel, {{0, 0}, {1, 1}, {.5f, .5f}, {}, {-20, -20}});
  panel->GetComponent<RectTransform>()->SetSizeDelta({400, 800});
  // Read through the transforms, the way flights and game code see them, in the same frame.
  EXPECT_NEAR(top->GetTransform().Position().y, Px(0, 960 + 400).y, 1e-3f);
  ExpectRect(fill->GetComponent<RectTransform>()->ScreenRect(), {175, 285, 190, 390}, "stretched child");
  // SetSize keeps the anchors and sizes the rectangle itself.
  fill->GetComponent<RectTransform>()->SetSize({100, 100});
  EXPECT_EQ(fill->GetComponent<RectTransform>()->LocalRect().Size(), Vec2(100, 100));
}

TEST(UiRectLayout, ScaleAndRotationCountInScreenCorners) {
  Engine e;
  Object* canvas = MakeCanvas(e, "Canvas");
  Object* o = MakeRect(e, "Pulse", canvas, {{.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {}, {200, 100}});
  auto* rt = o->GetComponent<RectTransform>();
  o->GetTransform().SetLocalScale({1.2f, 1.2f, 1});
  ExpectRect(rt->ScreenRect(), {210, 450, 120, 60}, "scaled 1.2");
  o->GetTransform().SetLocalScale({1, 1, 1});
  o->GetTransform().SetLocalEulerAngles({0, 0, 90});
  ExpectRect(rt->ScreenRect(), {245, 430, 50, 100}, "turned 90 degrees");
  EXPECT_TRUE(rt->ContainsScreenPoint({270, 520}));   // inside once turned
  EXPECT_FALSE(rt->ContainsScreenPoint({310, 480}));  // inside only before turning
}

TEST(UiRectLayout, NativeSizeTakesTheSpritesPixels) {
  Engine e;
  Object* canvas = MakeCanvas(e, "Canvas");
  Image* img = MakeImage(e, "Hand", canvas, {{0, 0}, {1, 1}, {.5f, .5f}, {}, {0, 0}});
  img->SetNativeSize();  // no sprite: nothing changes
  EXPECT_EQ(img->GetRectTransform()->LocalRect().Size(), Vec2(1080, 1920));
  auto sprite = std::make_shared<engine::Sprite>();
  sprite->rectSize = {256, 128};
  img->SetSprite(sprite);
  img->SetNativeSize();
  EXPECT_EQ(img->GetRectTransform()->LocalRect().Size(), Vec2(256, 128));
  EXPECT_EQ(img->GetRectTransform()->AnchorMax(), img->GetRectTransform()->AnchorMin());
}

TEST(UiRectLayout, WorldSpaceCanvasKeepsItsTransform) {
  Engine e;
  Object* robot = e.CreateObject("Robot");
  Object* bar = e.CreateObject("HealthCanvas", &robot->GetTransform());
  bar->AddComponent<Canvas>()->SetRenderMode(RenderMode::WorldSpace);
  bar->GetTransform().SetLocalPosition({0, 1.5f, 0});
  e.Step(1 / 60.0f);
  EXPECT_EQ(bar->GetTransform().LocalPosition(), engine::Vec3(0, 1.5f, 0));
  EXPECT_EQ(bar->GetTransform().LocalScale(), engine::Vec3(1, 1, 1));
}

}  // namespace

// Between frames only what changed is laid out again, yet every kind of change reaches the
// next frame's pass: read through the transforms (as flights and game code read them), which
// only the pass itself brings in line.
struct ChangeCase {
  const char* name;
  std::function<void(Engine&, Object& canvas, Object& panel, Object& element)> change;
  engine::Vec3 elementAt;  // world position (screen pixels) of the element after the next frame
};

TEST(UiRectLayout, EachChangeReachesTheNextPass) {
  // The element sits 10 units in from the top-left corner of a panel that stretches over the
  // canvas with a 100-unit margin; a second, smaller panel waits beside it. The screen goes
  // from 540 x 960 (canvas 1080 x 1920 at scale 0.5) to 1080 x 1080 (1440 x 1440 at 0.75).
  const ChangeCase cases[] = {
      {"the screen is resized", [](Engine& e, Object&, Object&, Object&) { e.Service<Screen>().SetSize(1080, 1080); }, {82.5f, 997.5f, 0}},
      {"a move through the transform, then a resize",
       [](Engine& e, Object&, Object&, Object& element) {
         element.GetTransform().SetPosition({100, 800, 0});
         e.Step(1 / 60.0f);
         e.Service<Screen>().SetSize(1080, 1080);
       },
       {150, 840, 0}},
      {"moved to another panel",
       [](Engine& e, Object&, Object&, Object& element) {
         element.GetTransform().SetParent(&e.FindObject("Small")->GetTransform(), false);
       },
       {265, 475, 0}},
      {"the canvas is off while the screen is resized",
       [](Engine& e, Object& canvas, Object&, Object&) {
         canvas.SetActive(false);
         e.Step(1 / 60.0f);
         e.Service<Screen>().SetSize(1080, 1080);
         e.Step(1 / 60.0f);
         canvas.SetActive(true);
       },
       {82.5f, 997.5f, 0}},
  };
  for (const ChangeCase& c : cases) {
    SCOPED_TRACE(c.name);
    Engine e;
    e.Service<Screen>().SetSize(540, 960);
    Object* canvas = MakeCanvas(e, "Canvas");
    Object* panel = MakeRect(e, "Panel", canvas, {{0, 0}, {1, 1}, {.5f, .5f}, {}, {-200, -200}});
    MakeRect(e, "Small", canvas, {{.5f, .5f}, {.5f, .5f}, {0, 1}, {-20, 0}, {200, 200}});
    Object* element = MakeRect(e, "Element", panel, {{0, 1}, {0, 1}, {0, 1}, {10, -10}, {40, 40}});
    e.Step(1 / 60.0f);
    EXPECT_NEAR(element->GetTransform().Position().x, 55, 1e-3f);
    EXPECT_NEAR(element->GetTransform().Position().y, 905, 1e-3f);

    c.change(e, *canvas, *panel, *element);
    e.Step(1 / 60.0f);
    const engine::Vec3 at = element->GetTransform().Position();
    EXPECT_NEAR(at.x, c.elementAt.x, 1e-3f);
    EXPECT_NEAR(at.y, c.elementAt.y, 1e-3f);
    // The pass leaves nothing marked (its own moves mark nothing), so the next frame, a quiet
    // one, does no layout work.
    EXPECT_FALSE(canvas->GetComponent<RectTransform>()->NeedsLayout());
  }
}
