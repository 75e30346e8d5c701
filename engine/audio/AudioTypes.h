#pragma once
// The audio area's component and asset types, for the content registry.

namespace engine {

class ComponentRegistry;
class Engine;

/// Registers AudioSource and the AudioClip asset. Clips the registry makes are bound to
/// `engine`'s content folder, so a resource file
///   content/Resources/Audio/Punch.json: {"asset": "AudioClip", "fields": {"file": "Punch.wav"}}
/// loads content/Resources/Audio/Punch.wav when it is read.
void RegisterAudioTypes(ComponentRegistry& registry, Engine& engine);

}  // namespace engine
