#pragma once
// One engine instance: its objects, clocks, routines, tweens, random source, logger and
// services. Nothing is shared between two engines in one process; per-engine "statics" the
// game needs (a hub's instance) live in `Service<T>()`.
//
// One frame, always in this order:
//   1. input is sampled (systems' BeginFrame)
//   2. fixed steps while the accumulated scaled time allows (capped by maximumDeltaTime):
//      FixedUpdate of every enabled component, physics-step tweens and delayed calls,
//      the physics step with its contact callbacks, then fixed-step routine waits
//   3. Start of components created since the last frame, then Update
//   4. routines whose waits are over resume
//   5. tweens and delayed calls advance (scaled and unscaled)
//   6. LateUpdate
//   7. end of frame: deferred destruction, then scene loads (systems' EndOfFrame)
//   8. render (systems' Render)
// Between components the order is ExecutionOrder(), then creation order.

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/Component.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Random.h"
#include "engine/Routine.h"
#include "engine/System.h"
#include "engine/Time.h"

namespace engine {

class TweenManager;

struct EngineOptions {
  uint64_t seed = 1;
  /// The data folder (preferences, logs); empty for none (tests that touch no files).
  std::string dataDir;
  /// The content folder (scenes and resources).
  std::string contentDir;
  bool headless = true;
};

class Engine {
 public:
  explicit Engine(EngineOptions options = {});
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  const EngineOptions& Options() const { return options_; }

  // --- Frames -----------------------------------------------------------------------------
  /// Runs one frame of `frameSeconds` (unscaled).
  void Step(float frameSeconds);
  /// Runs `frames` frames of `frameSeconds` each.
  void StepFrames(int frames, float frameSeconds = 1.0f / 60.0f);
  /// Runs frames of `frameSeconds` until `seconds` of unscaled time have passed.
  void StepSeconds(float seconds, float frameSeconds = 1.0f / 60.0f);

  const engine::Time& GetTime() const { return time_; }
  void SetTimeScale(float scale);
  float TimeScale() const { return time_.timeScale; }
  void SetTargetFrameRate(int fps) { time_.targetFrameRate = fps; }
  void SetVSyncCount(int n) { time_.vSyncCount = n; }

  // --- Objects ----------------------------------------------------------------------------
  /// Creates an active object at the origin, under `parent` when given. Under an object that
  /// is dying it dies with it (see engine/Component.h); under one already destroyed it is made
  /// a root and destroyed in the same flush, with an error.
  Object* CreateObject(std::string name, Transform* parent = nullptr);
  /// Destroys the object (with its children and components) at the end of this frame.
  void Destroy(Object* object);
  /// Destroys the object after `seconds` of scaled time (then at the end of that frame).
  void Destroy(Object* object, float seconds);
  void Destroy(Component* component);
  /// Runs the destruction queued so far at once (OnDisable/OnDestroy; handles read empty).
  /// For end-of-frame systems: the scene manager clears the old scene before the new one
  /// wakes. Never from inside a component callback: called during a flush it only logs an
  /// error, and the running flush finishes the queue.
  void FlushDestroyQueue() { FlushDestroyed(); }
  /// Every live object, in creation order (children included).
  const std::vector<std::unique_ptr<Object>>& Objects() const { return objects_; }
  /// Root objects, in creation order.
  std::vector<Object*> RootObjects() const;
  /// First object with this name (active or not); null when none.
  Object* FindObject(std::string_view name) const;

  /// Components of type T on live objects; inactive objects and disabled components only
  /// with `includeInactive`. In the order of their objects' creation, then the order they were
  /// added to their object. Answered from the engine's lists of components by class, so the
  /// cost follows the number of components of the classes that are a T, not the scene's size.
  template <class T>
  std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
    std::vector<Component*> found;
    bool sorted = true;
    for (const ClassList& list : byClass_) {
      if (list.items.empty()) continue;
      // One of the class's components answers for the whole class.
      if (!ComponentCast<T>(list.items.front())) continue;
      for (Component* c : list.items) {
        const Object& o = *c->object_;
        if (c->destroyQueued_ || !c->IsAlive() || o.destroyQueued_) continue;
        if (!includeInactive && (!o.activeInHierarchy_ || !c->enabled_)) continue;
        sorted = sorted && (found.empty() || CreationKey(found.back()) < CreationKey(c));
        found.push_back(c);
      }
    }
    if (!sorted) std::sort(found.begin(), found.end(), [](const Component* a, const Component* b) { return CreationKey(a) < CreationKey(b); });
    std::vector<T*> out;
    out.reserve(found.size());
    for (Component* c : found) out.push_back(ComponentCast<T>(c));
    return out;
  }
  template <class T>
  T* FindObjectOfType(bool includeInactive = false) const {
    auto all = FindObjectsOfType<T>(includeInactive);
    return all.empty() ? nullptr : all.front();
  }

  /// While a construction scope is open, new components do not wake; they wake (Awake and
  /// OnEnable, in creation order) when the outermost scope closes. Loaders use it so that
  /// Awake sees every field and every sibling of the loaded file.
  class ConstructionScope {
   public:
    explicit ConstructionScope(Engine& e) : engine_(e) { ++engine_.constructionDepth_; }
    ~ConstructionScope();
    ConstructionScope(const ConstructionScope&) = delete;
    ConstructionScope& operator=(const ConstructionScope&) = delete;

   private:
    Engine& engine_;
  };

  // --- Application ------------------------------------------------------------------------
  /// Tells every component the application was paused (true) or resumed (false).
  void ApplicationPause(bool paused);
  /// Tells every component the application quits. Call once, before destroying the engine.
  void ApplicationQuit();
  /// Asks the host loop to stop after this frame.
  void RequestQuit() { quitRequested_ = true; }
  bool QuitRequested() const { return quitRequested_; }

  // --- Services ---------------------------------------------------------------------------
  /// The engine's single T, made on first use with `T(Engine&)` or `T()`.
  template <class T>
  T& Service() {
    auto it = services_.find(std::type_index(typeid(T)));
    if (it != services_.end()) return *static_cast<T*>(it->second.ptr);
    T* made;
    if constexpr (std::is_constructible_v<T, Engine&>) {
      made = new T(*this);
    } else {
      made = new T();
    }
    serviceOrder_.push_back(std::type_index(typeid(T)));
    services_[std::type_index(typeid(T))] = {made, [](void* p) { delete static_cast<T*>(p); }};
    return *made;
  }
  template <class T>
  T* FindService() const {
    auto it = services_.find(std::type_index(typeid(T)));
    return it == services_.end() ? nullptr : static_cast<T*>(it->second.ptr);
  }
  /// Hooks a system into the frame (it stays owned by its owner, usually a service).
  void AddSystem(System* system, int order = 0);
  void RemoveSystem(System* system);

  RoutineScheduler& Routines() { return routines_; }
  TweenManager& Tweens() { return *tweens_; }
  Logger& Log() { return log_; }
  engine::Random& Rng() { return random_; }

 private:
  friend class Object;
  friend class Component;

  void Register(Component& c);   // called when a component is attached
  void Wake(Component& c);       // Awake (once) and OnEnable when active
  void Enable(Component& c);
  void Disable(Component& c);
  void ObjectActivated(Object& o, bool active);
  void RunFixedStep();
  void StartPending();
  template <class F>
  void RunList(std::vector<Component*>& list, F call, bool Component::*wants);
  void FlushDestroyed();
  void DestroyNow(Object& o);
  void TellSubtree(Object& root, WatchedChange what);
  bool SwitchOffDying(Object& root, std::vector<Object*>& dying, bool callbacks);
  bool DeliverOnDestroy(const std::vector<Object*>& dying);
  void DestroyComponentNow(Component& c);
  void Retire(Component& c);
  void RetireEverything();
  void Insert(std::vector<Component*>& list, Component* c);
  /// Objects by creation, then an object's components in the order added (serials grow).
  static std::pair<int64_t, uint64_t> CreationKey(const Component* c) { return {c->object_->instanceId_, c->serial_}; }

  EngineOptions options_;
  engine::Time time_;
  double fixedAccumulator_ = 0;
  Logger log_;
  engine::Random random_;
  RoutineScheduler routines_;
  std::unique_ptr<TweenManager> tweens_;

  std::vector<std::unique_ptr<Object>> objects_;
  std::vector<Component*> pendingStart_;
  std::vector<Component*> fixedList_, updateList_, lateList_;
  std::vector<Component*> pendingWake_;
  /// Attached components by concrete class (Component::classIndex_), in the order attached.
  struct ClassList {
    std::vector<Component*> items;
    bool hasDead = false;  // some entry was retired: dropped at the end of the flush
  };
  std::vector<ClassList> byClass_;
  int constructionDepth_ = 0;
  uint64_t nextSerial_ = 1;
  uint64_t nextObjectId_ = 1;

  std::vector<Ref<Object>> destroyQueue_;
  std::vector<Component*> componentDestroyQueue_;
  struct DelayedDestroy {
    Ref<Object> object;
    double due;
  };
  std::vector<DelayedDestroy> delayedDestroys_;

  struct SystemEntry {
    System* system;
    int order;
  };
  std::vector<SystemEntry> systems_;

  struct ServiceSlot {
    void* ptr;
    void (*deleter)(void*);
  };
  std::unordered_map<std::type_index, ServiceSlot> services_;
  std::vector<std::type_index> serviceOrder_;
  bool quitRequested_ = false;
  bool quitSent_ = false;
  bool tearingDown_ = false;
  bool flushing_ = false;
};

}  // namespace engine
