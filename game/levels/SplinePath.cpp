/*
 * Treats the points as straight segments: Locate turns a walked distance into a segment and a
 * fraction of it, from which Evaluate and Direction get position and heading. Nothing is cached,
 * so a moved point counts from the next call.
 */
#include "game/levels/SplinePath.h"

#include <algorithm>

namespace game {

void SplinePath::SetPointPosition(int index, engine::Vec3 world) {
  if (index < 0 || index >= static_cast<int>(points.size())) return;
  points[static_cast<size_t>(index)] = world;
}

float SplinePath::Length() const {
  float total = 0;
  for (size_t i = 1; i < points.size(); ++i) total += engine::Vec3::Distance(points[i - 1], points[i]);
  return total;
}

// With segments 3 and 4 long, distance 5 leaves 2 after the first, giving segment 1 and into 0.5.
// Past the end, the last segment is taken with into 1.
bool SplinePath::Locate(float distance, size_t& segment, float& into) const {
  if (points.size() < 2) return false;
  float left = std::max(0.0f, distance);
  for (size_t i = 1; i < points.size(); ++i) {
    const float len = engine::Vec3::Distance(points[i - 1], points[i]);
    if (left <= len || i + 1 == points.size()) {
      segment = i - 1;
      // Coinciding points would divide by zero, so such a segment counts as fully walked.
      into = len > 0 ? std::min(left, len) / len : 1.0f;
      return true;
    }
    left -= len;
  }
  return false;
}

engine::Vec3 SplinePath::Evaluate(float distance) const {
  if (points.empty()) return GetTransform().Position();
  size_t segment = 0;
  float into = 0;
  if (!Locate(distance, segment, into)) return points.front();
  return points[segment] + (points[segment + 1] - points[segment]) * into;
}

engine::Vec3 SplinePath::Direction(float distance) const {
  size_t segment = 0;
  float into = 0;
  if (!Locate(distance, segment, into)) return {};
  return (points[segment + 1] - points[segment]).Normalized();
}

}  // namespace game
