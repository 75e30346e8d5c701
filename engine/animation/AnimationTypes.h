#pragma once
// The animation area's component and asset types, for the content registry.

namespace engine {

class ComponentRegistry;

/// Registers Animator, BoneChain, BobbingMotion and the AnimatorController asset.
void RegisterAnimationTypes(ComponentRegistry& registry);

}  // namespace engine
