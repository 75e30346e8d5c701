#pragma once
// An RGBA image, 8 bits a channel, rows from the bottom (as screen points count y and as
// OpenGL reads pixels back). Screenshots and their tests use it.

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

struct Rgba8 {
  uint8_t r = 0, g = 0, b = 0, a = 0;
  constexpr bool operator==(const Rgba8&) const = default;
};

class PixelImage {
 public:
  PixelImage() = default;
  /// A `width` × `height` image of transparent black (sizes below 0 are taken as 0).
  PixelImage(int width, int height);

  int Width() const { return width_; }
  int Height() const { return height_; }
  bool Empty() const { return width_ == 0 || height_ == 0; }
  /// The pixel at (x, y), y from the bottom; transparent black outside the image.
  Rgba8 At(int x, int y) const;
  void Set(int x, int y, Rgba8 c);
  /// width × height × 4 bytes, bottom row first.
  std::vector<uint8_t>& Data() { return data_; }
  const std::vector<uint8_t>& Data() const { return data_; }

  /// Writes a PNG (top row first, as image files store it); false, with `error` set, when
  /// the image is empty or the file cannot be written.
  bool WritePng(const std::string& path, std::string* error = nullptr) const;
  /// Reads a PNG (or any image the decoder knows) as RGBA; an empty image, with `error`
  /// set, when it cannot.
  static PixelImage ReadPng(const std::string& path, std::string* error = nullptr);

  bool operator==(const PixelImage&) const = default;

 private:
  int width_ = 0;
  int height_ = 0;
  std::vector<uint8_t> data_;
};

}  // namespace engine
