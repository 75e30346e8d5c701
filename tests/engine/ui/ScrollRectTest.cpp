// Dragging a scroll view: clamped to its content, per axis, and never clicking what it drags.
#include <gtest/gtest.h>

#include "engine/ui/ScrollRect.h"
#include "tests/engine/ui/UiTestScene.h"

namespace {

using namespace uitest;

// A 400 × 400 scroll view in the middle of the canvas over a 1000-unit-tall list pinned to its
// top; on the half-size screen the view spans y 380..580 and the list y 80..580 (pixels).
struct UiScrollRect : ::testing::Test {
  Engine e;
  Object* canvas = MakeCanvas(e, "Canvas");
  Image* frame = MakeImage(e, "Scroll", canvas, {{.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {}, {400, 400}});
  Object* viewport = MakeRect(e, "Viewport", &frame->GetObject(), {{0, 0}, {1, 1}, {.5f, .5f}, {}, {0, 0}});
  RectTransform* content =
      MakeRect(e, "Content", viewport, {{0, 1}, {1, 1}, {.5f, 1}, {0, 0}, {0, 1000}})->GetComponent<RectTransform>();
  Button* card = MakeButton(e, "Card", &content->GetObject(), {{.5f, 1}, {.5f, 1}, {.5f, 1}, {0, -20}, {300, 150}});
  ScrollRect* scroll = frame->GetObject().AddComponent<ScrollRect>();
  int clicks = 0;

  void SetUp() override {
    scroll->SetContent(content);
    scroll->SetViewport(viewport->GetComponent<RectTransform>());
    scroll->SetHorizontal(false);
    card->AddListener(nullptr, [this] { ++clicks; });
  }
  UiEventSystem& Ui() { return e.Service<UiEventSystem>(); }
  // One press, a move of `dy` pixels in a single frame, a release.
  void Drag(Vec2 from, float dy) {
    Ui().ProcessPointer({from, true, true, false});
    Ui().ProcessPointer({{from.x, from.y + dy}, false, true, false});
    Ui().ProcessPointer({{from.x, from.y + dy}, false, false, true});
  }
};

TEST_F(UiScrollRect, DragMovesTheContentWithinItsRange) {
  const Vec2 onFrame{180, 400};  // over the view, away from the card
  const struct {
    float dragPixels, wantAnchoredY;
  } steps[] = {
      {100, 200},    // 100 px up is 200 canvas units on the half-size screen
      {300, 600},    // held where the list's bottom meets the view's bottom (1000 − 400)
      {-50, 500},
      {-1000, 0},    // held where the list's top meets the view's top
  };
  for (auto s : steps) {
    Drag(onFrame, s.dragPixels);
    EXPECT_NEAR(content->AnchoredPosition().y, s.wantAnchoredY, 1e-2f) << "after dragging " << s.dragPixels;
    EXPECT_NEAR(content->AnchoredPosition().x, 0, 1e-3f) << "horizontal scrolling is off";
  }
}

TEST_F(UiScrollRect, VerticalScrollingSwitchedOffHoldsTheList) {
  scroll->SetVertical(false);
  content->SetAnchoredPosition({0, 640});  // code may still place the list (the market does)
  Drag({180, 400}, 100);
  EXPECT_NEAR(content->AnchoredPosition().y, 640, 1e-3f);
  scroll->SetVertical(true);
  Drag({180, 400}, -10);
  EXPECT_NEAR(content->AnchoredPosition().y, 600, 1e-2f) << "back in range once it moves again";
}

TEST_F(UiScrollRect, DraggingFromACardScrollsAndDoesNotClickIt) {
  auto cardCentre = card->GetObject().GetComponent<RectTransform>()->ScreenRect().Center();
  Drag(cardCentre, 5);  // under the drag threshold: a tap
  EXPECT_EQ(clicks, 1);
  EXPECT_NEAR(content->AnchoredPosition().y, 0, 1e-3f);
  Drag(cardCentre, 60);
  EXPECT_EQ(clicks, 1) << "the drag took the press over";
  EXPECT_NEAR(content->AnchoredPosition().y, 120, 1e-2f);
}

TEST_F(UiScrollRect, ContentSmallerThanTheViewStaysPinnedByItsPivot) {
  content->SetSizeDelta({0, 200});
  Drag({180, 400}, -80);
  EXPECT_NEAR(content->AnchoredPosition().y, 0, 1e-2f);
  Drag({180, 400}, 80);
  EXPECT_NEAR(content->AnchoredPosition().y, 0, 1e-2f);
}

}  // namespace
