#pragma once
// The rendering-data area's component and asset types, for the content registry.

namespace engine {

class ComponentRegistry;

/// Registers MeshRenderer, SkinnedMeshRenderer, Camera, Light, ParticleSystem, BeamEffect,
/// LineRenderer and the Material, Texture and Sprite assets.
void RegisterRenderTypes(ComponentRegistry& registry);

}  // namespace engine
