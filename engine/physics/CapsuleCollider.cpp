/*
 * Hands the capsule's fields to a visitor and copies the shape into a ShapeDesc, with radius,
 * height and direction passed on unchecked.
 */
#include "engine/physics/CapsuleCollider.h"

namespace engine {

void CapsuleCollider::Fields(FieldVisitor& v) {
  TriggerField(v);
  v.Field("center", center);
  v.Field("radius", radius);
  v.Field("height", height);
  v.Field("direction", direction);
}

ShapeDesc CapsuleCollider::Describe() const {
  ShapeDesc d;
  d.kind = ShapeDesc::Kind::Capsule;
  d.center = center;
  d.radius = radius;
  d.height = height;
  d.direction = direction;
  return d;
}

}  // namespace engine
