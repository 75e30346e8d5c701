/*
 * Turns the PNG named by a texture into pixels through checks that run from cheap to costly: path
 * text, resolved location, size on disk, bytes read, image header, full decode. Each refusal fills
 * error and returns before SetPixels, so the texture keeps what it had. Decoded pictures are kept
 * in one static cache, looked up by path and bytes, which lets a repeated load skip the decoder
 * but not the file read.
 */
#include "engine/render/TextureFile.h"

#include <stb_image.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <system_error>
#include <vector>

#include "engine/content/DecodedFiles.h"
#include "engine/content/Resources.h"

namespace engine {

namespace {

// Compares the last four characters without regard to ASCII case, so "Bolt.PNG" passes.
bool EndsWithPng(const std::string& path) {
  if (path.size() < 4) return false;
  std::string tail = path.substr(path.size() - 4);
  for (char& c : tail) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
  return tail == ".png";
}

// True when `inner` lies inside `outer` once links are followed: a link inside the content
// folder must not lead the game to read files elsewhere.
bool IsInside(const std::filesystem::path& outer, const std::filesystem::path& inner) {
  std::error_code ec;
  // weakly_canonical accepts a path whose last parts do not exist, so a missing file can pass here
  // and is reported at file_size instead.
  const auto o = std::filesystem::weakly_canonical(outer, ec);
  if (ec) return false;
  const auto i = std::filesystem::weakly_canonical(inner, ec);
  if (ec) return false;
  auto oi = o.begin(), ii = i.begin();
  // Compares whole path components, so /data/res2 does not count as inside /data/res, as it would
  // in a plain text prefix test.
  for (; oi != o.end(); ++oi, ++ii) {
    if (oi->empty()) continue;  // a trailing separator
    if (ii == i.end() || *oi != *ii) return false;
  }
  return true;
}

struct Picture {
  int w, h;
  std::vector<uint8_t> rgba;
};

}  // namespace

bool LoadTextureFile(Texture& texture, const std::string& resourcesDir, std::string& error) {
  const std::string& file = texture.file;
  if (!Resources::IsValidPath(file)) {
    error = "texture file '" + file + "' is not a plain path inside the content folder";
    return false;
  }
  if (!EndsWithPng(file)) {
    error = "texture file '" + file + "' is not a .png";
    return false;
  }
  const std::filesystem::path full = std::filesystem::path(resourcesDir) / file;
  if (!IsInside(resourcesDir, full)) {
    error = "texture file '" + file + "' leads outside the content folder";
    return false;
  }
  std::error_code ec;
  const auto bytes = std::filesystem::file_size(full, ec);
  if (ec) {
    error = "texture file '" + file + "' cannot be read";
    return false;
  }
  if (bytes > kMaxTextureFileBytes) {
    error = "texture file '" + file + "' is " + std::to_string(bytes) + " bytes, more than " + std::to_string(kMaxTextureFileBytes);
    return false;
  }
  std::ifstream in(full, std::ios::binary);
  std::ostringstream read;
  if (in) read << in.rdbuf();
  std::string encoded = std::move(read).str();
  if (!in.good() && !in.eof()) {
    error = "texture file '" + file + "' cannot be read";
    return false;
  }
  // The file can change between file_size and the read, so the limit is applied again to the bytes
  // in hand; the cast of the size to int below relies on it.
  if (encoded.empty() || encoded.size() > kMaxTextureFileBytes) {
    error = "texture file '" + file + "' is empty or grew while read";
    return false;
  }
  // Every engine of the run shows the same pictures: one is decoded again only when its bytes change.
  static DecodedFiles<Picture> decoded(64u << 20);
  const std::string key = full.string();
  if (auto picture = decoded.Find(key, encoded)) {
    texture.SetPixels(picture->w, picture->h, picture->rgba);
    return true;
  }
  // The header first: a small file may still claim a huge image.
  int w = 0, h = 0, channels = 0;
  const int size = static_cast<int>(encoded.size());
  const auto* data = reinterpret_cast<const unsigned char*>(encoded.data());
  if (!stbi_info_from_memory(data, size, &w, &h, &channels)) {
    error = "texture file '" + file + "' is not an image (" + (stbi_failure_reason() ? stbi_failure_reason() : "unknown") + ")";
    return false;
  }
  if (w < 1 || h < 1 || w > kMaxTextureSide || h > kMaxTextureSide) {
    error = "texture file '" + file + "' is " + std::to_string(w) + "x" + std::to_string(h) + " pixels, more than " +
            std::to_string(kMaxTextureSide) + " a side";
    return false;
  }
  // The last argument asks for four channels whatever the file holds, which is why a row below is
  // w * 4 bytes; channels still receives the file's own count.
  unsigned char* pixels = stbi_load_from_memory(data, size, &w, &h, &channels, 4);
  if (!pixels) {
    error = "texture file '" + file + "' does not decode (" + (stbi_failure_reason() ? stbi_failure_reason() : "unknown") + ")";
    return false;
  }
  // Files store the top row first; textures keep the bottom row first.
  const size_t row = static_cast<size_t>(w) * 4;
  std::vector<uint8_t> rgba(row * static_cast<size_t>(h));
  // With h = 3, file row 0 goes to row 2, row 1 stays and row 2 goes to row 0.
  for (int y = 0; y < h; ++y) std::memcpy(rgba.data() + static_cast<size_t>(h - 1 - y) * row, pixels + static_cast<size_t>(y) * row, row);
  stbi_image_free(pixels);
  auto picture = std::make_shared<Picture>(Picture{w, h, std::move(rgba)});
  texture.SetPixels(w, h, picture->rgba);
  // Read before the Keep call, because picture is moved among that call's arguments and their
  // order of evaluation is not fixed.
  const size_t pixelBytes = picture->rgba.size();
  decoded.Keep(key, std::move(encoded), std::move(picture), pixelBytes);
  return true;
}

}  // namespace engine
