#pragma once
// The engine's own component and asset types, registered by every ComponentRegistry.

namespace engine {

class ComponentRegistry;

/// Registers every engine component and asset type (one call per engine area).
void RegisterEngineTypes(ComponentRegistry& registry);

}  // namespace engine
