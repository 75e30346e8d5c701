#pragma once
// Where the game's view sits inside a window's drawable area. The game is portrait and laid
// out for one aspect ratio, so a window of any other shape shows the view as the largest
// rectangle of that aspect that fits, centred, with black bars on the two other sides; the
// Screen service is the view's size, never the bars'.

namespace engine {

struct PixelRect {
  /// Pixels; x, y is the bottom-left corner (OpenGL's convention for viewports).
  int x = 0, y = 0, width = 0, height = 0;
  constexpr bool operator==(const PixelRect&) const = default;
};

class Letterbox {
 public:
  /// The view inside a `drawableWidth` × `drawableHeight` area for a view aspect of
  /// `aspectWidth` : `aspectHeight`. Sizes below 1 are taken as 1; the view is at least 1 × 1.
  static PixelRect Fit(int drawableWidth, int drawableHeight, int aspectWidth, int aspectHeight);

  /// A window point (window coordinates, origin at the top left, y down, as the window system
  /// reports the mouse) → screen pixels of the view (origin at its bottom left, y up), at the
  /// pixel's centre. `drawablePerWindow` is drawable pixels per window unit (above 1 on high
  /// density displays). Points over the bars land outside 0 … view size: they are kept, not
  /// clamped, so a finger that slides off the view stays where it is.
  static void WindowToScreen(float windowX, float windowY, float drawablePerWindowX, float drawablePerWindowY, int drawableHeight,
                             const PixelRect& view, float& screenX, float& screenY);
};

}  // namespace engine
