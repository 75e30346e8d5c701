#pragma once
// One graphic as the drawing side needs it this frame (see UiEventSystem::BuildDrawList).
// Everything is in screen pixels with a bottom-left origin.

#include <array>
#include <memory>
#include <string>

#include "engine/Math.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Text.h"

namespace engine::ui {

struct UiDrawItem {
  enum class Kind { Image, Text };
  Kind kind = Kind::Image;
  /// The component drawn; valid until the end of the frame it was listed in.
  const Graphic* graphic = nullptr;
  /// Position of its layer in drawing order (0 first), and that layer's sortingOrder.
  int layer = 0;
  int sortingOrder = 0;
  /// The rectangle's corners after every scale and rotation: bottom-left, top-left,
  /// top-right, bottom-right (of the unrotated rectangle).
  std::array<Vec2, 4> corners{};
  /// The corners' bounds.
  Rect screenRect;
  /// The rectangle's own size in canvas units (before any scale); a sliced image's border
  /// pixels are canvas units, so this says how much of the rectangle they take.
  Vec2 localSize;
  /// Colour with the enclosing canvas groups' alpha multiplied in.
  Color color;

  // Images.
  std::shared_ptr<Sprite> sprite;  // null: a flat rectangle of `color`
  ImageType imageType = ImageType::Simple;
  FillMethod fillMethod = FillMethod::Radial360;
  int fillOrigin = 0;
  float fillAmount = 1;
  bool fillClockwise = true;
  bool preserveAspect = false;

  // Text labels.
  std::string text;
  float fontSize = 0;  // pixels
  TextAnchor alignment = TextAnchor::UpperLeft;
};

}  // namespace engine::ui
