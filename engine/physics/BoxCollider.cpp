/*
 * Hands the box's fields to a visitor and copies the shape, still unscaled, into a ShapeDesc.
 */
#include "engine/physics/BoxCollider.h"

namespace engine {

void BoxCollider::Fields(FieldVisitor& v) {
  TriggerField(v);
  v.Field("center", center);
  v.Field("size", size);
}

ShapeDesc BoxCollider::Describe() const {
  ShapeDesc d;
  d.kind = ShapeDesc::Kind::Box;
  d.center = center;
  d.size = size;
  return d;
}

}  // namespace engine
