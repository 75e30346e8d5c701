#pragma once
// A picture for interface images: a rectangle of a texture. Its native size is the
// rectangle's size in pixels.

#include <memory>
#include <string>

#include "engine/Fields.h"
#include "engine/render/Texture.h"

namespace engine {

/// The frame of a nine-sliced picture, in pixels of its rectangle from each edge: a Sliced
/// image keeps these bands at their size and stretches only what lies between them.
struct SpriteBorder {
  float left = 0, bottom = 0, right = 0, top = 0;
  void Fields(FieldVisitor& v) {
    v.Field("left", left);
    v.Field("bottom", bottom);
    v.Field("right", right);
    v.Field("top", top);
  }
  bool IsEmpty() const { return left <= 0 && bottom <= 0 && right <= 0 && top <= 0; }
};

class Sprite : public Asset {
  ENGINE_ASSET(Sprite)

 public:
  std::string name;
  std::shared_ptr<Texture> texture;
  /// The rectangle in the texture, pixels from its bottom left: (x, y) and (width, height).
  Vec2 rectPosition;
  Vec2 rectSize{100, 100};
  /// Pivot within the rectangle, 0 … 1 on each axis (0.5, 0.5 is the centre).
  Vec2 pivot{0.5f, 0.5f};
  /// What the picture is drawn as without a texture (and tints nothing otherwise).
  Color color = Color::White();
  /// Nine-slice frame (none by default).
  SpriteBorder border;

  void Fields(FieldVisitor& v) override {
    v.Field("name", name);
    v.Field("texture", texture);
    v.Field("rectPosition", rectPosition);
    v.Field("rectSize", rectSize);
    v.Field("pivot", pivot);
    v.Field("color", color);
    v.Field("border", border);
  }

  /// Pixels.
  Vec2 NativeSize() const { return rectSize; }
};

}  // namespace engine
