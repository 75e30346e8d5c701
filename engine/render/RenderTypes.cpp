/*
 * Enters the rendering types in the content registry, with one Register call for each component
 * and each asset. Renderer, the base of SkinnedMeshRenderer, is not registered itself, so a type
 * derived from it needs a line of its own here.
 */
#include "engine/render/RenderTypes.h"

#include "engine/content/ComponentRegistry.h"
#include "engine/render/BeamEffect.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

namespace engine {

void RegisterRenderTypes(ComponentRegistry& registry) {
  registry.Register<MeshRenderer>();
  registry.Register<SkinnedMeshRenderer>();
  registry.Register<Camera>();
  registry.Register<Light>();
  registry.Register<ParticleSystem>();
  registry.Register<BeamEffect>();
  registry.Register<LineRenderer>();
  registry.Register<Material>();
  registry.Register<Texture>();
  registry.Register<Sprite>();
}

}  // namespace engine
