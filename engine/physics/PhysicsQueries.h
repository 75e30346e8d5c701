#pragma once
// Ray, sphere-sweep and overlap queries on the Bullet world, filtered per collider. Internal to
// engine/physics: PhysicsWorld brings the world up to date and then asks here.

#include <optional>
#include <vector>

#include "engine/physics/Ray.h"
#include "engine/physics/RaycastHit.h"

namespace engine {

class Collider;

namespace detail {

struct WorldCore;

class PhysicsQueries {
 public:
  /// Hits along the ray up to `length`, nearest first; only the nearest unless `all`.
  static std::vector<RaycastHit> Raycast(WorldCore& w, const Ray& ray, float length, int mask, bool triggers, bool all);
  static std::optional<RaycastHit> SphereCast(WorldCore& w, const Ray& ray, float radius, float length, int mask,
                                              bool triggers);
  /// Colliders touching the sphere, in creation order; at most one when `firstOnly`.
  static std::vector<Collider*> Overlap(WorldCore& w, Vec3 center, float radius, int mask, bool triggers,
                                        bool firstOnly);
};

}  // namespace detail
}  // namespace engine
