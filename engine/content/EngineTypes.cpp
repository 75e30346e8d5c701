#include "engine/content/EngineTypes.h"

#include "engine/animation/AnimationTypes.h"
#include "engine/audio/AudioTypes.h"
#include "engine/content/ComponentRegistry.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/render/RenderTypes.h"
#include "engine/ui/UiTypes.h"

namespace engine {

void RegisterEngineTypes(ComponentRegistry& registry) {
  // Each engine area registers its own types through one function of its own, declared in
  // its folder (e.g. `void RegisterPhysicsTypes(ComponentRegistry&)` in engine/physics/).
  // Add one line per area below, in any order: names are checked for clashes at registration.
  // --- engine areas ---
  RegisterAnimationTypes(registry);
  RegisterAudioTypes(registry, registry.GetEngine());
  RegisterPhysicsTypes(registry);
  RegisterRenderTypes(registry);
  ui::RegisterUiTypes(registry);
  // --- end of engine areas ---
  (void)registry;
}

}  // namespace engine
