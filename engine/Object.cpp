/*
 * Keeps an object's active state and components in step with the engine. The effective flag is the
 * object's own flag and its parent's combined; SetActive and HierarchyChanged both recompute it
 * through RefreshActive, which passes changes down the tree.
 */
#include "engine/Object.h"

#include <algorithm>

#include "engine/Engine.h"

namespace engine {

Object::Object(Engine& engine, std::string name) : engine_(engine), name_(std::move(name)), transform_(*this) {}

Object::~Object() = default;

bool Object::IsQueued(const Component* c) { return c->destroyQueued_; }

void Object::SetName(std::string name) {
  name_ = std::move(name);
  transform_.Tell(WatchedChange::Renamed);
}

void Object::SetLayer(int layer) { layer_ = std::clamp(layer, 0, 31); }

void Object::SetKeepAlive(bool keep) {
  Object& root = transform_.Root()->GetObject();
  root.keepAlive_ = keep;
}

void Object::SetActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  const Transform* p = transform_.Parent();
  RefreshActive(p ? p->GetObject().activeInHierarchy_ : true);
}

void Object::HierarchyChanged() {
  const Transform* p = transform_.Parent();
  RefreshActive(p ? p->GetObject().activeInHierarchy_ : true);
}

void Object::RefreshActive(bool parentActive) {
  const bool now = parentActive && activeSelf_;
  // Children depend on this object only through this value, so if it is unchanged the whole
  // subtree can be skipped.
  if (now == activeInHierarchy_) return;
  activeInHierarchy_ = now;
  if (!destroyQueued_) engine_.ObjectActivated(*this, now);
  // Copy: a callback may re-parent a child.
  std::vector<Transform*> kids = transform_.Children();
  for (Transform* c : kids) c->GetObject().RefreshActive(now);
}

Component* Object::Attach(std::unique_ptr<Component> component) {
  Component* raw = component.get();
  raw->object_ = this;
  raw->classIndex_ = detail::ComponentClassIndex(typeid(*raw));
  components_.push_back(std::move(component));
  // Registered last, so the engine sees a component that already has its owner, class index and
  // place in the list.
  engine_.Register(*raw);
  return raw;
}

}  // namespace engine
