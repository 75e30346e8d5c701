#pragma once
// Base of every behaviour attached to a scene object.
//
// Lifecycle, in the order the engine calls it:
//   Awake      once, when the component is created on an active object (or when its object
//              first becomes active); after the fields of a loaded file are applied
//   OnEnable   every time it becomes enabled and active in the hierarchy (right after Awake)
//   Start      once, before its first FixedUpdate/Update/LateUpdate, in the frame's start pass
//   FixedUpdate / Update / LateUpdate   while enabled and active (see engine/Engine.h, the frame)
//   OnDisable  when disabled, deactivated or destroyed while enabled
//   OnDestroy  once, at the end of the frame in which Destroy was called
// A disabled component gets no update callbacks; its events, tweens and routines go on.
//
// Destruction, at the end of the frame, holds whatever its own callbacks do:
//   - A destroyed object is switched off first (OnDisable of its components), then, parents
//     before children, each object below it; then OnDestroy, in the same order. The flush
//     reaches a child only once its parent's OnDisable calls are over.
//   - Moved out: a child moved from under a dying object before the flush reaches it (a trail
//     handed to a keeper from its leader's OnDisable) survives, untouched. An object the flush
//     has reached dies wherever it is moved afterwards, with everything below it.
//   - Moved in, created under, added to: an object moved or created under a dying object, and
//     a component added to one, wakes as usual (Awake, OnEnable) and dies with it, with its own
//     OnDisable and OnDestroy. The flush takes the subtree again after each round of callbacks
//     until a round finds nothing new; a chain that never ends (each OnDestroy making another)
//     is cut with an error after a bounded number of rounds, and the rest goes without callbacks.
//   - Once destroyed (its handles read empty), an object takes nothing more: CreateObject under
//     it makes a root that is destroyed in the same flush, SetParent onto it (or of it) is
//     refused, and a component added to it never wakes; each with an error.
//   - So every component that got OnEnable gets OnDisable, and every one that got Awake gets
//     OnDestroy, before it is freed. Lists that services keep of components (engine/LiveList.h)
//     drop an entry by themselves when its component goes, whatever path it took.
//   - The engine's teardown destroys every object this way, then what those callbacks made, in
//     rounds; then it ends the remaining routines (their frames' destructors may still use
//     services); only then are the services removed.

#include <cstddef>
#include <cstdint>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/Fields.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

namespace engine {

class Object;
class Transform;
class Engine;
class Logger;
class Random;
struct Time;
class Collider;
struct Collision;

namespace detail {
/// A dense number for each concrete component class, handed out the first time one is attached.
uint32_t ComponentClassIndex(const std::type_info& type);
inline constexpr uint32_t kNoClassIndex = UINT32_MAX;
}  // namespace detail

class Component : public Tracked {
 public:
  Component() = default;
  ~Component() override;

  /// The class name, as designers and logs know it.
  virtual const char* TypeName() const { return "Component"; }
  /// Update order between types: lower runs first, then creation order.
  virtual int ExecutionOrder() const { return 0; }
  /// Designer fields, by their designer names (see engine/Fields.h).
  virtual void Fields(FieldVisitor&) {}

  // Lifecycle hooks. The defaults of the three update hooks tell the engine that the
  // component never needs them, so idle components cost nothing per frame.
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void FixedUpdate() { wantsFixedUpdate_ = false; }
  virtual void Update() { wantsUpdate_ = false; }
  virtual void LateUpdate() { wantsLateUpdate_ = false; }
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationQuit() {}

  // Contacts, dispatched after the physics step to both objects' components.
  virtual void OnCollisionEnter(const Collision&) {}
  virtual void OnCollisionStay(const Collision&) {}
  virtual void OnCollisionExit(const Collision&) {}
  virtual void OnTriggerEnter(Collider&) {}
  virtual void OnTriggerStay(Collider&) {}
  virtual void OnTriggerExit(Collider&) {}
  /// A particle of a colliding particle system hit a collider (engine/render/ParticleSystem.h):
  /// the collider's object (and its body's object) hear it with `other` = the particle
  /// system's object, and the particle system's object hears it with `other` = the collider's
  /// object. Once per system and collider per physics step, however many particles hit.
  virtual void OnParticleCollision(Object& /*other*/) {}

  Object& GetObject() const { return *object_; }
  /// Attached to an object (components made outside one, as tests do, are not).
  bool IsAttached() const { return object_ != nullptr; }
  Transform& GetTransform() const;
  engine::Engine& GetEngine() const;
  const engine::Time& Time() const;
  Logger& Log() const;
  engine::Random& Rng() const;

  bool Enabled() const { return enabled_; }
  void SetEnabled(bool on);
  /// Enabled, and its object active in the hierarchy.
  bool IsActiveAndEnabled() const;
  bool Started() const { return started_; }
  /// A number unique among the components of one engine, never 0 once attached.
  int64_t InstanceId() const { return static_cast<int64_t>(serial_); }

  /// Starts a routine owned by this component: it runs at once up to its first wait and
  /// ends when it finishes, when stopped, or when this component is destroyed.
  RoutineHandle StartRoutine(Routine routine);
  void StopRoutine(const RoutineHandle& handle);
  void StopAllRoutines();

  template <class T>
  T* GetComponent() const;

 private:
  friend class Engine;
  friend class Object;
  template <class T>
  friend T* ComponentCast(Component* component);
  Object* object_ = nullptr;
  uint32_t classIndex_ = detail::kNoClassIndex;  // set when attached, once the object is whole
  uint64_t serial_ = 0;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool enabledCalled_ = false;  // OnEnable delivered and not yet matched by OnDisable
  bool destroyQueued_ = false;
  bool destroyCalled_ = false;  // OnDestroy delivered (or skipped for good)
  bool wantsFixedUpdate_ = true;
  bool wantsUpdate_ = true;
  bool wantsLateUpdate_ = true;
};

/// Declares a component type's name for logs and designer data: put it in the class body.
#define ENGINE_COMPONENT(Name)                            \
 public:                                                  \
  static constexpr const char* kTypeName = #Name;         \
  const char* TypeName() const override { return #Name; } \
                                                          \
 private:

}  // namespace engine

#include "engine/Object.h"

// Lookups by type run on every frame's hot paths (the interface's layout and hit tests, the
// game's per-step reads), so the answer of dynamic_cast is kept per concrete class: the offset
// from the Component part to the T part of such an object, which is the same for every object
// of that class. Each thread keeps its own tables, so engines on different threads never share
// one.
namespace engine::detail {

inline constexpr std::ptrdiff_t kCastUnknown = PTRDIFF_MIN;
inline constexpr std::ptrdiff_t kCastNot = PTRDIFF_MAX;

/// Per concrete class index: the offset to its T part, kCastNot, or kCastUnknown.
template <class T>
std::vector<std::ptrdiff_t>& CastTable() {
  thread_local std::vector<std::ptrdiff_t> offsets;
  return offsets;
}

/// Asks dynamic_cast once for `component`'s class, and keeps the answer.
template <class T>
T* LearnCast(Component* component, uint32_t index) {
  T* cast = dynamic_cast<T*>(component);
  if (index != kNoClassIndex) {
    auto& offsets = CastTable<T>();
    if (index >= offsets.size()) offsets.resize(index + 1, kCastUnknown);
    offsets[index] = cast ? reinterpret_cast<char*>(cast) - reinterpret_cast<char*>(component) : kCastNot;
  }
  return cast;
}

}  // namespace engine::detail

template <class T>
T* engine::ComponentCast(Component* component) {
  if (!component) return nullptr;
  if constexpr (std::is_same_v<std::remove_cv_t<T>, Component>) {
    return component;
  } else {
    const uint32_t index = component->classIndex_;
    const auto& offsets = detail::CastTable<T>();
    if (index < offsets.size()) {
      const std::ptrdiff_t off = offsets[index];
      if (off == detail::kCastNot) return nullptr;
      if (off != detail::kCastUnknown) return reinterpret_cast<T*>(reinterpret_cast<char*>(component) + off);
    }
    return detail::LearnCast<T>(component, index);
  }
}

template <class T>
T* engine::Component::GetComponent() const {
  return object_->GetComponent<T>();
}
