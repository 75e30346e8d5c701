#pragma once
// Pixels of a texture asset from a PNG in the content folder. The resource loader calls this
// for every texture file that names one; tests may call it directly.

#include <cstddef>
#include <string>

#include "engine/render/Texture.h"

namespace engine {

/// A PNG bigger than this is not read: interface art is a few kilobytes, and a damaged or
/// hostile file must not cost the game its memory.
inline constexpr size_t kMaxTextureFileBytes = 8u * 1024u * 1024u;
/// Neither side of a decoded image may exceed this many pixels.
inline constexpr int kMaxTextureSide = 4096;

/// Reads `texture.file`, a path relative to `resourcesDir` (content/Resources), into the
/// texture's pixels (rows from the bottom) and size. Refused, with `error` set and the texture
/// unchanged: an empty, absolute or escaping path ("..", backslashes), a name not ending in
/// ".png", a missing or oversized file, an image over kMaxTextureSide, or one that does not decode.
bool LoadTextureFile(Texture& texture, const std::string& resourcesDir, std::string& error);

}  // namespace engine
