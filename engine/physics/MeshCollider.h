#pragma once
#include <vector>

#include "engine/physics/Collider.h"

namespace engine {

/// The convex hull of a point list (always convex: concave shapes are not simulated). Without
/// points it takes the hull of a primitive mesh of the greybox look.
class MeshCollider : public Collider {
  ENGINE_COMPONENT(MeshCollider)
 public:
  /// The greybox primitive meshes, with their usual sizes: Cube 1 × 1 × 1, Sphere radius 0.5,
  /// Capsule radius 0.5 and height 2 along y, Cylinder radius 0.5 and height 2, Plane 10 × 10
  /// at y = 0, Quad 1 × 1 facing -z.
  enum class Primitive { None = 0, Cube = 1, Sphere = 2, Capsule = 3, Cylinder = 4, Plane = 5, Quad = 6 };

  /// Hull points in the object's local space; empty to use `primitive`.
  std::vector<Vec3> points;
  Primitive primitive = Primitive::Cube;

  void Fields(FieldVisitor& v) override;
  ShapeDesc Describe() const override;

  /// The points of a primitive's hull (empty for None).
  static std::vector<Vec3> PrimitivePoints(Primitive p);

 private:
  mutable std::vector<Vec3> primitivePoints_;
  mutable Primitive pointsFor_ = Primitive::None;
};

}  // namespace engine
