#include "game/robots/RobotFaces.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace game {

namespace {

constexpr int kSize = 32;

struct Canvas {
  std::vector<uint8_t> px;
  Canvas(engine::Color bg) : px(kSize * kSize * 4) {
    for (int i = 0; i < kSize * kSize; ++i) Put(i % kSize, i / kSize, bg);
  }
  void Put(int x, int y, engine::Color c) {
    if (x < 0 || y < 0 || x >= kSize || y >= kSize) return;
    const size_t i = (static_cast<size_t>(y) * kSize + static_cast<size_t>(x)) * 4;
    px[i] = static_cast<uint8_t>(std::clamp(c.r, 0.0f, 1.0f) * 255);
    px[i + 1] = static_cast<uint8_t>(std::clamp(c.g, 0.0f, 1.0f) * 255);
    px[i + 2] = static_cast<uint8_t>(std::clamp(c.b, 0.0f, 1.0f) * 255);
    px[i + 3] = 255;
  }
  void Box(int x0, int y0, int x1, int y1, engine::Color c) {
    for (int y = y0; y <= y1; ++y)
      for (int x = x0; x <= x1; ++x) Put(x, y, c);
  }
  void Disc(float cx, float cy, float r, engine::Color c) {
    // Only the pixels of the disc's bounding square (a pixel wider each way) can pass the test.
    auto first = [](float lo) { return std::max(0, static_cast<int>(std::floor(lo)) - 1); };
    auto last = [](float hi) { return std::min(kSize - 1, static_cast<int>(std::ceil(hi)) + 1); };
    for (int y = first(cy - r), y1 = last(cy + r); y <= y1; ++y)
      for (int x = first(cx - r), x1 = last(cx + r); x <= x1; ++x)
        if (std::hypot(x + 0.5f - cx, y + 0.5f - cy) <= r) Put(x, y, c);
  }
  /// A thick line from (x0, y0) to (x1, y1).
  void Line(float x0, float y0, float x1, float y1, engine::Color c) {
    const int steps = 24;
    for (int i = 0; i <= steps; ++i) {
      const float t = static_cast<float>(i) / steps;
      Disc(x0 + (x1 - x0) * t, y0 + (y1 - y0) * t, 1.2f, c);
    }
  }
};

}  // namespace

void DrawRobotFace(engine::Texture& texture, int index) {
  const engine::Color bg = texture.color;
  const engine::Color eye{0.55f, 0.95f, 1.0f, 1};
  const engine::Color red{1.0f, 0.35f, 0.25f, 1};
  const engine::Color mouth{0.9f, 0.9f, 0.9f, 1};
  Canvas c(bg);
  // Rows run from the bottom: eyes near the top, the mouth below.
  switch (static_cast<RobotFace>(index)) {
    case RobotFace::Struck:  // squeezed eyes, open mouth
      c.Line(6, 23, 12, 19, eye);
      c.Line(6, 17, 12, 19, eye);
      c.Line(26, 23, 20, 19, eye);
      c.Line(26, 17, 20, 19, eye);
      c.Disc(16, 8, 4, mouth);
      break;
    case RobotFace::Held:  // wide eyes, a flat worried mouth
      c.Disc(9, 20, 4.5f, eye);
      c.Disc(23, 20, 4.5f, eye);
      c.Box(10, 7, 22, 8, mouth);
      break;
    case RobotFace::Hurt:  // red crosses for eyes, a frown
      c.Line(6, 23, 12, 17, red);
      c.Line(6, 17, 12, 23, red);
      c.Line(20, 23, 26, 17, red);
      c.Line(20, 17, 26, 23, red);
      c.Line(9, 6, 16, 10, mouth);
      c.Line(16, 10, 23, 6, mouth);
      break;
    case RobotFace::Calm:
    default:  // round eyes, a grin
      c.Disc(9, 20, 3.5f, eye);
      c.Disc(23, 20, 3.5f, eye);
      c.Line(9, 10, 16, 7, mouth);
      c.Line(16, 7, 23, 10, mouth);
      break;
  }
  texture.SetPixels(kSize, kSize, std::move(c.px));
}

void EnsureRobotFaces(const std::vector<std::shared_ptr<engine::Texture>>& list) {
  for (size_t i = 0; i < list.size(); ++i) {
    if (list[i] && list[i]->Pixels().empty()) DrawRobotFace(*list[i], static_cast<int>(i));
  }
}

}  // namespace game
