#pragma once
// Registers every component and record type of the game with the designer-data registry, so
// scene and resource files can name them. The app and the game tests call it once per engine.

namespace engine {
class ComponentRegistry;
class Engine;
}  // namespace engine

namespace game {

void RegisterGameTypes(engine::ComponentRegistry& registry);
// Areas that grow on their own keep their registrations in their own files.
void RegisterEconomyTypes(engine::ComponentRegistry& registry);  // market and win-screen panels
void RegisterPropTypes(engine::ComponentRegistry& registry);     // level props and hand effects
void RegisterStopTypes(engine::ComponentRegistry& registry);     // turrets, offers, world map, scientist
void RegisterCarTypes(engine::ComponentRegistry& registry);      // the car level
void RegisterMachineTypes(engine::ComponentRegistry& registry);  // the hand machine and golden drones
void RegisterChestRoomTypes(engine::ComponentRegistry& registry);  // the chest room and reward cards
/// The engine's registry with the game's types added (registering twice changes nothing).
void RegisterGameTypes(engine::Engine& engine);

}  // namespace game
