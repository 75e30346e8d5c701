#pragma once
// Designer names of component and asset types, and how to make them. Scene and resource files
// name types by these names; cloning makes each copy through the same factories.
//
// Registration is explicit (never a static initialiser, which the linker drops from static
// libraries): the registry's constructor calls `RegisterEngineTypes` (engine/content/EngineTypes.h);
// the game calls its own `game::RegisterGameTypes(registry)` once per engine.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "engine/Component.h"
#include "engine/Fields.h"

namespace engine {

class Engine;

/// Per engine: `engine.Service<ComponentRegistry>()`.
class ComponentRegistry {
 public:
  using ComponentFactory = std::function<std::unique_ptr<Component>()>;
  using AssetFactory = std::function<std::shared_ptr<Asset>()>;

  /// Registers every engine type.
  explicit ComponentRegistry(Engine& engine);
  ComponentRegistry(const ComponentRegistry&) = delete;
  ComponentRegistry& operator=(const ComponentRegistry&) = delete;

  /// Registers T under its designer name (`T::kTypeName` of ENGINE_COMPONENT, or
  /// `T::kAssetTypeName` of ENGINE_ASSET), made with `T()`. Registering the same T again does
  /// nothing; another type under a taken name is refused with a logged error.
  template <class T>
  void Register() {
    if constexpr (std::is_base_of_v<Component, T>) {
      Register<T>([] { return std::unique_ptr<Component>(std::make_unique<T>()); });
    } else {
      static_assert(std::is_base_of_v<Asset, T>, "only components and assets are registered");
      Register<T>([] { return std::shared_ptr<Asset>(std::make_shared<T>()); });
    }
  }
  /// As above, with a factory of its own (a type without a default constructor).
  template <class T>
    requires std::is_base_of_v<Component, T>
  void Register(ComponentFactory factory) {
    AddComponent(T::kTypeName, std::type_index(typeid(T)), std::move(factory));
  }
  template <class T>
    requires std::is_base_of_v<Asset, T>
  void Register(AssetFactory factory) {
    AddAsset(T::kAssetTypeName, std::type_index(typeid(T)), std::move(factory));
  }

  /// The engine this registry serves (factories of assets that read files need its folders).
  Engine& GetEngine() const { return engine_; }

  bool HasComponentType(std::string_view name) const { return components_.count(name) != 0; }
  bool HasAssetType(std::string_view name) const { return assets_.count(name) != 0; }
  /// A new, unattached component of that designer name; null when the name is unknown.
  std::unique_ptr<Component> CreateComponent(std::string_view name) const;
  /// A new asset of that designer name; null when the name is unknown.
  std::shared_ptr<Asset> CreateAsset(std::string_view name) const;
  /// Registered names, sorted.
  std::vector<std::string> ComponentTypeNames() const;
  std::vector<std::string> AssetTypeNames() const;

 private:
  void AddComponent(std::string_view name, std::type_index type, ComponentFactory factory);
  void AddAsset(std::string_view name, std::type_index type, AssetFactory factory);

  template <class F>
  struct Entry {
    std::type_index type;
    F factory;
  };
  Engine& engine_;
  std::map<std::string, Entry<ComponentFactory>, std::less<>> components_;
  std::map<std::string, Entry<AssetFactory>, std::less<>> assets_;
};

}  // namespace engine
