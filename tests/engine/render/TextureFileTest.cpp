// Texture pixels from PNG files in the content folder: read with their rows bottom first, and
// refused (the texture stays its flat colour, the load reports why) for paths that leave the
// folder, names that are not PNGs, missing, oversized, undecodable or too large images.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/content/Resources.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureFile.h"
#include "engine/window/PixelImage.h"
#include "tests/engine/content/ContentTestTypes.h"

namespace {

namespace fs = std::filesystem;
using content_test::TempContent;
using engine::PixelImage;
using engine::Texture;

class TextureFiles : public ::testing::Test {
 protected:
  void WritePng(const std::string& relative, int w, int h, uint8_t blue = 7) {
    PixelImage image(w, h);
    for (int y = 0; y < h; ++y) {
      for (int x = 0; x < w; ++x) image.Set(x, y, {static_cast<uint8_t>(x * 40), static_cast<uint8_t>(y * 90), blue, 255});
    }
    fs::create_directories((fs::path(content.Dir()) / relative).parent_path());
    ASSERT_TRUE(image.WritePng(content.Dir() + "/" + relative));
  }
  /// The texture asset "Tex" naming `file`, loaded by a fresh engine.
  std::shared_ptr<Texture> Load(const std::string& file) {
    content.Write("Resources/Tex.json", R"({"asset": "Texture", "fields": {"color": "#336699", "file": ")" + file + R"("}})");
    e = std::make_unique<engine::Engine>(content_test::OptionsFor(content.Dir()));
    e->Log().SetCapture(true);
    e->Log().SetStderrLevel(engine::LogLevel::Off);
    return e->Service<engine::Resources>().LoadAsset<Texture>("Tex");
  }

  TempContent content;
  std::unique_ptr<engine::Engine> e;
};

TEST_F(TextureFiles, APngGivesItsPixelsBottomRowFirstAndItsSize) {
  WritePng("Resources/UI/Icons/Bolt.png", 3, 2);
  auto t = Load("UI/Icons/Bolt.png");
  ASSERT_NE(t, nullptr);
  ASSERT_EQ(t->width, 3);
  ASSERT_EQ(t->height, 2);
  ASSERT_EQ(t->Pixels().size(), 3u * 2u * 4u);
  // PixelImage counts rows from the bottom too, so the same (x, y) holds the same colour.
  const auto& p = t->Pixels();
  EXPECT_EQ(p[(1 * 3 + 2) * 4 + 0], 80);  // x 2, y 1
  EXPECT_EQ(p[(1 * 3 + 2) * 4 + 1], 90);
  EXPECT_EQ(p[0 + 1], 0);  // x 0, y 0
  EXPECT_FALSE(e->Log().Contains("texture file", engine::LogLevel::Error));
}

// Decoded pictures are kept for the run; a picture redrawn during it must still show as drawn
// now, in every engine that loads it next, and a copy handed to one texture is that texture's own.
TEST_F(TextureFiles, APngRewrittenDuringTheRunGivesItsNewPixels) {
  WritePng("Resources/Bolt.png", 3, 2);
  auto first = Load("Bolt.png");
  ASSERT_NE(first, nullptr);
  ASSERT_EQ(first->width, 3);
  const std::vector<uint8_t> drawn = first->Pixels();
  auto firstEngine = std::move(e);

  WritePng("Resources/Bolt.png", 2, 3);
  auto second = Load("Bolt.png");
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(second->width, 2);
  EXPECT_EQ(second->height, 3);
  EXPECT_EQ(first->width, 3);
  EXPECT_EQ(first->Pixels(), drawn);

  WritePng("Resources/Bolt.png", 3, 2);
  auto third = Load("Bolt.png");
  ASSERT_NE(third, nullptr);
  EXPECT_EQ(third->width, 3);
  EXPECT_EQ(third->Pixels(), drawn);
  // Same size, other colours: only the bytes tell the files apart.
  WritePng("Resources/Bolt.png", 3, 2, 200);
  auto recoloured = Load("Bolt.png");
  ASSERT_NE(recoloured, nullptr);
  ASSERT_EQ(recoloured->Pixels().size(), drawn.size());
  EXPECT_EQ(recoloured->Pixels()[2], 200);
  content.Write("Resources/Bolt.png", "not a picture");
  auto broken = Load("Bolt.png");
  ASSERT_NE(broken, nullptr);
  EXPECT_TRUE(broken->Pixels().empty());
  EXPECT_TRUE(e->Log().Contains("is not an image", engine::LogLevel::Error));
}

TEST_F(TextureFiles, RefusedFilesLeaveTheFlatColourAndSayWhy) {
  // Outside the Resources folder, but inside the content folder: still out of bounds.
  WritePng("Outside.png", 2, 2);
  WritePng("Resources/Wide.png", engine::kMaxTextureSide + 1, 1);
  content.Write("Resources/Text.png", "not an image at all");
  {
    std::ofstream big(content.Dir() + "/Resources/Big.png", std::ios::binary);
  }
  fs::resize_file(content.Dir() + "/Resources/Big.png", engine::kMaxTextureFileBytes + 1);
  std::error_code ec;
  fs::create_directory_symlink(content.Dir(), content.Dir() + "/Resources/Link", ec);
  ASSERT_FALSE(ec) << ec.message();

  struct Case {
    std::string file;
    const char* reason;
  };
  const Case cases[] = {
      {"../Outside.png", "not a plain path"},
      {"/etc/hostname.png", "not a plain path"},
      {"UI\\\\Bolt.png", "not a plain path"},
      {"Link/Outside.png", "outside the content folder"},
      {"Wide.json", "not a .png"},
      {"Missing.png", "cannot be read"},
      {"Big.png", "bytes, more than"},
      {"Text.png", "not an image"},
      {"Wide.png", "a side"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    auto t = Load(c.file);
    ASSERT_NE(t, nullptr) << "the texture itself still loads";
    EXPECT_TRUE(t->Pixels().empty());
    EXPECT_NEAR(t->color.b, 0x99 / 255.0f, 1e-3f) << "the designer's flat colour stays";
    EXPECT_TRUE(e->Log().Contains(c.reason, engine::LogLevel::Error)) << "no error saying '" << c.reason << "'";
  }
}

}  // namespace
