#include "engine/window/TextureCache.h"

#define GL_GLEXT_PROTOTYPES 1
#include <GL/glcorearb.h>

#include "engine/window/DriverLeakScope.h"
#include "engine/window/TextAtlas.h"

namespace engine {

namespace {

// Pictures are drawn far below their size (a 128-pixel icon as a 35-pixel button face), so
// engine textures get mipmaps: plain linear sampling would skip texels and break edges up.
GLuint MakeTexture(GLint internalFormat, GLenum format, int w, int h, const void* pixels, bool mipmaps = false) {
  GLuint id = 0;
  glGenTextures(1, &id);
  glBindTexture(GL_TEXTURE_2D, id);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, internalFormat, w, h, 0, format, GL_UNSIGNED_BYTE, pixels);
  if (mipmaps) glGenerateMipmap(GL_TEXTURE_2D);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, mipmaps ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  return id;
}

}  // namespace

TextureCache::TextureCache() {
  DriverLeakScope driver;
  const uint8_t white[4] = {255, 255, 255, 255};
  white_ = MakeTexture(GL_RGBA8, GL_RGBA, 1, 1, white);
}

TextureCache::~TextureCache() {
  for (auto& [key, e] : textures_) glDeleteTextures(1, &e.id);
  for (auto& [key, id] : pages_) glDeleteTextures(1, &id);
  glDeleteTextures(1, &white_);
}

unsigned TextureCache::Get(const QuadTexture& t) {
  if (t.page) {
    auto it = pages_.find(t.page);
    if (it != pages_.end()) return it->second;
    DriverLeakScope driver;
    // Pages never change once built and live as long as their atlas, which belongs to the
    // same renderer as this cache.
    const GLuint id = MakeTexture(GL_R8, GL_RED, t.page->width, t.page->height, t.page->coverage.data());
    pages_[t.page] = id;
    return id;
  }
  return Get(t.texture);
}

unsigned TextureCache::Get(const std::shared_ptr<const Texture>& texture) {
  if (!texture || !HasDrawablePixels(*texture)) return white_;
  const Texture* key = texture.get();
  const auto& pixels = texture->Pixels();
  auto it = textures_.find(key);
  if (it != textures_.end()) {
    Entry& e = it->second;
    // The same address may now hold another texture: trust the entry only if it is ours.
    if (e.owner.lock() == texture && e.data == pixels.data() && e.size == pixels.size() && e.width == texture->width &&
        e.height == texture->height) {
      return e.id;
    }
    glDeleteTextures(1, &e.id);
    textures_.erase(it);
  }
  DriverLeakScope driver;
  Entry e;
  e.id = MakeTexture(GL_RGBA8, GL_RGBA, texture->width, texture->height, pixels.data(), true);
  e.owner = texture;
  e.data = pixels.data();
  e.size = pixels.size();
  e.width = texture->width;
  e.height = texture->height;
  textures_[key] = e;
  return e.id;
}

void TextureCache::Sweep() {
  for (auto it = textures_.begin(); it != textures_.end();) {
    if (it->second.owner.expired()) {
      glDeleteTextures(1, &it->second.id);
      it = textures_.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace engine
