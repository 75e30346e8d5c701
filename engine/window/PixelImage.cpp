/*
 * Holds pixels bottom row first and converts to and from image files, which run top row first, by
 * flipping rows on both paths. Writing encodes wholly in memory before touching the disk, so an
 * encoding failure leaves no file behind.
 */
#include "engine/window/PixelImage.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include <cstdio>
#include <cstring>
#include <fstream>

namespace engine {

PixelImage::PixelImage(int width, int height)
    : width_(width > 0 ? width : 0),
      height_(height > 0 ? height : 0),
      data_(static_cast<size_t>(width_) * static_cast<size_t>(height_) * 4, 0) {
  // One zero side empties both, so a 5 × 0 image compares equal to a default one.
  if (width_ == 0 || height_ == 0) width_ = height_ = 0;
}

Rgba8 PixelImage::At(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return {};
  // Four bytes a pixel: in an image 10 wide, (3, 2) starts at byte (2 * 10 + 3) * 4 = 92.
  const size_t i = (static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)) * 4;
  return {data_[i], data_[i + 1], data_[i + 2], data_[i + 3]};
}

void PixelImage::Set(int x, int y, Rgba8 c) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  const size_t i = (static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)) * 4;
  data_[i] = c.r;
  data_[i + 1] = c.g;
  data_[i + 2] = c.b;
  data_[i + 3] = c.a;
}

bool PixelImage::WritePng(const std::string& path, std::string* error) const {
  // Data() hands out the vector itself, so a caller may have resized it; the row copies below need
  // the exact size.
  if (Empty() || data_.size() != static_cast<size_t>(width_) * static_cast<size_t>(height_) * 4) {
    if (error) *error = "the image is empty";
    return false;
  }
  // Files keep the top row first: write the rows in reverse.
  const size_t row = static_cast<size_t>(width_) * 4;
  std::vector<uint8_t> flipped(data_.size());
  for (int y = 0; y < height_; ++y) {
    std::memcpy(flipped.data() + static_cast<size_t>(height_ - 1 - y) * row, data_.data() + static_cast<size_t>(y) * row, row);
  }
  std::vector<uint8_t> encoded;
  // The encoder hands its output to this callback, which appends so that several chunks would join
  // in order.
  auto append = [](void* context, void* bytes, int size) {
    auto* out = static_cast<std::vector<uint8_t>*>(context);
    out->insert(out->end(), static_cast<uint8_t*>(bytes), static_cast<uint8_t*>(bytes) + size);
  };
  if (!stbi_write_png_to_func(append, &encoded, width_, height_, 4, flipped.data(), static_cast<int>(row)) || encoded.empty()) {
    if (error) *error = "cannot encode the image";
    return false;
  }
  // Written beside the target and renamed over it, so a reader never sees half a file.
  const std::string temporary = path + ".part";
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(encoded.data()), static_cast<std::streamsize>(encoded.size()));
    // Flushing pushes buffered bytes out now, so a failed write shows in the stream's state before
    // the rename; the enclosing block then closes the file.
    out.flush();
    if (!out) {
      out.close();
      std::remove(temporary.c_str());
      if (error) *error = "cannot write '" + path + "'";
      return false;
    }
  }
  if (std::rename(temporary.c_str(), path.c_str()) != 0) {
    std::remove(temporary.c_str());
    if (error) *error = "cannot write '" + path + "'";
    return false;
  }
  return true;
}

PixelImage PixelImage::ReadPng(const std::string& path, std::string* error) {
  int w = 0, h = 0, channels = 0;
  // The final 4 makes the decoder expand every image to RGBA; `channels` receives the file's own
  // count, so the row size must not use it.
  unsigned char* pixels = stbi_load(path.c_str(), &w, &h, &channels, 4);
  if (!pixels) {
    if (error) *error = "cannot read '" + path + "': " + (stbi_failure_reason() ? stbi_failure_reason() : "unknown error");
    return {};
  }
  PixelImage image(w, h);
  const size_t row = static_cast<size_t>(w) * 4;
  for (int y = 0; y < h; ++y) {
    // With h = 3, file row 0 lands in row 2 and file row 2 in row 0.
    std::memcpy(image.data_.data() + static_cast<size_t>(h - 1 - y) * row, pixels + static_cast<size_t>(y) * row, row);
  }
  // The decoder's buffer is released with its own function; the image already has its copy.
  stbi_image_free(pixels);
  return image;
}

}  // namespace engine
