/*
 * Makes the physics component types known to the content registry, with one Register call per type
 * on the registry the caller passes in. A type added to this list needs its header included above
 * as well.
 */
#include "engine/physics/PhysicsTypes.h"

#include "engine/content/ComponentRegistry.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/ConfigurableJoint.h"
#include "engine/physics/FixedJoint.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/RagdollPuppet.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

namespace engine {

void RegisterPhysicsTypes(ComponentRegistry& registry) {
  registry.Register<Rigidbody>();
  registry.Register<BoxCollider>();
  registry.Register<SphereCollider>();
  registry.Register<CapsuleCollider>();
  registry.Register<MeshCollider>();
  registry.Register<ConfigurableJoint>();
  registry.Register<FixedJoint>();
  registry.Register<RagdollPuppet>();
}

}  // namespace engine
