#pragma once
// A scene object: a name, an active flag, a layer, a tag, a transform and components.
// Objects are created and destroyed through the engine (`Engine::CreateObject`, `Destroy`).

#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/Ref.h"
#include "engine/Transform.h"

namespace engine {

class Engine;
class Component;

/// `component` as a T (a class or an interface it implements), or null: what dynamic_cast
/// says, answered from a per-class table after the first time a class is asked about a T
/// (engine/Component.h).
template <class T>
T* ComponentCast(Component* component);

/// Named layers every scene has.
inline constexpr int kLayerDefault = 0;
inline constexpr int kLayerIgnoreRaycast = 2;

class Object : public Tracked {
 public:
  Object(Engine& engine, std::string name);
  ~Object() override;

  const std::string& Name() const { return name_; }
  void SetName(std::string name);
  const std::string& Tag() const { return tag_; }
  void SetTag(std::string tag) { tag_ = std::move(tag); }
  int Layer() const { return layer_; }
  /// Layers are 0..31; other values are clamped.
  void SetLayer(int layer);

  bool ActiveSelf() const { return activeSelf_; }
  bool ActiveInHierarchy() const { return activeInHierarchy_; }
  /// Switches the object; components below it get OnEnable/OnDisable (and a first Awake).
  void SetActive(bool active);

  Transform& GetTransform() { return transform_; }
  const Transform& GetTransform() const { return transform_; }
  engine::Engine& GetEngine() const { return engine_; }

  /// The scene the object belongs to (set by the scene manager; -1 for none), and whether it
  /// survives scene loads.
  int Scene() const { return scene_; }
  void SetScene(int scene) { scene_ = scene; }
  bool KeepAlive() const { return keepAlive_; }
  /// Marks the root of this object as surviving scene loads.
  void SetKeepAlive(bool keep);
  /// Destroy has been called and takes effect at the end of the frame.
  bool DestroyQueued() const { return destroyQueued_; }
  /// A number unique among the objects of one engine, never 0 (for saved references; it
  /// names nothing in another run).
  int64_t InstanceId() const { return instanceId_; }

  /// Creates a component; it wakes at once when the object is active.
  template <class T, class... Args>
  T* AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>);
    auto c = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = c.get();
    Attach(std::move(c));
    return raw;
  }
  /// Attaches a component made elsewhere (the designer-data loader).
  Component* Attach(std::unique_ptr<Component> component);

  /// The first component that is a T, in the order they were added; components whose
  /// destruction is queued count as gone.
  template <class T>
  T* GetComponent() const {
    for (auto& c : components_) {
      if (auto* t = ComponentCast<T>(c.get()); t && !IsQueued(c.get())) return t;
    }
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> out;
    for (auto& c : components_) {
      if (auto* t = ComponentCast<T>(c.get()); t && !IsQueued(c.get())) out.push_back(t);
    }
    return out;
  }
  /// Depth-first from this object; inactive objects only when `includeInactive`.
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy_) return nullptr;
    if (T* t = GetComponent<T>()) return t;
    for (Transform* c : transform_.Children()) {
      if (T* t = c->GetObject().GetComponentInChildren<T>(includeInactive)) return t;
    }
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> out;
    CollectInChildren<T>(out, includeInactive);
    return out;
  }
  /// This object, then its ancestors.
  template <class T>
  T* GetComponentInParent() const {
    for (const Transform* t = &transform_; t; t = t->Parent()) {
      if (T* c = t->GetObject().GetComponent<T>()) return c;
    }
    return nullptr;
  }
  const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

 private:
  friend class Engine;
  friend class Transform;
  template <class T>
  void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_) return;
    for (T* t : GetComponents<T>()) out.push_back(t);
    for (Transform* c : transform_.Children()) c->GetObject().CollectInChildren<T>(out, includeInactive);
  }
  static bool IsQueued(const Component* c);
  void HierarchyChanged();
  void RefreshActive(bool parentActive);

  Engine& engine_;
  std::string name_;
  std::string tag_ = "Untagged";
  int layer_ = kLayerDefault;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = true;
  bool keepAlive_ = false;
  bool destroyQueued_ = false;
  bool dying_ = false;  // reached by the destroy flush: it dies in this flush, wherever it moves
  int scene_ = -1;
  int64_t instanceId_ = 0;
  Transform transform_;
  std::vector<std::unique_ptr<Component>> components_;
};

}  // namespace engine

#include "engine/Component.h"
