/*
 * Registers the area's types with the registry passed in, one call per type; a new animation type
 * needs its own line here and its header included above.
 */
#include "engine/animation/AnimationTypes.h"

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/animation/BobbingMotion.h"
#include "engine/animation/BoneChain.h"
#include "engine/animation/ParentConstraint.h"
#include "engine/content/ComponentRegistry.h"

namespace engine {

void RegisterAnimationTypes(ComponentRegistry& registry) {
  registry.Register<Animator>();
  registry.Register<BoneChain>();
  registry.Register<BobbingMotion>();
  registry.Register<ParentConstraint>();
  registry.Register<AnimatorController>();
}

}  // namespace engine
