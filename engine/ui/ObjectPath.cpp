/*
 * Turns objects into name paths and back; siblings that share a name share a path, so the round
 * trip may return another object.
 */
#include "engine/ui/ObjectPath.h"

#include "engine/Engine.h"

namespace engine::ui {

std::string PathOf(const Object& object) {
  std::string path = object.Name();
  for (const Transform* t = object.GetTransform().Parent(); t; t = t->Parent()) {
    path = t->GetObject().Name() + "/" + path;
  }
  return path;
}

Object* FindByPath(const Engine& engine, std::string_view path) {
  const size_t slash = path.find('/');
  const std::string_view rootName = path.substr(0, slash);
  // Both "Canvas" and "Canvas/" leave this empty, which selects the root itself.
  const std::string_view rest = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  if (rootName.empty()) return nullptr;
  for (Object* root : engine.RootObjects()) {
    if (root->DestroyQueued() || root->Name() != rootName) continue;
    if (rest.empty()) return root;
    // A miss here moves on to the next root of the same name.
    if (Transform* t = root->GetTransform().Find(rest); t && !t->GetObject().DestroyQueued()) return &t->GetObject();
  }
  return nullptr;
}

}  // namespace engine::ui
