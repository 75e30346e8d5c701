/*
 * Registers a collider with the PhysicsWorld on enable, unregisters it on disable or destruction,
 * and answers body and closest-point queries through core_ and world_.
 */
#include "engine/physics/Collider.h"

#include "engine/Engine.h"
#include "engine/physics/PhysicsInternal.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

Collider::~Collider() {
  if (core_ && world_) world_->Unregister(*this);
}

void Collider::OnEnable() { GetEngine().Service<PhysicsWorld>().Register(*this); }

void Collider::OnDisable() {
  if (world_) world_->Unregister(*this);
}

Rigidbody* Collider::AttachedRigidbody() const { return core_ && core_->body ? core_->body->rb : nullptr; }

Vec3 Collider::ClosestPoint(Vec3 position) const {
  if (!core_ || !world_) return position;
  // Pending changes must reach the core before its surface is measured.
  world_->SyncTransforms();
  Vec3 closest;
  float distance;
  // A distance of zero or less means on the surface or inside.
  if (!detail::ClosestSurfacePoint(*core_, position, closest, distance) || distance <= 0) return position;
  return closest;
}

}  // namespace engine
