#pragma once
// The answer of a ray or sphere cast.

#include "engine/Math.h"

namespace engine {

class Collider;
class Rigidbody;
class Object;

/// Whether a query sees trigger colliders.
enum class QueryTriggerInteraction {
  /// As the world's `queriesHitTriggers` says (default: yes).
  UseGlobal = 0,
  Ignore = 1,
  Collide = 2,
};

/// One hit. The pointers are good until the end of the frame at most: keep a `Ref` to hold on.
struct RaycastHit {
  /// World point where the cast first touched the collider.
  Vec3 point;
  /// Unit world surface normal there.
  Vec3 normal;
  /// Distance along the cast from its origin, metres.
  float distance = 0;
  Collider* collider = nullptr;
  /// The collider's body; null for a static collider.
  Rigidbody* rigidbody = nullptr;
  /// The collider's object.
  Object* object = nullptr;
};

}  // namespace engine
