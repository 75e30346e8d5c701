#include "engine/content/EngineTypes.h"

#include "engine/content/ComponentRegistry.h"

namespace engine {

void RegisterEngineTypes(ComponentRegistry& registry) {
  // Each engine area registers its own types through one function of its own, declared in
  // its folder (e.g. `void RegisterPhysicsTypes(ComponentRegistry&)` in engine/physics/).
  // Add one line per area below, in any order: names are checked for clashes at registration.
  // --- engine areas ---
  // --- end of engine areas ---
  (void)registry;
}

}  // namespace engine
