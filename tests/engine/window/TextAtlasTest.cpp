// Text layout with the real interface font: wrapping, explicit lines, alignment, unknown and
// malformed characters, size steps, and fonts that are not fonts.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>

#include "engine/Log.h"
#include "engine/window/FontLocator.h"
#include "engine/window/TextAtlas.h"

namespace {

using engine::TextAtlas;
using engine::TextLayout;
using engine::ui::TextAnchor;

class TextLayoutTest : public ::testing::Test {
 protected:
  // The log must be declared before the atlas: members are built in declaration order, and the
  // atlas takes the log in its initialiser.
  engine::Logger log;
  TextAtlas atlas{log};
  // Tries the candidate fonts in order and keeps the first that loads. If none does, the skip
  // raised here keeps the test body from running, so the tests can rely on a loaded font.
  void SetUp() override {
    log.SetCapture(true);
    for (const auto& path : engine::FontLocator::Candidates("")) {
      if (atlas.LoadFont(path)) return;
    }
    GTEST_SKIP() << "no TrueType font on this machine (install fonts-dejavu-core or set BOLTYARD_FONT)";
  }
  static float MinX(const TextLayout& l) {
    float v = std::numeric_limits<float>::max();
    for (const auto& g : l.glyphs) v = std::min(v, g.x0);
    return v;
  }
  static float MaxX(const TextLayout& l) {
    // lowest() is the most negative float. min() would be the smallest positive one and would hide
    // glyphs that lie wholly left of zero.
    float v = std::numeric_limits<float>::lowest();
    for (const auto& g : l.glyphs) v = std::max(v, g.x1);
    return v;
  }
  static float MinY(const TextLayout& l) {
    float v = std::numeric_limits<float>::max();
    for (const auto& g : l.glyphs) v = std::min(v, g.y0);
    return v;
  }
  static float MaxY(const TextLayout& l) {
    float v = std::numeric_limits<float>::lowest();
    for (const auto& g : l.glyphs) v = std::max(v, g.y1);
    return v;
  }
};

TEST_F(TextLayoutTest, WrapsAtSpacesInsideTheBoxAndBreaksAtNewlines) {
  const TextLayout one = atlas.LayOut("the quick brown fox jumps over the lazy dog", 20, 0, 100, TextAnchor::UpperLeft);
  EXPECT_EQ(one.lineCount, 1) << "a width of 0 never wraps";
  const TextLayout wrapped = atlas.LayOut("the quick brown fox jumps over the lazy dog", 20, 120, 300, TextAnchor::UpperLeft);
  EXPECT_GT(wrapped.lineCount, 2);
  EXPECT_LE(wrapped.width, 120.5f);
  EXPECT_LE(MaxX(wrapped), 121);
  // Equal counts mean that no letter is lost at a wrap, and that a space dropped at a line end had
  // no glyph to lose.
  EXPECT_EQ(wrapped.glyphs.size(), one.glyphs.size()) << "wrapping drops spaces only";
  // Two newlines in a row leave an empty line that still counts: "a", "b", "" and "c" make four.
  EXPECT_EQ(atlas.LayOut("a\nb\n\nc", 20, 0, 100, TextAnchor::UpperLeft).lineCount, 4);
  // A word wider than the box stays whole on its own line.
  const TextLayout wide = atlas.LayOut("supercalifragilistic ok", 20, 40, 100, TextAnchor::UpperLeft);
  // The long word may not be cut, so the only break is at the space: one line that overflows the
  // 40 units and one with "ok".
  EXPECT_EQ(wide.lineCount, 2);
  EXPECT_GT(wide.width, 40);
}

// Glyph coordinates start at the bottom left of the box with y upward, so an upper anchor puts the
// top edge near h and a lower anchor puts the bottom edge near 0. The limits are loose because the
// real font differs between machines.
TEST_F(TextLayoutTest, AlignmentPlacesTheBlockInTheBox) {
  const float w = 300, h = 200;
  const TextLayout ul = atlas.LayOut("Hi", 30, w, h, TextAnchor::UpperLeft);
  const TextLayout mc = atlas.LayOut("Hi", 30, w, h, TextAnchor::MiddleCenter);
  const TextLayout lr = atlas.LayOut("Hi", 30, w, h, TextAnchor::LowerRight);
  EXPECT_LT(MinX(ul), 10);
  EXPECT_GT(MaxY(ul), h - 15);
  EXPECT_LE(MaxY(ul), h + 1);
  EXPECT_NEAR((MinX(mc) + MaxX(mc)) * 0.5f, w / 2, 4);
  // The check measures drawn glyphs, and "Hi" has nothing below the baseline, so its middle need
  // not be the middle of the line. Hence the wider tolerance than across.
  EXPECT_NEAR((MinY(mc) + MaxY(mc)) * 0.5f, h / 2, 8);
  EXPECT_GT(MaxX(lr), w - 10);
  EXPECT_LE(MaxX(lr), w + 1);
  EXPECT_LT(MinY(lr), 15);
  EXPECT_GE(MinY(lr), -1);
}

TEST_F(TextLayoutTest, UnknownAndMalformedCharactersDrawAsAQuestionMark) {
  const TextLayout q = atlas.LayOut("?", 20, 0, 50, TextAnchor::UpperLeft);
  // Later checks read the first glyph of this layout, so the test must stop here if there is none.
  ASSERT_EQ(q.glyphs.size(), 1u);
  for (const char* s : {"\xe4\xb8\xad", "\xff", "\xe2\x82", "\xc3"}) {  // a CJK sign, a stray byte, cut-off sequences
    const TextLayout l = atlas.LayOut(s, 20, 0, 50, TextAnchor::UpperLeft);
    // A whole three-byte character and a sequence cut off after two bytes must both give one mark,
    // not one for each byte.
    ASSERT_EQ(l.glyphs.size(), 1u) << "for bytes of " << std::string(s).size();
    // Equal atlas coordinates mean the same glyph cell. This works because both layouts use size
    // 20 and so the same page.
    EXPECT_FLOAT_EQ(l.glyphs[0].s0, q.glyphs[0].s0);
    EXPECT_FLOAT_EQ(l.glyphs[0].t0, q.glyphs[0].t0);
  }
  // Latin letters with accents and a few symbols have glyphs of their own.
  const TextLayout e = atlas.LayOut("\xc3\xa9\xe2\x98\x85", 20, 0, 50, TextAnchor::UpperLeft);  // é ★
  // Five bytes become two glyphs: two bytes for the first character and three for the second.
  ASSERT_EQ(e.glyphs.size(), 2u);
  EXPECT_NE(e.glyphs[0].s0, q.glyphs[0].s0);
  EXPECT_NE(e.glyphs[1].s0, q.glyphs[0].s0);
}

TEST_F(TextLayoutTest, SizesShareStepPagesAndScaleToTheExactSize) {
  const auto* a = atlas.PageFor(13);
  const auto* b = atlas.PageFor(14);
  ASSERT_NE(a, nullptr);
  // Comparing pointers proves that 13 and 14 share one page and not merely two of equal size. Size
  // 13 is then drawn from the 14-pixel glyphs, scaled down.
  EXPECT_EQ(a, b);
  EXPECT_EQ(a->pixelSize, 14);
  EXPECT_EQ(atlas.PageFor(500)->pixelSize, 128) << "big text scales the largest page";
  // Asks for 1596 different sizes, from 1 to 399.75. One page for each would grow without bound,
  // so the page count may not exceed the number of steps.
  for (float s = 1; s < 400; s += 0.25f) atlas.PageFor(s);  // an animated size
  EXPECT_LE(atlas.PageCount(), static_cast<int>(std::size(TextAtlas::kSizeSteps)));
  const TextLayout small = atlas.LayOut("M", 13, 0, 50, TextAnchor::UpperLeft);
  const TextLayout big = atlas.LayOut("M", 26, 0, 50, TextAnchor::UpperLeft);
  const float hSmall = small.glyphs[0].y1 - small.glyphs[0].y0, hBig = big.glyphs[0].y1 - big.glyphs[0].y0;
  // The two sizes may come from different pages, so the drawn heights are compared rather than the
  // pages. The tolerance absorbs whole-pixel rounding of glyph boxes.
  EXPECT_NEAR(hBig / hSmall, 2, 0.15f);
  // NaN compares false with everything, so a plain "size <= 0" test would let it through, and
  // infinity passes that test too. That is why both are listed beside zero and a negative size.
  for (float bad : {0.0f, -4.0f, std::nanf(""), std::numeric_limits<float>::infinity()}) {
    EXPECT_TRUE(atlas.LayOut("x", bad, 100, 100, TextAnchor::UpperLeft).glyphs.empty());
  }
}

TEST(TextAtlas, FilesThatAreNotFontsAreRefusedAndLogged) {
  engine::Logger log;
  log.SetCapture(true);
  TextAtlas atlas(log);
  const auto path = std::filesystem::temp_directory_path() / "boltyard-not-a-font.ttf";
  // The temporary stream closes at the end of this statement, so the text is on disk before
  // LoadFont opens the file.
  std::ofstream(path) << "this is not a font";
  EXPECT_FALSE(atlas.LoadFont(path.string()));
  EXPECT_FALSE(atlas.LoadFont("/no/such/font.ttf"));
  EXPECT_FALSE(atlas.HasFont());
  EXPECT_TRUE(atlas.LayOut("text", 20, 100, 100, TextAnchor::UpperLeft).glyphs.empty());
  EXPECT_TRUE(log.Contains("not a font", engine::LogLevel::Error));
  EXPECT_TRUE(log.Contains("cannot open", engine::LogLevel::Error));
  std::filesystem::remove(path);
}

TEST(FontLocator, TakesTheSettingThenTheEnvironmentAndSkipsMissingFiles) {
  const auto dir = std::filesystem::temp_directory_path();
  const auto configured = dir / "boltyard-configured.ttf", fromEnv = dir / "boltyard-env.ttf";
  std::ofstream(configured) << "x";
  std::ofstream(fromEnv) << "y";
  const char* old = std::getenv(engine::FontLocator::kEnvironmentVariable);
  // The value is copied before setenv runs, because the pointer from getenv may stop being valid
  // once the variable changes.
  const std::string saved = old ? old : "";
  setenv(engine::FontLocator::kEnvironmentVariable, fromEnv.c_str(), 1);
  auto c = engine::FontLocator::Candidates(configured.string());
  // More candidates may follow, depending on the machine, so only the first two places are fixed.
  ASSERT_GE(c.size(), 2u);
  EXPECT_EQ(c[0], configured.string());
  EXPECT_EQ(c[1], fromEnv.string());
  c = engine::FontLocator::Candidates("/no/such/font.ttf");
  ASSERT_FALSE(c.empty());
  EXPECT_EQ(c[0], fromEnv.string());
  // The path from the environment must appear once, even though the missing configured file was
  // skipped and this is the second call.
  EXPECT_EQ(std::count(c.begin(), c.end(), fromEnv.string()), 1);
  // An unset variable and an empty one are different states, so the old pointer, not the saved
  // text, decides which to restore for later tests.
  if (old) {
    setenv(engine::FontLocator::kEnvironmentVariable, saved.c_str(), 1);
  } else {
    unsetenv(engine::FontLocator::kEnvironmentVariable);
  }
  std::filesystem::remove(configured);
  std::filesystem::remove(fromEnv);
}

}  // namespace
