// Where the portrait view sits in a window of any shape, and where the mouse lands in it.

#include <gtest/gtest.h>

#include "engine/window/Letterbox.h"

namespace {

using engine::Letterbox;
using engine::PixelRect;

TEST(Letterbox, FitsTheLargestViewOfTheAspectCentredInTheDrawable) {
  struct Case {
    int w, h;
    PixelRect view;
    const char* why;
  };
  const Case cases[] = {
      {540, 960, {0, 0, 540, 960}, "the window has the aspect: no bars, no pixel lost"},
      {1080, 1920, {0, 0, 1080, 1920}, "a high-density drawable of the same shape"},
      {1000, 960, {230, 0, 540, 960}, "too wide: bars left and right"},
      {540, 1200, {0, 120, 540, 960}, "too tall: bars above and below"},
      {541, 960, {0, 0, 540, 960}, "one pixel too wide: the spare pixel is a bar"},
      {0, 0, {0, 0, 1, 1}, "a minimised window still has a 1 x 1 view"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Letterbox::Fit(c.w, c.h, 540, 960), c.view) << c.why;
  }
}

TEST(Letterbox, WindowPointsBecomeScreenPixelsFromTheViewsBottomLeft) {
  float x = 0, y = 0;
  // The top-left window pixel of an exact window is the top-left screen pixel, at its centre.
  Letterbox::WindowToScreen(0, 0, 1, 1, 960, {0, 0, 540, 960}, x, y);
  EXPECT_FLOAT_EQ(x, 0.5f);
  EXPECT_FLOAT_EQ(y, 959.5f);
  // With bars of 230 pixels on the left, the view starts after them; points over a bar lie
  // outside the screen rather than being pulled onto it.
  Letterbox::WindowToScreen(230, 959, 1, 1, 960, {230, 0, 540, 960}, x, y);
  EXPECT_FLOAT_EQ(x, 0.5f);
  EXPECT_FLOAT_EQ(y, 0.5f);
  Letterbox::WindowToScreen(10, 480, 1, 1, 960, {230, 0, 540, 960}, x, y);
  EXPECT_LT(x, 0);
  // Two drawable pixels per window unit: window units are scaled before the view is applied.
  Letterbox::WindowToScreen(100, 0, 2, 2, 1920, {0, 0, 1080, 1920}, x, y);
  EXPECT_FLOAT_EQ(x, 201);
  EXPECT_FLOAT_EQ(y, 1919);
}

}  // namespace
