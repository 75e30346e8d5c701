/*
 * Registers the joint with the physics world on enable and unregisters it on disable. State
 * queries read the joint's core record and fall back to not connected and identity without one.
 */
#include "engine/physics/Joint.h"

#include "engine/Engine.h"
#include "engine/physics/PhysicsInternal.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

Joint::~Joint() {
  // Covers a joint destroyed while still registered, so the world is told before the object goes.
  if (core_ && world_) world_->Unregister(*this);
}

void Joint::JointFields(FieldVisitor& v) {
  v.Field("connectedBody", connectedBody);
  v.Field("anchor", anchor);
  v.Field("connectedAnchor", connectedAnchor);
  v.Field("autoConfigureConnectedAnchor", autoConfigureConnectedAnchor);
  v.Field("enableCollision", enableCollision);
}

Rigidbody* Joint::Body() const { return GetComponent<Rigidbody>(); }

bool Joint::IsConnected() const { return core_ && core_->constraint; }

Quat Joint::RestRelativeRotation() const { return core_ && core_->hasRest ? core_->restRel : Quat::Identity(); }

void Joint::OnEnable() { GetEngine().Service<PhysicsWorld>().Register(*this); }

void Joint::OnDisable() {
  if (world_) world_->Unregister(*this);
}

}  // namespace engine
