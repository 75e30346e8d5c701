/*
 * Maps type names to factories, in one table for components and another for assets, and makes
 * instances by name. The constructor passes the registry to RegisterEngineTypes, so the names
 * added there are taken before a later caller can claim them. The first entry under a name stays
 * for good.
 */
#include "engine/content/ComponentRegistry.h"

#include "engine/Engine.h"
#include "engine/content/EngineTypes.h"

namespace engine {

// engine_ is set before the body runs, as a name clash during registration logs through it.
ComponentRegistry::ComponentRegistry(Engine& engine) : engine_(engine) { RegisterEngineTypes(*this); }

// Repeating a name with the same type drops the new factory silently and keeps the old one.
void ComponentRegistry::AddComponent(std::string_view name, std::type_index type, ComponentFactory factory) {
  auto it = components_.find(name);
  if (it != components_.end()) {
    // Registering twice is harmless (a test registering the game's types again); two types
    // under one name would make files mean something else depending on order, so refuse.
    if (it->second.type != type) {
      engine_.Log().Error("content: component type name '" + std::string(name) + "' is already taken by another type");
    }
    return;
  }
  components_.emplace(std::string(name), Entry<ComponentFactory>{type, std::move(factory)});
}

// Clashes are checked among assets only, so a component may share the name.
void ComponentRegistry::AddAsset(std::string_view name, std::type_index type, AssetFactory factory) {
  auto it = assets_.find(name);
  if (it != assets_.end()) {
    if (it->second.type != type) {
      engine_.Log().Error("content: asset type name '" + std::string(name) + "' is already taken by another type");
    }
    return;
  }
  assets_.emplace(std::string(name), Entry<AssetFactory>{type, std::move(factory)});
}

std::unique_ptr<Component> ComponentRegistry::CreateComponent(std::string_view name) const {
  auto it = components_.find(name);
  // An entry with an empty factory is answered like an unknown name: null, with nothing logged.
  if (it == components_.end() || !it->second.factory) return nullptr;
  return it->second.factory();
}

std::shared_ptr<Asset> ComponentRegistry::CreateAsset(std::string_view name) const {
  auto it = assets_.find(name);
  if (it == assets_.end() || !it->second.factory) return nullptr;
  return it->second.factory();
}

// Returns copies, which later registrations do not affect.
std::vector<std::string> ComponentRegistry::ComponentTypeNames() const {
  std::vector<std::string> out;
  for (auto& [name, entry] : components_) out.push_back(name);
  return out;
}

std::vector<std::string> ComponentRegistry::AssetTypeNames() const {
  std::vector<std::string> out;
  for (auto& [name, entry] : assets_) out.push_back(name);
  return out;
}

}  // namespace engine
