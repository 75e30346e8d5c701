#include "engine/window/UiGeometry.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/window/TextAtlas.h"

namespace engine {

namespace {

using ui::FillMethod;
using ui::UiDrawItem;

// The rectangle's frame: a point of its unit square → screen pixels.
struct Frame {
  Vec2 origin, xAxis, yAxis;  // bottom-left corner, the bottom edge and the left edge
  Vec2 At(Vec2 unit) const { return origin + xAxis * unit.x + yAxis * unit.y; }
};

Frame FrameOf(const UiDrawItem& item) {
  const auto& c = item.corners;  // bottom-left, top-left, top-right, bottom-right
  return {c[0], c[3] - c[0], c[1] - c[0]};
}

Color Multiply(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

// Where a ray from `p` (inside the unit square, or on its edge) along `angleDeg` leaves it.
Vec2 ExitPoint(Vec2 p, float angleDeg) {
  const float a = angleDeg * kDeg2Rad;
  const Vec2 d{std::cos(a), std::sin(a)};
  float t = 1e9f;
  if (d.x > 1e-6f) t = std::min(t, (1 - p.x) / d.x);
  if (d.x < -1e-6f) t = std::min(t, -p.x / d.x);
  if (d.y > 1e-6f) t = std::min(t, (1 - p.y) / d.y);
  if (d.y < -1e-6f) t = std::min(t, -p.y / d.y);
  t = std::max(t, 0.0f);
  Vec2 e = p + d * t;
  e.x = math::Clamp01(e.x);
  e.y = math::Clamp01(e.y);
  return e;
}

// The part of the unit square seen from `pivot` between two angles (degrees, lo < hi, at
// most 360 apart), as a convex fan around the pivot.
std::vector<Vec2> Wedge(Vec2 pivot, float lo, float hi) {
  std::vector<Vec2> poly;
  poly.push_back(pivot);
  poly.push_back(ExitPoint(pivot, lo));
  // The square's corners strictly inside the sweep, in sweep order.
  std::vector<std::pair<float, Vec2>> corners;
  for (Vec2 c : {Vec2{0, 0}, Vec2{1, 0}, Vec2{1, 1}, Vec2{0, 1}}) {
    const Vec2 d = c - pivot;
    if (d.Length() < 1e-6f) continue;
    float ang = std::atan2(d.y, d.x) * kRad2Deg;
    while (ang <= lo) ang += 360;
    while (ang > lo + 360) ang -= 360;
    if (ang < hi - 1e-4f) corners.push_back({ang, c});
  }
  std::sort(corners.begin(), corners.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  for (const auto& c : corners) poly.push_back(c.second);
  poly.push_back(ExitPoint(pivot, hi));
  return poly;
}

QuadVertex Vertex(Vec2 pos, Vec2 uv, Color color, QuadMode mode) {
  return {{pos.x, pos.y, 0}, uv, color, static_cast<float>(mode)};
}

// The cuts of one axis: band sizes `lo` and `hi` (canvas units) on a rectangle `length` long,
// as fractions 0 … 1 of it; bands that do not fit shrink in proportion, meeting in the middle.
std::array<float, 4> SliceCuts(float lo, float hi, float length) {
  lo = std::max(lo, 0.0f);
  hi = std::max(hi, 0.0f);
  if (length <= 0) return {0, 0.5f, 0.5f, 1};
  const float sum = lo + hi;
  const float shrink = sum > length ? length / sum : 1.0f;
  return {0, lo * shrink / length, 1 - hi * shrink / length, 1};
}

void AppendSliced(const UiDrawItem& item, const Frame& f, Color color, Vec2 uvMin, Vec2 uvMax, const QuadTexture& texture,
                  QuadList& out) {
  const Sprite& sprite = *item.sprite;
  const SpriteBorder& b = sprite.border;
  const std::array<float, 4> xs = SliceCuts(b.left, b.right, item.localSize.x);
  const std::array<float, 4> ys = SliceCuts(b.bottom, b.top, item.localSize.y);
  // The texture's own cuts: the border in pixels of the sprite's rectangle, held inside it.
  const float rw = std::max(sprite.rectSize.x, 1.0f), rh = std::max(sprite.rectSize.y, 1.0f);
  const float uLo = math::Clamp01(b.left / rw), uHi = math::Clamp01(b.right / rw);
  const float vLo = math::Clamp01(b.bottom / rh), vHi = math::Clamp01(b.top / rh);
  const std::array<float, 4> us{0, uLo, std::max(uLo, 1 - uHi), 1};
  const std::array<float, 4> vs{0, vLo, std::max(vLo, 1 - vHi), 1};
  auto at = [&](int i, int j) {
    const Vec2 uv{uvMin.x + (uvMax.x - uvMin.x) * us[i], uvMin.y + (uvMax.y - uvMin.y) * vs[j]};
    return Vertex(f.At({xs[i], ys[j]}), uv, color, QuadMode::Textured);
  };
  for (int j = 0; j < 3; ++j) {
    if (ys[j + 1] <= ys[j]) continue;
    for (int i = 0; i < 3; ++i) {
      if (xs[i + 1] <= xs[i]) continue;
      out.AddQuad(at(i, j), at(i + 1, j), at(i + 1, j + 1), at(i, j + 1), texture);
    }
  }
}

void AppendImage(const UiDrawItem& item, QuadList& out) {
  Color color = item.color;
  QuadTexture texture;
  Vec2 uvMin{0, 0}, uvMax{1, 1};
  // The part of the rectangle the picture covers (all of it, unless preserveAspect narrows it).
  Vec2 boxMin{0, 0}, boxMax{1, 1};
  if (const Sprite* sprite = item.sprite.get()) {
    UiGeometry::SpriteSource(*sprite, color, texture, uvMin, uvMax);
    const Frame f = FrameOf(item);
    const float boxW = f.xAxis.Length(), boxH = f.yAxis.Length();
    const Vec2 native = sprite->rectSize;
    if (item.preserveAspect && native.x > 0 && native.y > 0 && boxW > 0 && boxH > 0) {
      const float spriteAspect = native.x / native.y, boxAspect = boxW / boxH;
      if (spriteAspect > boxAspect) {
        const float hFrac = boxAspect / spriteAspect;
        boxMin.y = (1 - hFrac) * 0.5f;
        boxMax.y = boxMin.y + hFrac;
      } else {
        const float wFrac = spriteAspect / boxAspect;
        boxMin.x = (1 - wFrac) * 0.5f;
        boxMax.x = boxMin.x + wFrac;
      }
    }
  }
  if (color.a <= 0) return;
  const Frame f = FrameOf(item);
  auto vertexAt = [&](Vec2 unit) {
    const Vec2 inBox{boxMin.x + (boxMax.x - boxMin.x) * unit.x, boxMin.y + (boxMax.y - boxMin.y) * unit.y};
    const Vec2 uv{uvMin.x + (uvMax.x - uvMin.x) * unit.x, uvMin.y + (uvMax.y - uvMin.y) * unit.y};
    return Vertex(f.At(inBox), uv, color, QuadMode::Textured);
  };
  if (item.imageType == ui::ImageType::Sliced && texture.texture && !item.sprite->border.IsEmpty()) {
    AppendSliced(item, f, color, uvMin, uvMax, texture, out);
    return;
  }
  if (item.imageType != ui::ImageType::Filled) {
    out.AddQuad(vertexAt({0, 0}), vertexAt({1, 0}), vertexAt({1, 1}), vertexAt({0, 1}), texture);
    return;
  }
  const std::vector<Vec2> poly = UiGeometry::FillPolygon(item.fillMethod, item.fillOrigin, item.fillAmount, item.fillClockwise);
  for (size_t i = 1; i + 1 < poly.size(); ++i) out.AddTriangle(vertexAt(poly[0]), vertexAt(poly[i]), vertexAt(poly[i + 1]), texture);
}

void AppendText(const UiDrawItem& item, TextAtlas& atlas, QuadList& out) {
  if (item.text.empty() || item.color.a <= 0) return;
  const Frame f = FrameOf(item);
  const float boxW = f.xAxis.Length(), boxH = f.yAxis.Length();
  // Layout happens in pixels along the rectangle's own edges; a collapsed edge falls back to
  // the screen's axis so the text still shows.
  const Vec2 ux = boxW > 1e-4f ? f.xAxis / boxW : Vec2{1, 0};
  const Vec2 uy = boxH > 1e-4f ? f.yAxis / boxH : Vec2{0, 1};
  const TextLayout layout = atlas.LayOut(item.text, item.fontSize, boxW, boxH, item.alignment);
  if (!layout.page) return;
  QuadTexture texture;
  texture.page = layout.page;
  auto at = [&](float x, float y) { return f.origin + ux * x + uy * y; };
  auto corner = [&](float x, float y, float s, float t) { return Vertex(at(x, y), {s, t}, item.color, QuadMode::Text); };
  for (const GlyphQuad& g : layout.glyphs) {
    out.AddQuad(corner(g.x0, g.y0, g.s0, g.t0), corner(g.x1, g.y0, g.s1, g.t0), corner(g.x1, g.y1, g.s1, g.t1),
                corner(g.x0, g.y1, g.s0, g.t1), texture);
  }
}

}  // namespace

std::vector<Vec2> UiGeometry::FillPolygon(FillMethod method, int origin, float amount, bool clockwise) {
  const float f = std::isfinite(amount) ? math::Clamp01(amount) : 0.0f;
  if (f <= 0) return {};
  const int o = origin >= 0 && origin <= 3 ? origin : 0;
  switch (method) {
    case FillMethod::Horizontal:
      if (o == 1) return {{1 - f, 0}, {1, 0}, {1, 1}, {1 - f, 1}};
      return {{0, 0}, {f, 0}, {f, 1}, {0, 1}};
    case FillMethod::Vertical:
      if (o == 1) return {{0, 1 - f}, {1, 1 - f}, {1, 1}, {0, 1}};
      return {{0, 0}, {1, 0}, {1, f}, {0, f}};
    case FillMethod::Radial90:
    case FillMethod::Radial180: {
      // Per origin: the pivot and the range of directions that stays inside the square.
      struct Sweep {
        Vec2 pivot;
        float lo;
      };
      static constexpr Sweep k90[] = {{{0, 0}, 0}, {{0, 1}, 270}, {{1, 1}, 180}, {{1, 0}, 90}};
      static constexpr Sweep k180[] = {{{0.5f, 0}, 0}, {{0, 0.5f}, -90}, {{0.5f, 1}, 180}, {{1, 0.5f}, 90}};
      const bool quarter = method == FillMethod::Radial90;
      const Sweep s = quarter ? k90[o] : k180[o];
      const float span = quarter ? 90.0f : 180.0f;
      // Clockwise on the screen (y up) is toward smaller angles: start at the top of the range.
      if (clockwise) return Wedge(s.pivot, s.lo + span * (1 - f), s.lo + span);
      return Wedge(s.pivot, s.lo, s.lo + span * f);
    }
    case FillMethod::Radial360:
    default: {
      if (f >= 1) return {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
      static constexpr float kStart[] = {270, 0, 90, 180};  // toward the bottom, right, top, left edge
      const float start = kStart[o];
      if (clockwise) return Wedge({0.5f, 0.5f}, start - 360 * f, start);
      return Wedge({0.5f, 0.5f}, start, start + 360 * f);
    }
  }
}

void UiGeometry::Append(const UiDrawItem& item, TextAtlas* atlas, QuadList& out) {
  if (item.kind == UiDrawItem::Kind::Text) {
    if (atlas) AppendText(item, *atlas, out);
    return;
  }
  AppendImage(item, out);
}

void UiGeometry::SpriteSource(const Sprite& sprite, Color& color, QuadTexture& texture, Vec2& uvMin, Vec2& uvMax) {
  const Texture* tex = sprite.texture.get();
  if (!tex) {
    color = Multiply(color, sprite.color);
  } else if (!HasDrawablePixels(*tex)) {
    color = Multiply(color, tex->color);
  } else {
    texture.texture = sprite.texture;
    const float w = static_cast<float>(tex->width), h = static_cast<float>(tex->height);
    uvMin = {sprite.rectPosition.x / w, sprite.rectPosition.y / h};
    uvMax = {(sprite.rectPosition.x + sprite.rectSize.x) / w, (sprite.rectPosition.y + sprite.rectSize.y) / h};
  }
}

}  // namespace engine
