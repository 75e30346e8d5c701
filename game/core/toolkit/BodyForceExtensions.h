#pragma once
// A simple blast push for rigid bodies.

#include "engine/Math.h"
#include "engine/physics/Rigidbody.h"

namespace game::toolkit {

struct BodyForceExtensions {
  /// When `body` lies within `explosionRadius` of `explosionRadiusCenter` (the edge counts),
  /// adds (body position − (centre + `explosionOriginPoint`)) × `explosionForce` / 5 in `mode`.
  /// The push grows with the distance from the origin point (it does not fade toward the
  /// edge); beyond the radius nothing happens.
  static void AddExplosionForce(engine::Rigidbody& body, float explosionForce, engine::Vec3 explosionRadiusCenter,
                                float explosionRadius, engine::Vec3 explosionOriginPoint = engine::Vec3::Zero(),
                                engine::ForceMode mode = engine::ForceMode::Force);
};

}  // namespace game::toolkit
