#pragma once
// An image asset. The greybox look draws most textures as their flat `color`; pixels are
// optional: code-made images, screenshots, fonts, or a PNG named by `file` that the resource
// loader reads (engine/render/TextureFile.h).

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Fields.h"

namespace engine {

class Texture : public Asset {
  ENGINE_ASSET(Texture)

 public:
  std::string name;
  /// Pixels.
  int width = 1;
  int height = 1;
  /// What the image is drawn as when it has no pixels.
  Color color = Color::White();
  /// A PNG under content/Resources holding the pixels ("UI/Icons/Bolt.png"); its size
  /// replaces width and height. Empty: no file. One that cannot be read leaves the flat colour.
  std::string file;

  void Fields(FieldVisitor& v) override {
    v.Field("name", name);
    v.Field("width", width);
    v.Field("height", height);
    v.Field("color", color);
    v.Field("file", file);
  }

  /// RGBA, 8 bits a channel, rows from the bottom; empty when the image has no pixels.
  const std::vector<uint8_t>& Pixels() const { return pixels_; }
  /// Takes `rgba` (w × h × 4 bytes) and the size; false (and nothing changed) when the sizes disagree.
  bool SetPixels(int w, int h, std::vector<uint8_t> rgba) {
    if (w < 1 || h < 1 || rgba.size() != static_cast<size_t>(w) * static_cast<size_t>(h) * 4) return false;
    width = w;
    height = h;
    pixels_ = std::move(rgba);
    return true;
  }

 private:
  std::vector<uint8_t> pixels_;
};

}  // namespace engine
