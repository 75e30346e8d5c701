#pragma once
#include "engine/physics/Collider.h"

namespace engine {

/// A sphere; a non-uniform object scale takes its largest axis.
class SphereCollider : public Collider {
  ENGINE_COMPONENT(SphereCollider)
 public:
  /// Centre in the object's local space.
  Vec3 center;
  /// Local units.
  float radius = 0.5f;

  void Fields(FieldVisitor& v) override;
  ShapeDesc Describe() const override;
};

}  // namespace engine
