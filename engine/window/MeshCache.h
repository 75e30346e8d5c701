#pragma once
// The greybox meshes on the GPU: every primitive's vertex and index buffers, made once when
// the window's context is ready. Needs that context current for every call.

#include <array>

#include "engine/render/Renderer.h"

namespace engine {

class MeshCache {
 public:
  MeshCache();
  ~MeshCache();
  MeshCache(const MeshCache&) = delete;
  MeshCache& operator=(const MeshCache&) = delete;

  /// Draws the primitive with the program in use (attributes 0 position, 1 normal, 2 uv);
  /// nothing for None and unknown values.
  void Draw(PrimitiveMesh mesh) const;

 private:
  struct Buffers {
    unsigned vao = 0, vbo = 0, ebo = 0;
    int indexCount = 0;
  };
  static constexpr size_t kCount = 7;  // PrimitiveMesh values 0 … 6
  std::array<Buffers, kCount> meshes_{};
};

}  // namespace engine
