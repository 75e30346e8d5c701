/*
 * Collects triangles so that neighbours with equal textures share a run, and the runs cover the
 * vertices without gaps in the order they were added.
 */
#include "engine/window/QuadList.h"

namespace engine {

void QuadList::AddTriangle(const QuadVertex& a, const QuadVertex& b, const QuadVertex& c, const QuadTexture& texture) {
  // Only the last run is compared: textures added as A, B, A make three runs, which keeps the
  // drawing order.
  if (runs_.empty() || !(runs_.back().texture == texture)) runs_.push_back({texture, vertices_.size(), 0});
  vertices_.push_back(a);
  vertices_.push_back(b);
  vertices_.push_back(c);
  runs_.back().count += 3;
}

void QuadList::AddQuad(const QuadVertex& a, const QuadVertex& b, const QuadVertex& c, const QuadVertex& d, const QuadTexture& texture) {
  AddTriangle(a, b, c, texture);
  AddTriangle(a, c, d, texture);
}

void QuadList::Clear() {
  vertices_.clear();
  runs_.clear();
}

bool HasDrawablePixels(const Texture& t) {
  // Four values a pixel: a 2 × 3 texture needs 24.
  return t.width >= 1 && t.height >= 1 && t.Pixels().size() == static_cast<size_t>(t.width) * static_cast<size_t>(t.height) * 4;
}

}  // namespace engine
