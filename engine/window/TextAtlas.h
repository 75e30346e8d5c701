#pragma once
// Text for the interface: one TrueType font, its glyphs rasterised into atlas pages (one page
// per size step), and the layout of a label's string inside its rectangle.
//
// Sizes: a label asks for any pixel size; it is drawn from the page of the nearest size step
// at or above it (the largest step for bigger text), scaled to the exact size, so a label
// whose size is animated never rasterises a page per frame. Pages are built on first use and
// kept for the atlas's life.
//
// Glyphs: printable ASCII, Latin-1 and Latin Extended-A, and a few punctuation marks and
// symbols (dashes, quotes, bullet, ellipsis, euro, arrows, star, check mark). Anything else
// draws as '?'. Strings are UTF-8; malformed bytes count as unknown characters.
//
// Layout: '\n' breaks lines; lines longer than the rectangle wrap at spaces (a single word
// wider than the rectangle overflows it); the block of lines is placed by the alignment and
// may overflow the rectangle vertically. The font size is the distance from the font's
// ascent to its descent, in pixels.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/Text.h"

namespace engine {

class Logger;

/// One rasterised size: an 8-bit coverage image, rows from the top of the image at t = 0.
struct TextAtlasPage {
  int pixelSize = 0;
  int width = 0;
  int height = 0;
  std::vector<uint8_t> coverage;
};

/// One glyph of a laid-out string: a rectangle in the label's frame (pixels, origin at the
/// rectangle's bottom left, y up) and its corners in the page (s, t in 0 … 1; t0 at y0).
struct GlyphQuad {
  float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  float s0 = 0, t0 = 0, s1 = 0, t1 = 0;
};

struct TextLayout {
  const TextAtlasPage* page = nullptr;
  std::vector<GlyphQuad> glyphs;
  /// The laid-out lines' count and the widest line's width, pixels.
  int lineCount = 0;
  float width = 0;
};

class TextAtlas {
 public:
  /// The rasterised sizes, pixels.
  static constexpr int kSizeSteps[] = {10, 12, 14, 16, 20, 24, 28, 32, 40, 48, 56, 64, 80, 96, 128};

  explicit TextAtlas(Logger& log);
  ~TextAtlas();
  TextAtlas(const TextAtlas&) = delete;
  TextAtlas& operator=(const TextAtlas&) = delete;

  /// Reads a TrueType or OpenType font file; false (logged) when it cannot be read or is not
  /// a font the rasteriser understands. A failed load keeps the font loaded before, if any.
  bool LoadFont(const std::string& path);
  bool HasFont() const;
  const std::string& FontPath() const { return fontPath_; }

  /// Lays `utf8` out in a `boxWidth` × `boxHeight` rectangle (pixels; a width of 0 or less
  /// never wraps). Without a font, or for sizes that are not positive and finite, the layout
  /// is empty.
  TextLayout LayOut(std::string_view utf8, float pixelSize, float boxWidth, float boxHeight, ui::TextAnchor alignment);

  /// The page for a pixel size (built on first use); null without a font or when the glyphs
  /// do not fit the largest page.
  const TextAtlasPage* PageFor(float pixelSize);
  int PageCount() const { return static_cast<int>(pages_.size()); }

 private:
  struct Impl;
  struct Page;
  Page* BuildPage(int step);

  Logger& log_;
  std::unique_ptr<Impl> impl_;
  std::string fontPath_;
  std::map<int, std::unique_ptr<Page>> pages_;
};

}  // namespace engine
