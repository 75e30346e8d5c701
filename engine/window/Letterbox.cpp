#include "engine/window/Letterbox.h"

#include <algorithm>
#include <cstdint>

namespace engine {

PixelRect Letterbox::Fit(int drawableWidth, int drawableHeight, int aspectWidth, int aspectHeight) {
  const int64_t dw = std::max(drawableWidth, 1), dh = std::max(drawableHeight, 1);
  const int64_t aw = std::max(aspectWidth, 1), ah = std::max(aspectHeight, 1);
  PixelRect r;
  // Integer arithmetic: the view of a window that already has the aspect is exactly the
  // window, with no pixel lost to rounding.
  if (dw * ah <= dh * aw) {
    r.width = static_cast<int>(dw);
    r.height = static_cast<int>(std::max<int64_t>(1, (dw * ah + aw / 2) / aw));
  } else {
    r.height = static_cast<int>(dh);
    r.width = static_cast<int>(std::max<int64_t>(1, (dh * aw + ah / 2) / ah));
  }
  r.width = std::min<int>(r.width, static_cast<int>(dw));
  r.height = std::min<int>(r.height, static_cast<int>(dh));
  r.x = static_cast<int>((dw - r.width) / 2);
  r.y = static_cast<int>((dh - r.height) / 2);
  return r;
}

void Letterbox::WindowToScreen(float windowX, float windowY, float drawablePerWindowX, float drawablePerWindowY, int drawableHeight,
                               const PixelRect& view, float& screenX, float& screenY) {
  // The pixel under the pointer, measured from the drawable's bottom left, at its centre.
  const float dx = (windowX + 0.5f) * drawablePerWindowX;
  const float dyFromTop = (windowY + 0.5f) * drawablePerWindowY;
  const float dy = static_cast<float>(drawableHeight) - dyFromTop;
  screenX = dx - static_cast<float>(view.x);
  screenY = dy - static_cast<float>(view.y);
}

}  // namespace engine
