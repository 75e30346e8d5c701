#pragma once
// Triangles for the batched passes (the interface, particles, beams and lines), built on the
// CPU each frame and drawn by QuadBatch in as few draw calls as their textures allow.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/Math.h"
#include "engine/render/Texture.h"

namespace engine {

class TextAtlasPage;

/// How the fragment's colour is made from the texture and the vertex colour.
enum class QuadMode {
  Textured = 0,  // colour × the texture's RGBA (a plain white texture when there is none)
  Text = 1,      // colour, with alpha × the glyph atlas's coverage
  Disc = 2,      // colour inside the circle inscribed in the uv square (particles)
};

struct QuadVertex {
  Vec3 position;
  Vec2 uv;
  Color color;
  float mode = 0;
};

/// What a run of triangles samples: an engine texture with pixels, a glyph page, or neither
/// (plain white).
struct QuadTexture {
  std::shared_ptr<const Texture> texture;
  const TextAtlasPage* page = nullptr;
  bool operator==(const QuadTexture& o) const { return texture == o.texture && page == o.page; }
};

struct QuadRun {
  QuadTexture texture;
  size_t first = 0;  // vertex index
  size_t count = 0;  // vertices, three per triangle
};

class QuadList {
 public:
  /// Appends one triangle; it joins the last run when that samples the same texture.
  void AddTriangle(const QuadVertex& a, const QuadVertex& b, const QuadVertex& c, const QuadTexture& texture);
  /// Appends the quad a-b-c-d (corners in order around it) as two triangles.
  void AddQuad(const QuadVertex& a, const QuadVertex& b, const QuadVertex& c, const QuadVertex& d, const QuadTexture& texture);
  void Clear();

  const std::vector<QuadVertex>& Vertices() const { return vertices_; }
  const std::vector<QuadRun>& Runs() const { return runs_; }
  bool Empty() const { return vertices_.empty(); }

 private:
  std::vector<QuadVertex> vertices_;
  std::vector<QuadRun> runs_;
};

/// True when the texture has a full set of pixels for its size (code may edit the size
/// fields without the pixels); otherwise it is drawn as its flat colour.
bool HasDrawablePixels(const Texture& t);

}  // namespace engine
