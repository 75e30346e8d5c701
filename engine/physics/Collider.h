#pragma once
// Base of the collision shapes. A collider belongs to the nearest Rigidbody on its object or
// above it in the hierarchy (several colliders make one compound body); with no body above it,
// it is static. Colliders can be added, removed, switched on and off, resized and moved at run
// time: the physics world notices before its next step or query.

#include <cstdint>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {

class Rigidbody;
class PhysicsWorld;
namespace detail {
struct ColliderCore;
class SceneSync;
}  // namespace detail

/// What a collider's shape is, in its object's local units (before the object's scale).
struct ShapeDesc {
  enum class Kind { Box, Sphere, Capsule, ConvexMesh };
  Kind kind = Kind::Box;
  Vec3 center;
  /// Box: full edge lengths.
  Vec3 size{1, 1, 1};
  /// Sphere and capsule radius.
  float radius = 0.5f;
  /// Capsule: total height, end caps included.
  float height = 2;
  /// Capsule axis: 0 = x, 1 = y, 2 = z.
  int direction = 1;
  /// Convex mesh: the points its hull is made of (owned by the collider).
  const std::vector<Vec3>* points = nullptr;
  /// Convex mesh: a digest of the points, so that edits are noticed.
  uint64_t pointsHash = 0;

  bool SameAs(const ShapeDesc& o) const {
    return kind == o.kind && center == o.center && size == o.size && radius == o.radius && height == o.height &&
           direction == o.direction && pointsHash == o.pointsHash;
  }
};

class Collider : public Component {
 public:
  ~Collider() override;

  /// A trigger reports OnTriggerEnter/Stay/Exit instead of colliding.
  bool isTrigger = false;

  /// The shape as it is now (the world rebuilds the Bullet shape when this changes).
  virtual ShapeDesc Describe() const = 0;

  /// The body this collider belongs to (as of the last physics step or query); null when static
  /// or when the collider is not in the world.
  Rigidbody* AttachedRigidbody() const;
  /// In the world: enabled and its object active.
  bool InWorld() const { return core_ != nullptr; }
  /// The point of this collider closest to `position` (world); `position` itself when inside.
  /// Colliders outside the world answer with `position`.
  Vec3 ClosestPoint(Vec3 position) const;

  void OnEnable() override;
  void OnDisable() override;

 protected:
  void TriggerField(FieldVisitor& v) { v.Field("isTrigger", isTrigger); }

 private:
  friend class PhysicsWorld;
  friend class detail::SceneSync;
  PhysicsWorld* world_ = nullptr;
  detail::ColliderCore* core_ = nullptr;
};

}  // namespace engine
