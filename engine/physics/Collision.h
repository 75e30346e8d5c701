#pragma once
// What a contact callback is told about the other side of a contact.

#include <vector>

#include "engine/Math.h"

namespace engine {

class Collider;
class Rigidbody;
class Object;

/// One point of a contact between two colliders, as seen from the side that receives it.
struct ContactPoint {
  /// World position, midway between the two surfaces.
  Vec3 point;
  /// Unit world normal, pointing from the other collider toward this one.
  Vec3 normal;
  /// Signed distance between the surfaces, metres (negative while they overlap).
  float separation = 0;
  Collider* thisCollider = nullptr;
  Collider* otherCollider = nullptr;
};

/// A contact report for OnCollisionEnter / Stay / Exit, made after the physics step.
/// The pointers are good for the callback only (the objects live at least until the end of the
/// frame); keep a `Ref` to hold on to anything.
struct Collision {
  /// The other collider.
  Collider* collider = nullptr;
  /// The other collider's body; null when it is static.
  Rigidbody* rigidbody = nullptr;
  /// The other collider's object.
  Object* object = nullptr;
  /// The collider of the receiving side.
  Collider* thisCollider = nullptr;
  /// Contact points, deterministic order; empty in an exit report.
  std::vector<ContactPoint> contacts;
  /// The other body's velocity minus this body's, as they were before the step, m/s.
  Vec3 relativeVelocity;
  /// Total impulse the solver applied to the receiving side in the step, N·s.
  Vec3 impulse;

  int ContactCount() const { return static_cast<int>(contacts.size()); }
};

}  // namespace engine
