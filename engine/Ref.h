#pragma once
// Liveness-checked handles. Every scene object and component owns a small life block shared
// with the handles to it; destroying the target clears the block, so a handle kept anywhere
// (a field, an event subscription, a static instance) reads as empty from then on instead of
// dangling. This is how "counts as absent once its owner has been destroyed" works.

#include <memory>
#include <type_traits>

namespace engine {

/// Shared between a scene item and every handle to it. `item` is null once it is destroyed.
struct LifeBlock {
  void* item = nullptr;
};

/// Base of everything a `Ref` can point at (objects and components).
class Tracked {
 public:
  Tracked() : life_(std::make_shared<LifeBlock>(LifeBlock{this})) {}
  Tracked(const Tracked&) = delete;
  Tracked& operator=(const Tracked&) = delete;
  virtual ~Tracked() { life_->item = nullptr; }

  /// False once the engine has destroyed this item (end of the frame of the Destroy call).
  bool IsAlive() const { return life_->item != nullptr; }
  const std::shared_ptr<LifeBlock>& Life() const { return life_; }

 protected:
  /// Called by the engine when the item is destroyed; handles read empty from here on.
  void MarkDead() { life_->item = nullptr; }

 private:
  std::shared_ptr<LifeBlock> life_;
  friend class Engine;
};

/// A handle to a live object or component; reads as null once the target is destroyed.
/// Cheap to copy; safe to keep across frames (unlike a raw pointer).
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) {  // NOLINT: implicit on purpose, so `Ref<Foo> r = foo;` reads naturally.
    if (target && target->IsAlive()) {
      life_ = target->Life();
      ptr_ = target;
    }
  }
  template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  Ref(const Ref<U>& other) : Ref(static_cast<T*>(other.Get())) {}

  /// The target, or null once it is destroyed (or when never set).
  T* Get() const { return (life_ && life_->item) ? ptr_ : nullptr; }
  T* operator->() const { return Get(); }
  T& operator*() const { return *Get(); }
  explicit operator bool() const { return Get() != nullptr; }
  bool operator==(const Ref& o) const { return Get() == o.Get(); }
  bool operator==(const T* p) const { return Get() == p; }
  void Reset() {
    life_.reset();
    ptr_ = nullptr;
  }

 private:
  std::shared_ptr<LifeBlock> life_;
  T* ptr_ = nullptr;
};

/// A liveness token without a type: "is the owner still alive?" (events, tweens, calls).
class OwnerToken {
 public:
  OwnerToken() = default;
  explicit OwnerToken(const Tracked* owner) : life_(owner ? owner->Life() : nullptr), hasOwner_(owner != nullptr) {}
  /// True for an ownerless token (lives as long as its container) or while the owner lives.
  bool Alive() const { return !hasOwner_ || (life_ && life_->item); }
  bool HasOwner() const { return hasOwner_; }
  const void* Owner() const { return life_ ? life_->item : nullptr; }

 private:
  std::shared_ptr<LifeBlock> life_;
  bool hasOwner_ = false;
};

}  // namespace engine
