/*
 * Uploads a list's triangles and draws them run by run. The constructor records the vertex layout
 * once in a vertex array object; each draw rebinds that object, refills the one buffer behind it
 * and walks the runs front to back, so the list's order is the drawing order.
 */
#include "engine/window/QuadBatch.h"

#define GL_GLEXT_PROTOTYPES 1
#include <GL/glcorearb.h>

#include <cstddef>

#include "engine/window/DriverLeakScope.h"
#include "engine/window/QuadList.h"
#include "engine/window/TextureCache.h"

namespace engine {

QuadBatch::QuadBatch() {
  DriverLeakScope driver;
  glGenVertexArrays(1, &vao_);
  glBindVertexArray(vao_);
  glGenBuffers(1, &vbo_);
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  // Each attribute steps by the whole struct and finds its member with offsetof, so reordering
  // QuadVertex is harmless, but a member with another component count needs its size changed here.
  const auto stride = static_cast<GLsizei>(sizeof(QuadVertex));
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offsetof(QuadVertex, position)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offsetof(QuadVertex, uv)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offsetof(QuadVertex, color)));
  glEnableVertexAttribArray(3);
  glVertexAttribPointer(3, 1, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offsetof(QuadVertex, mode)));
  glBindVertexArray(0);
}

QuadBatch::~QuadBatch() {
  glDeleteBuffers(1, &vbo_);
  glDeleteVertexArrays(1, &vao_);
}

void QuadBatch::Draw(const QuadList& quads, TextureCache& textures) {
  if (quads.Empty()) return;
  glBindVertexArray(vao_);
  // A vertex array object does not restore the GL_ARRAY_BUFFER binding, and the upload below needs
  // it.
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  // A fresh store each time: the driver never waits for last frame's draw to finish with it.
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(quads.Vertices().size() * sizeof(QuadVertex)), quads.Vertices().data(),
               GL_STREAM_DRAW);
  glActiveTexture(GL_TEXTURE0);
  for (const QuadRun& run : quads.Runs()) {
    glBindTexture(GL_TEXTURE_2D, textures.Get(run.texture));
    glDrawArrays(GL_TRIANGLES, static_cast<GLint>(run.first), static_cast<GLsizei>(run.count));
  }
  glBindVertexArray(0);
}

}  // namespace engine
