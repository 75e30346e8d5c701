#include "engine/audio/AudioTypes.h"

#include <filesystem>

#include "engine/Engine.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/content/ComponentRegistry.h"

namespace engine {

void RegisterAudioTypes(ComponentRegistry& registry, Engine& engine) {
  registry.Register<AudioSource>();
  // The registry belongs to `engine`, so the engine outlives every call of this factory.
  registry.Register<AudioClip>([&engine] {
    auto clip = std::make_shared<AudioClip>();
    if (!engine.Options().contentDir.empty()) {
      clip->BindContent((std::filesystem::path(engine.Options().contentDir) / "Resources").string(), engine.Log());
    }
    return std::shared_ptr<Asset>(clip);
  });
}

}  // namespace engine
