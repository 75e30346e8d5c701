// Which graphic the pointer hits: canvas sorting, hierarchy order, raycasters, groups.
#include <gtest/gtest.h>

#include "engine/ui/CanvasGroup.h"
#include "tests/engine/ui/UiTestScene.h"

namespace {

using namespace uitest;

const Placement kCentre{{.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {}, {400, 400}};
const Vec2 kCentrePx{270, 480};

std::string HitName(Engine& e, Vec2 at) {
  Graphic* g = e.Service<UiEventSystem>().Raycast(at);
  return g ? g->GetObject().Name() : "none";
}

struct SortCase {
  int orderA, orderB;
  bool overrideA;  // A is a nested canvas inside B's root, with its own order when overriding
  const char* expected;
};

TEST(UiHitTest, CanvasSortingDecidesAcrossCanvases) {
  const SortCase cases[] = {
      {0, 0, false, "ImageB"},   // equal orders: the later root canvas is on top
      {5, 0, false, "ImageA"},   // a higher order wins whatever the creation order
      {-1, 3, false, "ImageB"},
      {9, 0, true, "ImageA"},    // nested with override sorting: its own order counts
      {-9, 0, true, "OnTop"},    // nested, overriding below its root: the root's later image wins
  };
  for (const SortCase& c : cases) {
    Engine e;
    Object* a;
    Object* b = nullptr;
    if (c.overrideA) {
      b = MakeCanvas(e, "CanvasB", c.orderB);
      a = MakeRect(e, "CanvasA", b, {{0, 0}, {1, 1}, {.5f, .5f}, {}, {0, 0}});
      auto* nested = a->AddComponent<Canvas>();
      nested->SetOverrideSorting(true);
      nested->SetSortingOrder(c.orderA);
      a->AddComponent<GraphicRaycaster>();
      MakeImage(e, "ImageA", a, kCentre);
      MakeImage(e, "OnTop", b, kCentre);  // a later sibling of A inside B's layer
    } else {
      a = MakeCanvas(e, "CanvasA", c.orderA);
      b = MakeCanvas(e, "CanvasB", c.orderB);
      MakeImage(e, "ImageA", a, kCentre);
      MakeImage(e, "ImageB", b, kCentre);
    }
    EXPECT_EQ(HitName(e, kCentrePx), c.expected) << "orders " << c.orderA << "/" << c.orderB << (c.overrideA ? " nested" : "");
  }
}

TEST(UiHitTest, LaterSiblingsAreOnTopAndSiblingIndexCounts) {
  Engine e;
  Object* canvas = MakeCanvas(e, "Canvas");
  Image* back = MakeImage(e, "Back", canvas, kCentre);
  Object* panel = MakeRect(e, "Panel", canvas, kCentre);
  MakeImage(e, "PanelChild", panel, kCentre);
  EXPECT_EQ(HitName(e, kCentrePx), "PanelChild");
  back->GetTransform().SetAsLastSibling();
  EXPECT_EQ(HitName(e, kCentrePx), "Back");
  // Outside every rectangle: nothing.
  EXPECT_EQ(HitName(e, {10, 10}), "none");
  // Drawing order lists the same story, first drawn first.
  auto drawn = e.Service<UiEventSystem>().GraphicsInDrawOrder();
  ASSERT_EQ(drawn.size(), 2u);
  EXPECT_EQ(drawn[0]->GetObject().Name(), "PanelChild");
  EXPECT_EQ(drawn[1]->GetObject().Name(), "Back");
}

TEST(UiHitTest, ThingsThePointerPassesThrough) {
  Engine e;
  Object* canvas = MakeCanvas(e, "Canvas");
  MakeImage(e, "Under", canvas, kCentre);
  Image* over = MakeImage(e, "Over", canvas, kCentre);
  ASSERT_EQ(HitName(e, kCentrePx), "Over");

  over->SetRaycastTarget(false);
  EXPECT_EQ(HitName(e, kCentrePx), "Under") << "raycastTarget off";
  over->SetRaycastTarget(true);

  auto* group = over->GetObject().AddComponent<CanvasGroup>();
  group->SetBlocksRaycasts(false);
  EXPECT_EQ(HitName(e, kCentrePx), "Under") << "group not blocking";
  group->SetEnabled(false);
  EXPECT_EQ(HitName(e, kCentrePx), "Over") << "a disabled group counts as absent";
  group->SetEnabled(true);
  group->SetBlocksRaycasts(true);
  group->SetAlpha(0);
  EXPECT_EQ(HitName(e, kCentrePx), "Over") << "an invisible group still blocks";

  over->GetObject().SetActive(false);
  EXPECT_EQ(HitName(e, kCentrePx), "Under") << "inactive";
  over->GetObject().SetActive(true);
  over->SetEnabled(false);
  EXPECT_EQ(HitName(e, kCentrePx), "Under") << "graphic disabled";
}

TEST(UiHitTest, AGroupAboveTheCanvasCountsToo) {
  Engine e;
  Object* holder = e.CreateObject("Holder");  // a plain object, as the interface root is
  auto* group = holder->AddComponent<CanvasGroup>();
  Object* canvas = MakeCanvas(e, "Canvas");
  canvas->GetTransform().SetParent(&holder->GetTransform());
  MakeImage(e, "Image", canvas, kCentre);
  e.Step(1 / 60.0f);
  EXPECT_EQ(HitName(e, kCentrePx), "Image");
  group->SetBlocksRaycasts(false);
  EXPECT_EQ(HitName(e, kCentrePx), "none");
}

TEST(UiHitTest, RaycastersDecidePerCanvas) {
  Engine e;
  Object* low = MakeCanvas(e, "Low", 0);
  Object* high = MakeCanvas(e, "High", 1, /*raycaster=*/false);
  MakeImage(e, "LowImage", low, kCentre);
  MakeImage(e, "HighImage", high, kCentre);
  // Drawn on top, yet without a raycaster the high canvas takes nothing.
  EXPECT_EQ(HitName(e, kCentrePx), "LowImage");

  // A card with its own canvas and no raycaster inside a canvas with one: not hit until the
  // card's canvas is removed, then its graphics belong to the outer canvas.
  Object* card = MakeRect(e, "Card", low, kCentre);
  auto* cardCanvas = card->AddComponent<Canvas>();
  MakeImage(e, "CardImage", card, kCentre);
  EXPECT_EQ(HitName(e, kCentrePx), "LowImage");
  e.Destroy(cardCanvas);
  EXPECT_EQ(HitName(e, kCentrePx), "CardImage") << "a component queued for destruction is already gone";
  e.Step(1 / 60.0f);
  EXPECT_EQ(HitName(e, kCentrePx), "CardImage");

  // Removing the raycaster at run time: the canvas stops taking input.
  e.Destroy(low->GetComponent<GraphicRaycaster>());
  e.Step(1 / 60.0f);
  EXPECT_EQ(HitName(e, kCentrePx), "none");
}

TEST(UiHitTest, DisabledRootCanvasHidesEverything) {
  Engine e;
  Object* canvas = MakeCanvas(e, "Canvas");
  MakeImage(e, "Image", canvas, kCentre);
  canvas->GetComponent<Canvas>()->SetEnabled(false);
  EXPECT_EQ(HitName(e, kCentrePx), "none");
  EXPECT_TRUE(e.Service<UiEventSystem>().BuildDrawList().empty());
}

}  // namespace
