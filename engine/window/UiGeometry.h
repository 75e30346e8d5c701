#pragma once
// The interface's triangles: each draw item of a frame (engine/ui/UiDrawItem.h) becomes
// triangles in screen pixels, in the list's order, so later items cover earlier ones.
//
// Images: a flat rectangle of the item's colour, or its sprite's picture tinted by it (a sprite
// without a texture is its own flat colour; a texture without pixels its flat colour).
// preserveAspect fits the sprite's shape inside the rectangle, centred. Filled images show
// fillAmount of the rectangle:
//   Horizontal / Vertical   a strip from the origin edge
//   Radial90                a sweep about the origin corner across the rectangle
//   Radial180               a sweep about the middle of the origin edge
//   Radial360               a sweep about the centre, starting toward the origin edge
// Sweeps run clockwise (as seen on the screen) when fillClockwise, from the edge that makes
// the sweep stay inside the rectangle; angles are measured in the rectangle's own 0 … 1
// square, so a quarter fill of Radial360 reaches a corner whatever the rectangle's shape.
// Sliced images whose sprite has a border and pixels keep the border bands at their size (one
// canvas unit a pixel, scaled with the rectangle) and stretch the middle; when the rectangle
// is smaller than both bands together, they shrink in proportion. Without a border or pixels,
// and for tiled images, they draw as simple ones.
//
// Text: laid out by the TextAtlas inside the item's (possibly rotated or scaled) rectangle;
// no font means no text, never a failure.

#include <vector>

#include "engine/ui/UiDrawItem.h"
#include "engine/window/QuadList.h"

namespace engine {

class TextAtlas;

class UiGeometry {
 public:
  /// Appends the item's triangles (z = 0) to `out`; `atlas` may be null (text is skipped).
  static void Append(const ui::UiDrawItem& item, TextAtlas* atlas, QuadList& out);

  /// What a sprite draws with: its texture and the rectangle of it in texture coordinates, or,
  /// for a sprite without a texture or a texture without pixels, no texture and `color` tinted
  /// by that plain colour. Shared by the overlay's pictures and the world-space ones.
  static void SpriteSource(const Sprite& sprite, Color& color, QuadTexture& texture, Vec2& uvMin, Vec2& uvMax);

  /// The fill region of a Filled image as a convex polygon in the rectangle's unit square
  /// (0 … 1 on both axes, origin at its bottom left), corners in order; empty when nothing
  /// shows. Exposed for tests.
  static std::vector<Vec2> FillPolygon(ui::FillMethod method, int origin, float amount, bool clockwise);
};

}  // namespace engine
