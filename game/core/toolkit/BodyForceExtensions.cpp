/*
 * Pushes a rigid body in proportion to its distance from a blast point.
 */
#include "game/core/toolkit/BodyForceExtensions.h"

namespace game::toolkit {

void BodyForceExtensions::AddExplosionForce(engine::Rigidbody& body, float explosionForce,
                                            engine::Vec3 explosionRadiusCenter, float explosionRadius,
                                            engine::Vec3 explosionOriginPoint, engine::ForceMode mode) {
  const engine::Vec3 position = body.Position();
  if (engine::Vec3::Distance(position, explosionRadiusCenter) > explosionRadius) return;
  // The origin point is an offset from the centre, not a world position: centre (0, 0, 0), offset
  // (0, -1, 0), body (3, 0, 0) and force 10 give (3, 1, 0) × 10 / 5 = (6, 2, 0).
  const engine::Vec3 away = position - (explosionRadiusCenter + explosionOriginPoint);
  body.AddForce(away * explosionForce / 5.0f, mode);
}

}  // namespace game::toolkit
