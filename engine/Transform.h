#pragma once
// Position, rotation and scale of a scene object, relative to its parent.

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/Math.h"

namespace engine {

class Object;

enum class Space { Self, World };

/// What a TransformWatcher hears about its object.
enum class WatchedChange {
  Moved,      ///< the transform's own position
  Reparented, ///< its parent
  Reshaped,   ///< its own rotation or scale, or its place among its siblings
  Switched,   ///< a component of the object was switched on or off (with the object, too)
  Renamed,    ///< the object's name
};

/// Told of changes to one object itself (not to its ancestors): the interface's layout element
/// on the object keeps its anchored position in step, and the interface knows when what it
/// shows may have changed, this way.
class TransformWatcher {
 public:
  virtual void ObjectChanged(WatchedChange what) = 0;

 protected:
  ~TransformWatcher() = default;
};

/// Every object has exactly one transform, owned by the object (`Object::GetTransform`).
/// World values are derived from the parent chain; position, rotation and scale are kept from
/// the last read until this transform or an ancestor changes (the version says when).
class Transform {
 public:
  explicit Transform(Object& owner) : object_(owner) {}
  Transform(const Transform&) = delete;
  Transform& operator=(const Transform&) = delete;

  Object& GetObject() const { return object_; }

  // Local values (relative to the parent).
  Vec3 LocalPosition() const { return localPosition_; }
  void SetLocalPosition(Vec3 p);
  Quat LocalRotation() const { return localRotation_; }
  void SetLocalRotation(Quat q);
  Vec3 LocalScale() const { return localScale_; }
  void SetLocalScale(Vec3 s);
  /// Degrees, each in [0, 360).
  Vec3 LocalEulerAngles() const { return localRotation_.EulerAngles(); }
  void SetLocalEulerAngles(Vec3 deg) { SetLocalRotation(Quat::Euler(deg)); }

  // World values.
  Vec3 Position() const;
  void SetPosition(Vec3 p);
  Quat Rotation() const;
  void SetRotation(Quat q);
  Vec3 EulerAngles() const { return Rotation().EulerAngles(); }
  void SetEulerAngles(Vec3 deg) { SetRotation(Quat::Euler(deg)); }
  /// World scale as the product of the chain's local scales (ignores skew, as rotated parents allow).
  Vec3 LossyScale() const;
  void SetPositionAndRotation(Vec3 p, Quat q);

  Vec3 Forward() const { return Rotation() * Vec3::Forward(); }
  Vec3 Right() const { return Rotation() * Vec3::Right(); }
  Vec3 Up() const { return Rotation() * Vec3::Up(); }
  void SetForward(Vec3 f) { SetRotation(Quat::LookRotation(f)); }
  void SetUp(Vec3 u) { SetRotation(Quat::FromToRotation(Vec3::Up(), u)); }

  void Translate(Vec3 delta, Space space = Space::Self);
  void Rotate(Vec3 eulerDeg, Space space = Space::Self);
  void Rotate(Vec3 axis, float deg, Space space = Space::Self);
  /// Turns +z toward `target` with the given world up.
  void LookAt(Vec3 target, Vec3 worldUp = Vec3::Up());
  void LookAt(const Transform& target, Vec3 worldUp = Vec3::Up()) { LookAt(target.Position(), worldUp); }

  Vec3 TransformPoint(Vec3 local) const;
  Vec3 InverseTransformPoint(Vec3 world) const;
  Vec3 TransformDirection(Vec3 local) const { return Rotation() * local; }
  Vec3 InverseTransformDirection(Vec3 world) const { return Quat::Inverse(Rotation()) * world; }
  /// Rotation and scale, no translation.
  Vec3 TransformVector(Vec3 local) const;

  // Hierarchy.
  Transform* Parent() const { return parent_; }
  /// Re-parents (null for a root). With `worldPositionStays`, world values are kept.
  /// Refuses (and returns false) to make an object its own ancestor, and to move a destroyed
  /// object or to put anything under one (with an error).
  bool SetParent(Transform* parent, bool worldPositionStays = true);
  Transform* Root();
  int ChildCount() const { return static_cast<int>(children_.size()); }
  /// Child by sibling index; null when out of range.
  Transform* GetChild(int index) const;
  const std::vector<Transform*>& Children() const { return children_; }
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling();
  /// Descendant by slash-separated path of names ("Arm/Hand"); null when missing.
  Transform* Find(std::string_view path) const;
  bool IsChildOf(const Transform& ancestor) const;

  /// Grows whenever this transform or one of its ancestors changes; systems that mirror
  /// transforms (physics) compare it with the value they last saw.
  uint64_t Version() const { return version_; }

  /// At most one watcher per transform; the watcher takes itself off before it goes.
  void SetWatcher(TransformWatcher* watcher) { watcher_ = watcher; }
  TransformWatcher* Watcher() const { return watcher_; }

 private:
  friend class Object;
  friend class Engine;
  void Changed();
  void Tell(WatchedChange what) {
    if (watcher_) watcher_->ObjectChanged(what);
  }
  void DetachFromParent();
  /// Drops the links of an object whose destruction is being flushed.
  void Unlink();
  /// For links cut without a change of version: the kept world values no longer hold.
  void Forget() const { positionAt_ = rotationAt_ = scaleAt_ = 0; }
  bool UnitScale() const { return localScale_.x == 1.0f && localScale_.y == 1.0f && localScale_.z == 1.0f; }

  Object& object_;
  Vec3 localPosition_{};
  Quat localRotation_{};
  Vec3 localScale_{1, 1, 1};
  Transform* parent_ = nullptr;
  std::vector<Transform*> children_;
  uint64_t version_ = 1;
  TransformWatcher* watcher_ = nullptr;
  // World values as last read, each with the version it was read at (0: none kept). The
  // physics write-back, the puppets and the skins read them many times a step.
  mutable Vec3 worldPosition_{};
  mutable Quat worldRotation_{};
  mutable Vec3 worldScale_{};
  mutable uint64_t positionAt_ = 0;
  mutable uint64_t rotationAt_ = 0;
  mutable uint64_t scaleAt_ = 0;
};

}  // namespace engine
