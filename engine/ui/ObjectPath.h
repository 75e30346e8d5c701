#pragma once
// Naming objects by path of names from a root ("Canvas/Panel/NextButton"), for logs and tests.

#include <string>
#include <string_view>

namespace engine {
class Engine;
class Object;
}  // namespace engine

namespace engine::ui {

/// The names from the root down to `object`, joined by '/'.
std::string PathOf(const Object& object);

/// The live object at `path`: the first segment names a root object, the rest a chain of
/// children (Transform::Find). Roots of the same name are tried in creation order. Objects
/// whose destruction is queued are skipped. Null when none matches.
Object* FindByPath(const Engine& engine, std::string_view path);

}  // namespace engine::ui
