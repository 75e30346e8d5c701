#pragma once
// Originals and their copies while a subtree is cloned: references that point inside the
// cloned subtree are redirected to the copies, references outside stay as they are.

#include <unordered_map>

namespace engine {

class Object;
class Component;

struct CloneMap {
  std::unordered_map<const Object*, Object*> objects;
  std::unordered_map<const Component*, Component*> components;

  /// The copy of `o` when it was cloned, else `o` itself.
  Object* Map(Object* o) const {
    auto it = objects.find(o);
    return it == objects.end() ? o : it->second;
  }
  Component* Map(Component* c) const {
    auto it = components.find(c);
    return it == components.end() ? c : it->second;
  }
};

}  // namespace engine
