#pragma once
#include "engine/physics/Collider.h"

namespace engine {

/// A capsule along one of its object's axes. The radius scales with the larger of the two other
/// axes' scales, the height with the capsule axis' scale.
class CapsuleCollider : public Collider {
  ENGINE_COMPONENT(CapsuleCollider)
 public:
  /// Centre in the object's local space.
  Vec3 center;
  /// Local units.
  float radius = 0.5f;
  /// Total height, end caps included, local units; below 2 × radius the capsule is a sphere.
  float height = 2;
  /// The capsule axis: 0 = x, 1 = y, 2 = z.
  int direction = 1;

  void Fields(FieldVisitor& v) override;
  ShapeDesc Describe() const override;
};

}  // namespace engine
