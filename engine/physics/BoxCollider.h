#pragma once
#include "engine/physics/Collider.h"

namespace engine {

/// An oriented box, aligned with its object's axes.
class BoxCollider : public Collider {
  ENGINE_COMPONENT(BoxCollider)
 public:
  /// Centre in the object's local space.
  Vec3 center;
  /// Edge lengths in the object's local space (scaled with the object).
  Vec3 size{1, 1, 1};

  void Fields(FieldVisitor& v) override;
  ShapeDesc Describe() const override;
};

}  // namespace engine
