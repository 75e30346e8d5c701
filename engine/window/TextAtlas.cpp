/*
 * Rasterizes a font's glyphs into square coverage pages and lays out text as quads that sample
 * them. LoadFont fixes the list of codepoints, PageFor picks a size step and packs its page on
 * first use, and LayOut scales that page's measures to the exact size asked for. A codepoint's
 * index in the list, its slot, addresses both the packed glyphs of a page and the font's glyphs
 * for kerning, so listing and packing must follow the same order. Loading another font drops the
 * pages, and pointers handed out earlier die with them.
 */
#include "engine/window/TextAtlas.h"

#include <stb_truetype.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <unordered_map>

#include "engine/Log.h"

namespace engine {

namespace {

// Codepoints every page holds, as (first, count) ranges and single extras.
constexpr int kRanges[][2] = {{32, 95}, {160, 224}};
// Slots run through the ranges first, 0 to 94 for codepoints 32 to 126 and 95 to 318 for 160 to
// 383, then through these from 319 on.
constexpr int kExtras[] = {0x2013, 0x2014, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2026, 0x20AC,
                           0x2190, 0x2191, 0x2192, 0x2193, 0x2605, 0x2713};
constexpr int kLargestPage = 4096;  // pixels a side
// Has to be one of the codepoints above, since LayOut fetches its slot with at(), which throws for
// a missing key.
constexpr uint32_t kReplacement = '?';

// Decodes UTF-8. A malformed or cut-off sequence yields one 0xFFFD for the lead byte and the
// continuation bytes that followed it, and decoding goes on after them.
std::vector<uint32_t> DecodeUtf8(std::string_view s) {
  std::vector<uint32_t> out;
  out.reserve(s.size());
  size_t i = 0;
  while (i < s.size()) {
    const auto b = static_cast<unsigned char>(s[i]);
    int extra = 0;
    uint32_t cp = 0;
    // The lead byte tells how many bytes follow, and each of those adds six bits: 0xE2 0x82 0xAC
    // starts at 0x2, grows to 0x82 and ends as 0x20AC.
    if (b < 0x80) {
      cp = b;
    } else if ((b & 0xE0) == 0xC0) {
      cp = b & 0x1F;
      extra = 1;
    } else if ((b & 0xF0) == 0xE0) {
      cp = b & 0x0F;
      extra = 2;
    } else if ((b & 0xF8) == 0xF0) {
      cp = b & 0x07;
      extra = 3;
    } else {
      // A continuation byte without a lead, or a byte of 0xF8 and above.
      out.push_back(0xFFFD);
      ++i;
      continue;
    }
    int k = 1;
    for (; k <= extra && i + static_cast<size_t>(k) < s.size(); ++k) {
      const auto c = static_cast<unsigned char>(s[i + static_cast<size_t>(k)]);
      if ((c & 0xC0) != 0x80) break;
      cp = (cp << 6) | (c & 0x3F);
    }
    // k passes extra only when each expected byte was there. It is also the number of bytes used,
    // so the byte that broke a sequence is decoded afresh: 0xE2 followed by 'A' gives 0xFFFD, then
    // 'A'.
    out.push_back(k > extra ? cp : 0xFFFD);
    i += static_cast<size_t>(k);
  }
  return out;
}

}  // namespace

struct TextAtlas::Impl {
  std::vector<unsigned char> data;
  // Keeps a pointer into data, so data must not be changed or resized once the font is
  // initialised.
  stbtt_fontinfo font{};
  int ascent = 0, descent = 0, lineGap = 0;
  // Codepoint → its index in every page's glyph list, and its glyph in the font (kerning).
  std::unordered_map<uint32_t, int> slot;
  // Holds 0, the font's missing-glyph entry, for codepoints the font lacks.
  std::vector<int> glyphOf;
  std::vector<int> codepoints;
};

struct TextAtlas::Page {
  TextAtlasPage image;
  std::vector<stbtt_packedchar> chars;  // by slot
};

TextAtlas::TextAtlas(Logger& log) : log_(log) {}
TextAtlas::~TextAtlas() = default;

bool TextAtlas::HasFont() const { return impl_ != nullptr; }

bool TextAtlas::LoadFont(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    log_.Error("text: cannot open the font file '" + path + "'");
    return false;
  }
  // Built aside and swapped in at the end, so a failed load leaves the previous font and its pages
  // in use.
  auto impl = std::make_unique<Impl>();
  impl->data.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  // stb_truetype trusts the file's tables; refuse files too small to hold a table directory.
  const int offset = impl->data.size() >= 12 ? stbtt_GetFontOffsetForIndex(impl->data.data(), 0) : -1;
  if (offset < 0 || !stbtt_InitFont(&impl->font, impl->data.data(), offset)) {
    log_.Error("text: '" + path + "' is not a font this renderer reads");
    return false;
  }
  stbtt_GetFontVMetrics(&impl->font, &impl->ascent, &impl->descent, &impl->lineGap);
  for (const auto& r : kRanges) {
    for (int c = r[0]; c < r[0] + r[1]; ++c) impl->codepoints.push_back(c);
  }
  for (int c : kExtras) impl->codepoints.push_back(c);
  for (size_t i = 0; i < impl->codepoints.size(); ++i) {
    impl->slot[static_cast<uint32_t>(impl->codepoints[i])] = static_cast<int>(i);
    impl->glyphOf.push_back(stbtt_FindGlyphIndex(&impl->font, impl->codepoints[i]));
  }
  impl_ = std::move(impl);
  pages_.clear();
  fontPath_ = path;
  return true;
}

// Packs every listed glyph at one size step and stores the page under that step. A font must be
// loaded.
TextAtlas::Page* TextAtlas::BuildPage(int step) {
  const Impl& f = *impl_;
  auto page = std::make_unique<Page>();
  page->chars.resize(f.codepoints.size());
  // Start with a page that usually fits and double it until every glyph does.
  int side = step <= 24 ? 256 : (step <= 56 ? 512 : 1024);
  for (; side <= kLargestPage; side *= 2) {
    // Each attempt starts from an empty page; the glyph records of a failed attempt are
    // overwritten by the next.
    page->image.coverage.assign(static_cast<size_t>(side) * static_cast<size_t>(side), 0);
    stbtt_pack_context pc;
    // A stride of 0 means rows without gaps, and one pixel of padding keeps filtering from picking
    // up a neighbouring glyph.
    if (!stbtt_PackBegin(&pc, page->image.coverage.data(), side, side, 0, 1, nullptr)) break;
    stbtt_PackSetOversampling(&pc, 1, 1);
    std::vector<stbtt_pack_range> ranges;
    size_t at = 0;
    // The ranges share one glyph array, each starting where the last ended: at 0, at 95, and at
    // 319 for the extras.
    for (const auto& r : kRanges) {
      stbtt_pack_range pr{};
      pr.font_size = static_cast<float>(step);
      pr.first_unicode_codepoint_in_range = r[0];
      pr.num_chars = r[1];
      pr.chardata_for_range = page->chars.data() + at;
      at += static_cast<size_t>(r[1]);
      ranges.push_back(pr);
    }
    std::vector<int> extras(std::begin(kExtras), std::end(kExtras));
    stbtt_pack_range pr{};
    pr.font_size = static_cast<float>(step);
    pr.array_of_unicode_codepoints = extras.data();
    pr.num_chars = static_cast<int>(extras.size());
    pr.chardata_for_range = page->chars.data() + at;
    ranges.push_back(pr);
    // Gives 0 when some glyph found no room, which sends the loop on to a page with twice the
    // side.
    const int ok = stbtt_PackFontRanges(&pc, f.data.data(), 0, ranges.data(), static_cast<int>(ranges.size()));
    stbtt_PackEnd(&pc);
    if (ok) {
      page->image.pixelSize = step;
      page->image.width = side;
      page->image.height = side;
      Page* raw = page.get();
      pages_[step] = std::move(page);
      return raw;
    }
  }
  log_.Error("text: the glyphs of size " + std::to_string(step) + " do not fit a " + std::to_string(kLargestPage) + " pixel page");
  pages_[step] = nullptr;  // do not try again every frame
  return nullptr;
}

const TextAtlasPage* TextAtlas::PageFor(float pixelSize) {
  if (!impl_ || !std::isfinite(pixelSize) || pixelSize <= 0) return nullptr;
  // Picks the first step that is not below the wanted size, so glyphs are shrunk rather than
  // enlarged; a size beyond the last step enlarges that one. This relies on ascending steps. The
  // small tolerance lets 24.005 still use a step of 24.
  int step = kSizeSteps[std::size(kSizeSteps) - 1];
  for (int s : kSizeSteps) {
    if (static_cast<float>(s) >= pixelSize - 0.01f) {
      step = s;
      break;
    }
  }
  auto it = pages_.find(step);
  // A stored null counts as found, so a size that failed is not packed again.
  Page* page = it != pages_.end() ? it->second.get() : BuildPage(step);
  return page ? &page->image : nullptr;
}

TextLayout TextAtlas::LayOut(std::string_view utf8, float pixelSize, float boxWidth, float boxHeight, ui::TextAnchor alignment) {
  TextLayout out;
  const TextAtlasPage* image = PageFor(pixelSize);
  if (!image) return out;
  const Page& page = *pages_.at(image->pixelSize);
  const Impl& f = *impl_;
  // Two scales are at work: k turns the page's pixels into label pixels, 0.5 for a size of 20 from
  // a page of 40, while fontScale turns the font's own units into label pixels.
  const float k = pixelSize / static_cast<float>(image->pixelSize);
  const float fontScale = stbtt_ScaleForPixelHeight(&f.font, pixelSize);
  const float ascent = static_cast<float>(f.ascent) * fontScale;
  const float descent = static_cast<float>(f.descent) * fontScale;  // negative
  const float lineGap = static_cast<float>(f.lineGap) * fontScale;
  const float lineHeight = ascent - descent + lineGap;

  // Codepoints → slots; '\n' is kept as -1, tabs become spaces, other controls vanish.
  std::vector<int> slots;
  const int question = f.slot.at(kReplacement);
  const int space = f.slot.at(' ');
  for (uint32_t cp : DecodeUtf8(utf8)) {
    if (cp == '\n') {
      slots.push_back(-1);
    } else if (cp == '\t') {
      slots.push_back(space);
    } else if (cp < 32 || cp == 127 || cp == '\r') {
      continue;
    } else {
      auto it = f.slot.find(cp);
      // Codepoints outside the list, the decoder's 0xFFFD among them, show as a question mark.
      slots.push_back(it != f.slot.end() ? it->second : question);
    }
  }
  // A next of -1 marks the end of a line, where there is nothing to kern against.
  auto advance = [&](int slot, int next) {
    float a = page.chars[static_cast<size_t>(slot)].xadvance * k;
    if (next >= 0) {
      const int kern = stbtt_GetGlyphKernAdvance(&f.font, f.glyphOf[static_cast<size_t>(slot)], f.glyphOf[static_cast<size_t>(next)]);
      a += static_cast<float>(kern) * fontScale;
    }
    return a;
  };
  auto widthOf = [&](size_t from, size_t to) {
    float w = 0;
    for (size_t i = from; i < to; ++i) w += advance(slots[i], i + 1 < to ? slots[i + 1] : -1);
    return w;
  };

  // Lines as [from, to) ranges of `slots`, wrapped greedily at spaces.
  struct Line {
    size_t from, to;
    float width;
  };
  std::vector<Line> lines;
  size_t start = 0;
  // Start may equal the size, so that empty text gives one empty line and "a" followed by a line
  // feed gives two.
  while (start <= slots.size()) {
    size_t end = start;
    while (end < slots.size() && slots[end] != -1) ++end;
    // One paragraph: [start, end).
    size_t lineFrom = start;
    size_t lastBreak = std::string::npos;  // index of the space where the line may break
    float before = 0;                       // width of [lineFrom, i), kerning to slots[i] included
    for (size_t i = start; i < end; ++i) {
      if (slots[i] == space) lastBreak = i;
      // A box width of 0 or less turns wrapping off.
      const bool over = boxWidth > 0 && before + advance(slots[i], -1) > boxWidth + 0.01f;
      // With advances of 10 and a box of 35, "ab cd" overflows at 'c' and breaks at the space,
      // which belongs to neither line. A space itself never forces a break, and a word with no
      // space before it on its line runs past the edge.
      if (over && slots[i] != space && lastBreak != std::string::npos && lastBreak > lineFrom) {
        lines.push_back({lineFrom, lastBreak, widthOf(lineFrom, lastBreak)});
        lineFrom = lastBreak + 1;
        lastBreak = std::string::npos;
        // widthOf leaves out kerning after its last glyph, but before has to include the kerning
        // towards slots[i], so the difference is added.
        before = widthOf(lineFrom, i) + (i > lineFrom ? advance(slots[i - 1], slots[i]) - advance(slots[i - 1], -1) : 0);
      }
      before += advance(slots[i], i + 1 < end ? slots[i + 1] : -1);
    }
    lines.push_back({lineFrom, end, widthOf(lineFrom, end)});
    start = end + 1;
  }

  const auto n = static_cast<float>(lines.size());
  // There is one gap fewer than there are lines: three lines of 20 with gaps of 2 make 64.
  const float blockHeight = n * (ascent - descent) + (n - 1) * lineGap;
  const int a = static_cast<int>(alignment);
  // Relies on TextAnchor counting left to right, then row by row downward: 5 gives column 2 and
  // row 1, the middle right.
  const int column = a % 3;  // 0 left, 1 centre, 2 right
  const int row = a / 3;     // 0 upper, 1 middle, 2 lower
  // The y of the block's upper edge, measured upward from the bottom of the box. A block of 40 in
  // a box of 100 gets 100, 70 or 40.
  float top = boxHeight;
  if (row == 1) top = (boxHeight + blockHeight) * 0.5f;
  if (row == 2) top = blockHeight;

  out.page = image;
  out.lineCount = static_cast<int>(lines.size());
  const float invW = 1.0f / static_cast<float>(image->width);
  const float invH = 1.0f / static_cast<float>(image->height);
  for (size_t li = 0; li < lines.size(); ++li) {
    const Line& line = lines[li];
    out.width = std::max(out.width, line.width);
    float pen = 0;
    if (column == 1) pen = (boxWidth - line.width) * 0.5f;
    if (column == 2) pen = boxWidth - line.width;
    const float baseline = top - ascent - static_cast<float>(li) * lineHeight;
    for (size_t i = line.from; i < line.to; ++i) {
      const stbtt_packedchar& c = page.chars[static_cast<size_t>(slots[i])];
      // Glyphs without ink, such as the space, make no quad but still move the pen.
      if (c.x1 > c.x0 && c.y1 > c.y0) {
        GlyphQuad q;
        q.x0 = pen + c.xoff * k;
        q.x1 = pen + c.xoff2 * k;
        // The page's offsets grow downward from the baseline; the label's y grows upward.
        q.y0 = baseline - c.yoff2 * k;
        q.y1 = baseline - c.yoff * k;
        q.s0 = static_cast<float>(c.x0) * invW;
        q.s1 = static_cast<float>(c.x1) * invW;
        // The lower edge of the quad takes the larger row, because the page's rows run downward.
        q.t0 = static_cast<float>(c.y1) * invH;
        q.t1 = static_cast<float>(c.y0) * invH;
        out.glyphs.push_back(q);
      }
      // The same advances that measured the line, so a right-aligned line ends exactly at the
      // box's edge.
      pen += advance(slots[i], i + 1 < line.to ? slots[i + 1] : -1);
    }
  }
  return out;
}

}  // namespace engine
