#pragma once
// Copies the designer fields (engine/Fields.h) of one component into another of the same type:
// values are copied, lists resized to match, records copied field by field, object and
// component references redirected through a CloneMap, asset references shared.

#include <string>

#include "engine/content/CloneMap.h"

namespace engine {

class Component;

class FieldCopier {
 public:
  /// Copies every designer field of `from` into `to`. `from` and `to` must be the same type;
  /// returns false (with `error`) when their field lists differ, after copying what matched.
  static bool Copy(Component& from, Component& to, const CloneMap& map, std::string& error);
};

}  // namespace engine
