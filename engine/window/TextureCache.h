#pragma once
// Engine textures and glyph pages on the GPU, uploaded on first use. An engine texture is
// uploaded again when its pixels are replaced; entries of textures no longer alive anywhere
// are released by Sweep. Needs the window's context current for every call.

#include <memory>
#include <unordered_map>

#include "engine/window/QuadList.h"

namespace engine {

class TextureCache {
 public:
  TextureCache();
  ~TextureCache();
  TextureCache(const TextureCache&) = delete;
  TextureCache& operator=(const TextureCache&) = delete;

  /// The GL texture to sample for `t`: its pixels, the page's coverage, or plain white.
  unsigned Get(const QuadTexture& t);
  /// The GL texture for an engine texture with pixels; plain white for null or one without.
  unsigned Get(const std::shared_ptr<const Texture>& texture);
  unsigned White() const { return white_; }
  /// Releases the textures of engine textures that have been freed.
  void Sweep();

 private:
  struct Entry {
    unsigned id = 0;
    std::weak_ptr<const Texture> owner;
    const uint8_t* data = nullptr;  // what was uploaded: a new pixel array means new pixels
    size_t size = 0;
    int width = 0, height = 0;
  };
  std::unordered_map<const Texture*, Entry> textures_;
  std::unordered_map<const TextAtlasPage*, unsigned> pages_;
  unsigned white_ = 0;
};

}  // namespace engine
