#pragma once
// The physics area's component types, for the content registry.

namespace engine {

class ComponentRegistry;

/// Registers Rigidbody, BoxCollider, SphereCollider, CapsuleCollider, MeshCollider,
/// ConfigurableJoint, FixedJoint and RagdollPuppet.
void RegisterPhysicsTypes(ComponentRegistry& registry);

}  // namespace engine
