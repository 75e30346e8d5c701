#pragma once
// Registers every component and record type of the game with the designer-data registry, so
// scene and resource files can name them. The app and the game tests call it once per engine.

namespace engine {
class ComponentRegistry;
class Engine;
}  // namespace engine

namespace game {

void RegisterGameTypes(engine::ComponentRegistry& registry);
/// The engine's registry with the game's types added (registering twice changes nothing).
void RegisterGameTypes(engine::Engine& engine);

}  // namespace game
