#pragma once
// Deep copies of object trees: objects with name, tag, layer, active flag, local transform,
// components (made through the ComponentRegistry) and their designer fields. References that
// point inside the copied tree lead to the copies; references outside, and assets, are kept.

#include <cstddef>
#include <cstdint>
#include <string>

namespace engine {

class Engine;
class Object;
class Transform;
class ComponentRegistry;
class Logger;

class ObjectCloner {
 public:
  /// Copies go into `world`; components are made by `registry`; faults go to `log`.
  ObjectCloner(Engine& world, ComponentRegistry& registry, Logger& log) : world_(world), registry_(registry), log_(log) {}

  /// Copies `source` and everything below it. The copy of the root keeps the source's local
  /// values under `parent`, or its world values when `worldPositionStays` (or no parent).
  /// Every copied object joins `scene`. The copies wake when the outermost construction scope
  /// of `world` closes, after every field of the whole copy is set. A component whose type is
  /// not registered cannot be copied: it is left out, with a logged error.
  /// A tree of more than `maxObjects` objects is refused before anything is made: null, and
  /// `LastCount()` is then `maxObjects + 1`.
  Object* Clone(Object& source, Transform* parent, bool worldPositionStays, int scene, size_t maxObjects = SIZE_MAX);
  /// The objects the last `Clone` made (0 for a destroyed source), or `maxObjects + 1` when
  /// it refused the tree.
  size_t LastCount() const { return lastCount_; }

 private:
  Engine& world_;
  ComponentRegistry& registry_;
  Logger& log_;
  size_t lastCount_ = 0;
};

}  // namespace engine
