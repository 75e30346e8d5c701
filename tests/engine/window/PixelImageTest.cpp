// Images for screenshots: rows from the bottom in memory and on the way through a file, and
// failures that say so.

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/window/PixelImage.h"
#include "engine/window/SdlKeys.h"

namespace {

using engine::PixelImage;
using engine::Rgba8;

TEST(PixelImage, RoundTripsThroughAPngWithTheBottomRowAtTheBottom) {
  PixelImage image(3, 2);
  image.Set(0, 0, {255, 0, 0, 255});    // bottom left
  image.Set(2, 1, {0, 0, 255, 128});    // top right
  image.Set(7, 7, {1, 2, 3, 4});        // outside: ignored
  EXPECT_EQ(image.At(0, 0), (Rgba8{255, 0, 0, 255}));
  EXPECT_EQ(image.At(-1, 0), Rgba8{});
  const auto path = std::filesystem::temp_directory_path() / "boltyard-roundtrip.png";
  ASSERT_TRUE(image.WritePng(path.string()));
  EXPECT_FALSE(std::filesystem::exists(path.string() + ".part"));
  const PixelImage back = PixelImage::ReadPng(path.string());
  EXPECT_TRUE(back == image);
  std::filesystem::remove(path);
}

TEST(PixelImage, FailuresReturnFalseOrEmptyWithAReason) {
  std::string error;
  EXPECT_FALSE(PixelImage(2, 2).WritePng("/no/such/folder/x.png", &error));
  EXPECT_NE(error.find("cannot write"), std::string::npos);
  EXPECT_FALSE(PixelImage().WritePng(std::filesystem::temp_directory_path() / "boltyard-empty.png", &error));
  EXPECT_TRUE(PixelImage::ReadPng("/no/such/file.png", &error).Empty());
  EXPECT_NE(error.find("cannot read"), std::string::npos);
  EXPECT_TRUE(PixelImage(-3, 5).Empty());
}

TEST(SdlKeys, MapsLettersDigitsAndTheBackKey) {
  // SDL's key codes for printable keys are their characters; Escape is 27.
  EXPECT_EQ(engine::SdlKeys::FromKeycode('a'), engine::Key::A);
  EXPECT_EQ(engine::SdlKeys::FromKeycode('z'), engine::Key::Z);
  EXPECT_EQ(engine::SdlKeys::FromKeycode('0'), engine::Key::Digit0);
  EXPECT_EQ(engine::SdlKeys::FromKeycode('9'), engine::Key::Digit9);
  EXPECT_EQ(engine::SdlKeys::FromKeycode(27), engine::Key::Escape);
  EXPECT_EQ(engine::SdlKeys::FromKeycode(' '), engine::Key::Space);
  EXPECT_FALSE(engine::SdlKeys::FromKeycode('['));
}

}  // namespace
