/*
 * Exposes a sphere's settings to a field visitor and hands them on, still unscaled, as a shape
 * description.
 */
#include "engine/physics/SphereCollider.h"

namespace engine {

void SphereCollider::Fields(FieldVisitor& v) {
  TriggerField(v);
  v.Field("center", center);
  v.Field("radius", radius);
}

ShapeDesc SphereCollider::Describe() const {
  ShapeDesc d;
  d.kind = ShapeDesc::Kind::Sphere;
  d.center = center;
  d.radius = radius;
  return d;
}

}  // namespace engine
