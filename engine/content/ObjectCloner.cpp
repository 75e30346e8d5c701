#include "engine/content/ObjectCloner.h"

#include <vector>

#include "engine/Engine.h"
#include "engine/content/ComponentRegistry.h"
#include "engine/content/FieldCopier.h"

namespace engine {

namespace {

std::string PathOf(const Object& o) {
  std::string path = o.Name();
  for (const Transform* t = o.GetTransform().Parent(); t; t = t->Parent()) path = t->GetObject().Name() + "/" + path;
  return path;
}

}  // namespace

Object* ObjectCloner::Clone(Object& source, Transform* parent, bool worldPositionStays, int scene, size_t maxObjects) {
  lastCount_ = 0;
  if (!source.IsAlive()) return nullptr;
  Engine::ConstructionScope scope(world_);

  // The source tree is listed before anything is made: the copy may go under an object of the
  // source tree itself, and must not be copied a second time on the way down.
  struct Node {
    Object* source;
    size_t parent;
  };
  // Depth first, parents before children, siblings in order: the order a file lists them in,
  // and so the order the copies are made and wake in.
  std::vector<Node> nodes;
  std::vector<Node> stack{{&source, 0}};
  while (!stack.empty()) {
    if (nodes.size() == maxObjects) {
      // One more is too many; the listing stops here, so a huge tree costs no more than this.
      lastCount_ = maxObjects + 1;
      return nullptr;
    }
    Node n = stack.back();
    stack.pop_back();
    const size_t index = nodes.size();
    nodes.push_back(n);
    const auto& kids = n.source->GetTransform().Children();
    for (auto it = kids.rbegin(); it != kids.rend(); ++it) {
      if (!(*it)->GetObject().DestroyQueued()) stack.push_back({&(*it)->GetObject(), index});
    }
  }

  CloneMap map;
  std::vector<std::pair<Component*, Component*>> pairs;
  std::vector<Object*> copies(nodes.size(), nullptr);
  for (size_t i = 0; i < nodes.size(); ++i) {
    Object& src = *nodes[i].source;
    Object* o = world_.CreateObject(src.Name(), i == 0 ? nullptr : &copies[nodes[i].parent]->GetTransform());
    copies[i] = o;
    map.objects[&src] = o;
    o->SetTag(src.Tag());
    o->SetLayer(src.Layer());
    o->SetScene(scene);
    Transform& t = o->GetTransform();
    const Transform& s = src.GetTransform();
    if (i == 0 && (worldPositionStays || !parent)) {
      t.SetLocalPosition(s.Position());
      t.SetLocalRotation(s.Rotation());
      t.SetLocalScale(s.LossyScale());
    } else {
      t.SetLocalPosition(s.LocalPosition());
      t.SetLocalRotation(s.LocalRotation());
      t.SetLocalScale(s.LocalScale());
    }
    o->SetActive(src.ActiveSelf());
    for (Component* c : src.GetComponents<Component>()) {
      std::unique_ptr<Component> copy = registry_.CreateComponent(c->TypeName());
      if (!copy) {
        log_.Error(std::string("content: cannot copy component '") + c->TypeName() + "' of object '" + PathOf(src) +
                   "': the type is not registered");
        continue;
      }
      copy->SetEnabled(c->Enabled());
      Component* attached = o->Attach(std::move(copy));
      map.components[c] = attached;
      pairs.emplace_back(c, attached);
    }
  }
  // Fields last, once every copy exists, so references inside the tree find their copies.
  for (auto& [from, to] : pairs) {
    std::string error;
    if (!FieldCopier::Copy(*from, *to, map, error)) {
      log_.Error(std::string("content: copying component '") + from->TypeName() + "' of object '" + PathOf(from->GetObject()) +
                 "': " + error);
    }
  }
  lastCount_ = nodes.size();
  Object* root = copies[0];
  if (parent) root->GetTransform().SetParent(parent, worldPositionStays);
  return root;
}

}  // namespace engine
