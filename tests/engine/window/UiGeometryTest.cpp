// Interface triangles: fills cut the right part of the rectangle for every method, origin and
// direction; images follow rotated rectangles and sprite rectangles; text needs a font and
// never fails without one.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "engine/window/UiGeometry.h"

namespace {

using engine::QuadList;
using engine::UiGeometry;
using engine::Vec2;
using engine::ui::FillMethod;
using engine::ui::UiDrawItem;

// Sums the cross products of neighbouring corners and halves the result; the modulo closes the
// last edge. The unit square sums to 2 or -2 depending on direction, and fabs makes both an area
// of 1. An empty polygon gives 0.
float Area(const std::vector<Vec2>& poly) {
  float a = 0;
  for (size_t i = 0; i < poly.size(); ++i) {
    const Vec2 p = poly[i], q = poly[(i + 1) % poly.size()];
    a += p.x * q.y - q.x * p.y;
  }
  return std::fabs(a) * 0.5f;
}

// Inside a convex polygon, edges included (the polygon's corners may run either way round).
bool Inside(const std::vector<Vec2>& poly, Vec2 p) {
  // The sign of the first edge that has the point clearly on one side sets the expected side, and
  // a later edge that disagrees puts the point outside. That is why either corner order works.
  int sign = 0;
  for (size_t i = 0; i < poly.size(); ++i) {
    const Vec2 a = poly[i], b = poly[(i + 1) % poly.size()];
    const float c = (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
    // A point on an edge gives a cross product near zero, which names no side, so the edge is left
    // out of the vote.
    if (std::fabs(c) < 1e-6f) continue;
    const int s = c > 0 ? 1 : -1;
    if (sign != 0 && s != sign) return false;
    sign = s;
  }
  return true;
}

TEST(UiGeometryFill, CutsThePartTheMethodOriginAndDirectionName) {
  struct Case {
    FillMethod method;
    int origin;
    bool clockwise;
    float amount;
    Vec2 in, out;
    const char* why;
  };
  // Points are in the unit square with (0, 0) at the bottom left. For the full circle, origins 0
  // to 3 are bottom, right, top and left; for the straight fills, 0 is left or bottom and 1 is
  // right or top. A Radial90 amount of 0.5 sweeps 45 degrees, which is why its edge is the
  // diagonal.
  const Case cases[] = {
      {FillMethod::Horizontal, 0, true, 0.3f, {0.2f, 0.5f}, {0.4f, 0.5f}, "from the left"},
      {FillMethod::Horizontal, 1, true, 0.3f, {0.8f, 0.5f}, {0.6f, 0.5f}, "from the right"},
      {FillMethod::Vertical, 0, true, 0.3f, {0.5f, 0.2f}, {0.5f, 0.4f}, "from the bottom"},
      {FillMethod::Vertical, 1, true, 0.3f, {0.5f, 0.8f}, {0.5f, 0.6f}, "from the top"},
      {FillMethod::Radial360, 0, true, 0.25f, {0.25f, 0.25f}, {0.75f, 0.25f}, "clockwise from the bottom: the bottom-left quarter"},
      {FillMethod::Radial360, 0, false, 0.25f, {0.75f, 0.25f}, {0.25f, 0.25f}, "the other way: the bottom-right quarter"},
      {FillMethod::Radial360, 2, true, 0.25f, {0.75f, 0.75f}, {0.25f, 0.75f}, "clockwise from the top: the top-right quarter"},
      {FillMethod::Radial360, 1, true, 0.25f, {0.75f, 0.25f}, {0.75f, 0.75f}, "clockwise from the right: the bottom-right quarter"},
      {FillMethod::Radial360, 3, true, 0.25f, {0.25f, 0.75f}, {0.25f, 0.25f}, "clockwise from the left: the top-left quarter"},
      {FillMethod::Radial180, 0, true, 0.5f, {0.25f, 0.5f}, {0.75f, 0.5f}, "half a sweep about the bottom edge: the left half"},
      {FillMethod::Radial180, 2, true, 0.5f, {0.75f, 0.5f}, {0.25f, 0.5f}, "about the top edge: the right half"},
      {FillMethod::Radial90, 0, true, 0.5f, {0.2f, 0.8f}, {0.8f, 0.2f}, "about the bottom-left corner: above the diagonal"},
      {FillMethod::Radial90, 0, false, 0.5f, {0.8f, 0.2f}, {0.2f, 0.8f}, "the other way: below the diagonal"},
      {FillMethod::Radial90, 2, true, 0.5f, {0.8f, 0.2f}, {0.2f, 0.8f}, "about the top-right corner"},
  };
  for (const Case& c : cases) {
    const auto poly = UiGeometry::FillPolygon(c.method, c.origin, c.amount, c.clockwise);
    EXPECT_TRUE(Inside(poly, c.in)) << c.why;
    // This second point also catches an empty result, because Inside returns true for a polygon
    // without corners.
    EXPECT_FALSE(Inside(poly, c.out)) << c.why;
  }
}

TEST(UiGeometryFill, ShowsNothingAtZeroEverythingAtOneAndTheRightShareBetween) {
  for (FillMethod m : {FillMethod::Horizontal, FillMethod::Vertical, FillMethod::Radial90, FillMethod::Radial180, FillMethod::Radial360}) {
    // The straight fills run with origins 2 and 3 as well, so an origin beyond their two sides
    // must still give nothing at 0 and the full square at 1.
    for (int origin = 0; origin < 4; ++origin) {
      for (bool cw : {true, false}) {
        EXPECT_TRUE(UiGeometry::FillPolygon(m, origin, 0, cw).empty());
        EXPECT_NEAR(Area(UiGeometry::FillPolygon(m, origin, 1, cw)), 1, 1e-5f) << static_cast<int>(m) << " origin " << origin;
        EXPECT_NEAR(Area(UiGeometry::FillPolygon(m, origin, 7, cw)), 1, 1e-5f) << "amounts above 1 count as 1";
      }
    }
  }
  // Straight fills grow with the amount; a sweep about the centre covers an eighth of the
  // square for each eighth of a turn.
  EXPECT_NEAR(Area(UiGeometry::FillPolygon(FillMethod::Vertical, 1, 0.37f, true)), 0.37f, 1e-5f);
  // The remainders vary origin and direction along with the amount: three eighths starts from
  // origin 3 and runs counter-clockwise. Starts lie at edge middles, so a 45-degree wedge from the
  // centre is a triangle with both legs 0.5 and area 0.125.
  for (int eighths = 1; eighths < 8; ++eighths) {
    const float f = static_cast<float>(eighths) / 8;
    EXPECT_NEAR(Area(UiGeometry::FillPolygon(FillMethod::Radial360, eighths % 4, f, eighths % 2 == 0)), f, 1e-5f);
  }
  // Clamping by comparison can let NaN through, so it is tested separately and must show nothing.
  EXPECT_TRUE(UiGeometry::FillPolygon(FillMethod::Radial360, 0, std::nanf(""), true).empty());
}

// The corners run bottom left, top left, top right, bottom right. After the quarter turn the
// 100-unit width points up the screen, from (200, 100) to (200, 200), and the 50-unit height
// points left to (150, 100).
UiDrawItem Panel() {
  UiDrawItem item;
  item.kind = UiDrawItem::Kind::Image;
  // A 100 x 50 rectangle turned a quarter turn about its bottom-left corner at (200, 100).
  item.corners = {Vec2{200, 100}, Vec2{150, 100}, Vec2{150, 200}, Vec2{200, 200}};
  item.color = engine::Color(1, 0, 0, 1);
  return item;
}

TEST(UiGeometryImage, FollowsTheRectangleAndTheSpriteRectangle) {
  UiDrawItem item = Panel();
  auto texture = std::make_shared<engine::Texture>();
  // Four by two pixels at four bytes each need 32 bytes.
  ASSERT_TRUE(texture->SetPixels(4, 2, std::vector<uint8_t>(4 * 2 * 4, 255)));
  item.sprite = std::make_shared<engine::Sprite>();
  item.sprite->texture = texture;
  // The sprite rectangle is in texture pixels: x from 2 to 4 of 4 becomes u from 0.5 to 1.
  item.sprite->rectPosition = {2, 0};
  item.sprite->rectSize = {2, 2};  // the right half of the texture
  QuadList out;
  UiGeometry::Append(item, nullptr, out);
  // Six vertices are the two triangles of one quad, and a single run means that one texture serves
  // both.
  ASSERT_EQ(out.Vertices().size(), 6u);
  ASSERT_EQ(out.Runs().size(), 1u);
  EXPECT_EQ(out.Runs()[0].texture.texture, texture);
  for (const auto& v : out.Vertices()) {
    // The bounds are those of the turned rectangle, 50 wide and 100 high. An upright 100 x 50 one
    // would reach x = 300.
    EXPECT_TRUE(v.position.x >= 150 - 1e-3f && v.position.x <= 200 + 1e-3f && v.position.y >= 100 - 1e-3f && v.position.y <= 200 + 1e-3f);
    EXPECT_GE(v.uv.x, 0.5f - 1e-6f);  // never samples the left half
    // The rectangle's bottom-left corner carries the sprite's bottom-left texel corner.
    if (std::fabs(v.position.x - 200) < 1e-3f && std::fabs(v.position.y - 100) < 1e-3f) {
      EXPECT_FLOAT_EQ(v.uv.x, 0.5f);
      EXPECT_FLOAT_EQ(v.uv.y, 0);
    }
  }
}

TEST(UiGeometryImage, TexturesWithoutPixelsAndSpritesWithoutTexturesDrawFlat) {
  UiDrawItem item = Panel();
  item.sprite = std::make_shared<engine::Sprite>();
  item.sprite->color = engine::Color(0.5f, 0.5f, 0.5f, 1);
  QuadList out;
  UiGeometry::Append(item, nullptr, out);
  ASSERT_FALSE(out.Empty());
  EXPECT_FALSE(out.Runs()[0].texture.texture);
  // The panel's red of 1 times the sprite's 0.5 gives 0.5, so the two colours multiply.
  EXPECT_FLOAT_EQ(out.Vertices()[0].color.r, 0.5f);

  auto bad = std::make_shared<engine::Texture>();
  // The pixels are 2 * 2 * 4 = 16 bytes. With the width then changed to 64, the size fields would
  // call for 64 * 2 * 4 = 512, so the texture must not be used as a picture.
  ASSERT_TRUE(bad->SetPixels(2, 2, std::vector<uint8_t>(16, 9)));
  bad->width = 64;  // the size fields no longer match the pixels: never read past them
  bad->color = engine::Color(0, 1, 0, 1);
  item.sprite->texture = bad;
  // White leaves the other factor unchanged, so the vertex colour shows directly which flat colour
  // was picked.
  item.color = engine::Color::White();
  // Append adds to what the list already holds. Without clearing, the checks on run 0 and vertex 0
  // would read the first quad again.
  out.Clear();
  UiGeometry::Append(item, nullptr, out);
  EXPECT_FALSE(out.Runs()[0].texture.texture);
  EXPECT_FLOAT_EQ(out.Vertices()[0].color.g, 1);  // the texture's flat colour, not the sprite's
  EXPECT_FLOAT_EQ(out.Vertices()[0].color.r, 0);
}

TEST(UiGeometryText, WithoutAFontLabelsAddNothing) {
  UiDrawItem item = Panel();
  item.kind = UiDrawItem::Kind::Text;
  item.text = "Hello";
  item.fontSize = 20;
  QuadList out;
  // The null argument stands for having no font atlas. The image tests pass it too, because only
  // text needs one.
  UiGeometry::Append(item, nullptr, out);
  EXPECT_TRUE(out.Empty());
}

}  // namespace
