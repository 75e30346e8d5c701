#pragma once
// A half-line in world space: what a camera's screen point turns into and what ray queries take.

#include "engine/Math.h"

namespace engine {

struct Ray {
  Vec3 origin;
  /// Unit length when made by the engine; queries normalise it anyway.
  Vec3 direction{0, 0, 1};

  constexpr Ray() = default;
  Ray(Vec3 origin_, Vec3 direction_) : origin(origin_), direction(direction_.Normalized()) {}
  /// The point `distance` along the ray.
  Vec3 GetPoint(float distance) const { return origin + direction * distance; }
};

}  // namespace engine
