#pragma once
// Draws a QuadList: one streaming vertex buffer, one draw call per run of a texture. Used by
// the interface pass and by the world's particles, beams and lines. Needs the window's
// context current for every call.

namespace engine {

class QuadList;
class TextureCache;

class QuadBatch {
 public:
  QuadBatch();
  ~QuadBatch();
  QuadBatch(const QuadBatch&) = delete;
  QuadBatch& operator=(const QuadBatch&) = delete;

  /// Draws with the program in use (attributes 0 position, 1 uv, 2 colour, 3 mode), binding
  /// each run's texture to unit 0.
  void Draw(const QuadList& quads, TextureCache& textures);

 private:
  unsigned vao_ = 0, vbo_ = 0;
};

}  // namespace engine
