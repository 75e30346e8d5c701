/*
 * Uploads each shape from PrimitiveMeshes once, giving it a vertex array that remembers its
 * buffers and attribute layout, so drawing binds just that array. The enum value is the slot in
 * meshes_, and slot 0 stays empty.
 */
#include "engine/window/MeshCache.h"

#define GL_GLEXT_PROTOTYPES 1
#include <GL/glcorearb.h>

#include <cstddef>

#include "engine/window/DriverLeakScope.h"
#include "engine/window/PrimitiveMeshes.h"

namespace engine {

MeshCache::MeshCache() {
  DriverLeakScope driver;
  for (size_t i = 1; i < kCount; ++i) {
    const MeshData data = PrimitiveMeshes::Build(static_cast<PrimitiveMesh>(i));
    // A skipped slot keeps zero ids and a zero count, which the destructor and Draw test for.
    if (data.indices.empty()) continue;
    Buffers& b = meshes_[i];
    glGenVertexArrays(1, &b.vao);
    glBindVertexArray(b.vao);
    glGenBuffers(1, &b.vbo);
    glBindBuffer(GL_ARRAY_BUFFER, b.vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.vertices.size() * sizeof(MeshVertex)), data.vertices.data(), GL_STATIC_DRAW);
    glGenBuffers(1, &b.ebo);
    // The vertex array records this binding, so it must already be bound here; Draw relies on that
    // for its indices.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, b.ebo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.indices.size() * sizeof(uint32_t)), data.indices.data(),
                 GL_STATIC_DRAW);
    const auto stride = static_cast<GLsizei>(sizeof(MeshVertex));
    glEnableVertexAttribArray(0);
    // Each attribute pointer captures the buffer currently bound to GL_ARRAY_BUFFER.
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offsetof(MeshVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offsetof(MeshVertex, normal)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offsetof(MeshVertex, uv)));
    b.indexCount = static_cast<int>(data.indices.size());
  }
  // Unbound so that a later element buffer binding cannot alter the last shape's array.
  glBindVertexArray(0);
}

MeshCache::~MeshCache() {
  for (Buffers& b : meshes_) {
    if (b.ebo) glDeleteBuffers(1, &b.ebo);
    if (b.vbo) glDeleteBuffers(1, &b.vbo);
    if (b.vao) glDeleteVertexArrays(1, &b.vao);
  }
}

void MeshCache::Draw(PrimitiveMesh mesh) const {
  const auto i = static_cast<size_t>(mesh);
  if (i == 0 || i >= kCount || meshes_[i].indexCount == 0) return;
  glBindVertexArray(meshes_[i].vao);
  glDrawElements(GL_TRIANGLES, meshes_[i].indexCount, GL_UNSIGNED_INT, nullptr);
}

}  // namespace engine
