#include "engine/Engine.h"

#include <algorithm>
#include <cmath>

#include "engine/tween/TweenManager.h"

namespace engine {

Engine::Engine(EngineOptions options)
    : options_(std::move(options)), random_(options_.seed), routines_(*this), tweens_(std::make_unique<TweenManager>(*this)) {}

Engine::~Engine() {
  tearingDown_ = true;
  // Objects go first, with their OnDisable/OnDestroy, while every service still exists.
  for (Object* root : RootObjects()) Destroy(root);
  FlushDestroyed();
  objects_.clear();
  tweens_.reset();
  systems_.clear();
  for (auto it = serviceOrder_.rbegin(); it != serviceOrder_.rend(); ++it) {
    auto slot = services_.find(*it);
    slot->second.deleter(slot->second.ptr);
    services_.erase(slot);
  }
}

// --- Frames -------------------------------------------------------------------------------

void Engine::SetTimeScale(float scale) { time_.timeScale = std::max(0.0f, scale); }

void Engine::Step(float frameSeconds) {
  if (!(frameSeconds >= 0) || !std::isfinite(frameSeconds)) frameSeconds = 0;
  time_.frameCount++;
  time_.unscaledDeltaTime = frameSeconds;
  time_.unscaledTime += frameSeconds;
  time_.realtimeSinceStartup = time_.unscaledTime;
  const float scaled = frameSeconds * time_.timeScale;

  // 1. Input. Each systems pass runs over the list as it was when the pass began: a system
  // may join during a pass (a scene load at the end of the frame wakes components that
  // start services).
  for (const SystemEntry& s : std::vector<SystemEntry>(systems_)) s.system->BeginFrame();

  // 2. Fixed steps. A long frame runs at most maximumDeltaTime of physics, so one stall
  // cannot snowball into ever longer frames.
  fixedAccumulator_ += std::min(static_cast<double>(scaled), static_cast<double>(time_.maximumDeltaTime));
  const double step = time_.fixedDeltaTime;
  // The small tolerance keeps 50 steps per simulated second despite float frame times.
  while (fixedAccumulator_ + 1e-7 >= step && step > 0) {
    fixedAccumulator_ -= step;
    RunFixedStep();
  }

  time_.deltaTime = scaled;
  time_.time += scaled;

  // 3. Start, then Update.
  StartPending();
  RunList(updateList_, [](Component& c) { c.Update(); }, &Component::wantsUpdate_);

  // 4. Routines.
  routines_.ResumeFrameWaits();

  // 5. Tweens and delayed calls.
  tweens_->AdvanceFrame(scaled, frameSeconds);

  // 6. LateUpdate.
  RunList(lateList_, [](Component& c) { c.LateUpdate(); }, &Component::wantsLateUpdate_);

  // 7. End of frame.
  for (size_t i = 0; i < delayedDestroys_.size();) {
    if (time_.time + 1e-9 >= delayedDestroys_[i].due) {
      if (Object* o = delayedDestroys_[i].object.Get()) Destroy(o);
      delayedDestroys_.erase(delayedDestroys_.begin() + static_cast<long>(i));
    } else {
      ++i;
    }
  }
  FlushDestroyed();
  for (const SystemEntry& s : std::vector<SystemEntry>(systems_)) s.system->EndOfFrame();
  FlushDestroyed();

  // 8. Render.
  for (const SystemEntry& s : std::vector<SystemEntry>(systems_)) s.system->Render();
}

void Engine::RunFixedStep() {
  time_.inFixedStep = true;
  time_.fixedTime = time_.time;
  time_.deltaTime = time_.fixedDeltaTime;
  // Components created by a fixed step start before their first update of any kind.
  StartPending();
  RunList(fixedList_, [](Component& c) { c.FixedUpdate(); }, &Component::wantsFixedUpdate_);
  tweens_->AdvanceFixed(time_.fixedDeltaTime);
  for (const SystemEntry& s : std::vector<SystemEntry>(systems_)) s.system->PhysicsStep(time_.fixedDeltaTime);
  time_.fixedStepCount++;
  routines_.ResumeFixedStepWaits();
  time_.inFixedStep = false;
}

void Engine::StepFrames(int frames, float frameSeconds) {
  for (int i = 0; i < frames && !quitRequested_; ++i) Step(frameSeconds);
}

void Engine::StepSeconds(float seconds, float frameSeconds) {
  if (frameSeconds <= 0) return;
  const double end = time_.unscaledTime + seconds;
  while (time_.unscaledTime + 1e-9 < end && !quitRequested_) {
    Step(static_cast<float>(std::min<double>(frameSeconds, end - time_.unscaledTime)));
  }
}

template <class F>
void Engine::RunList(std::vector<Component*>& list, F call, bool Component::*wants) {
  // Lists only grow in StartPending, never while one is being run; entries leave at the end
  // of the frame, so every pointer here is alive for the whole loop.
  bool dropped = false;
  for (size_t i = 0; i < list.size(); ++i) {
    Component* c = list[i];
    if (!c->enabled_ || !c->object_->activeInHierarchy_) continue;
    call(*c);
    if (!(c->*wants)) dropped = true;
  }
  if (dropped) std::erase_if(list, [wants](Component* c) { return !(c->*wants); });
}

void Engine::Insert(std::vector<Component*>& list, Component* c) {
  auto key = [](const Component* x) { return std::pair(x->ExecutionOrder(), x->serial_); };
  auto it = std::upper_bound(list.begin(), list.end(), c, [&](const Component* a, const Component* b) { return key(a) < key(b); });
  list.insert(it, c);
}

void Engine::StartPending() {
  // Components created during a Start are started in the same pass.
  while (!pendingStart_.empty()) {
    std::vector<Component*> batch;
    batch.swap(pendingStart_);
    for (Component* c : batch) {
      if (c->destroyQueued_ || c->started_) continue;
      if (!c->enabled_ || !c->object_->activeInHierarchy_ || !c->awoken_) {
        // Dormant: starts when it is first enabled and active.
        continue;
      }
      c->started_ = true;
      c->Start();
      if (c->wantsFixedUpdate_) Insert(fixedList_, c);
      if (c->wantsUpdate_) Insert(updateList_, c);
      if (c->wantsLateUpdate_) Insert(lateList_, c);
    }
  }
}

// --- Objects and components -----------------------------------------------------------------

Object* Engine::CreateObject(std::string name, Transform* parent) {
  auto o = std::make_unique<Object>(*this, std::move(name));
  Object* raw = o.get();
  raw->instanceId_ = static_cast<int64_t>(nextObjectId_++);
  objects_.push_back(std::move(o));
  if (parent) {
    raw->transform_.SetParent(parent, false);
    raw->scene_ = parent->GetObject().scene_;
  }
  return raw;
}

std::vector<Object*> Engine::RootObjects() const {
  std::vector<Object*> out;
  for (auto& o : objects_) {
    if (!o->transform_.Parent()) out.push_back(o.get());
  }
  return out;
}

Object* Engine::FindObject(std::string_view name) const {
  for (auto& o : objects_) {
    if (!o->destroyQueued_ && o->name_ == name) return o.get();
  }
  return nullptr;
}

void Engine::Register(Component& c) {
  c.serial_ = nextSerial_++;
  if (constructionDepth_ > 0) {
    pendingWake_.push_back(&c);
    return;
  }
  Wake(c);
}

Engine::ConstructionScope::~ConstructionScope() {
  if (--engine_.constructionDepth_ > 0) return;
  std::vector<Component*> batch;
  batch.swap(engine_.pendingWake_);
  for (Component* c : batch) {
    if (!c->destroyQueued_) engine_.Wake(*c);
  }
}

void Engine::Wake(Component& c) {
  pendingStart_.push_back(&c);
  if (!c.object_->activeInHierarchy_) return;  // wakes when its object is activated
  if (!c.awoken_) {
    c.awoken_ = true;
    c.Awake();
  }
  if (c.enabled_ && !c.destroyQueued_) Enable(c);
}

void Engine::Enable(Component& c) {
  if (c.enabledCalled_) return;
  c.enabledCalled_ = true;
  c.OnEnable();
  if (!c.started_) pendingStart_.push_back(&c);
}

void Engine::Disable(Component& c) {
  if (!c.enabledCalled_) return;
  c.enabledCalled_ = false;
  c.OnDisable();
}

void Engine::ObjectActivated(Object& o, bool active) {
  for (size_t i = 0; i < o.components_.size(); ++i) {
    Component& c = *o.components_[i];
    if (c.destroyQueued_ || (constructionDepth_ > 0 && !c.awoken_)) continue;
    if (active) {
      if (!c.awoken_) {
        c.awoken_ = true;
        c.Awake();
      }
      if (c.enabled_ && o.activeInHierarchy_) Enable(c);
    } else {
      Disable(c);
    }
  }
}

void Engine::Destroy(Object* object) {
  if (!object || object->destroyQueued_ || !object->IsAlive()) return;
  object->destroyQueued_ = true;
  destroyQueue_.emplace_back(object);
}

void Engine::Destroy(Object* object, float seconds) {
  if (!object) return;
  if (seconds <= 0) {
    Destroy(object);
    return;
  }
  delayedDestroys_.push_back({Ref<Object>(object), time_.time + seconds});
}

void Engine::Destroy(Component* component) {
  if (!component || component->destroyQueued_ || !component->IsAlive()) return;
  component->destroyQueued_ = true;
  componentDestroyQueue_.push_back(component);
}

void Engine::FlushDestroyed() {
  if (destroyQueue_.empty() && componentDestroyQueue_.empty()) return;
  // OnDestroy may destroy more; keep going until nothing is queued.
  while (!destroyQueue_.empty() || !componentDestroyQueue_.empty()) {
    std::vector<Component*> comps;
    comps.swap(componentDestroyQueue_);
    for (Component* c : comps) {
      if (c->IsAlive() && !c->object_->destroyQueued_) DestroyComponentNow(*c);
    }
    std::vector<Ref<Object>> objs;
    objs.swap(destroyQueue_);
    for (auto& r : objs) {
      if (Object* o = r.Get()) DestroyNow(*o);
    }
  }
  // One pass over each list for the whole batch (a scene unload destroys thousands).
  auto dead = [](const Component* c) { return !c->IsAlive(); };
  std::erase_if(fixedList_, dead);
  std::erase_if(updateList_, dead);
  std::erase_if(lateList_, dead);
  std::erase_if(pendingStart_, dead);
  std::erase_if(pendingWake_, dead);
  for (auto& o : objects_) {
    if (o->IsAlive()) std::erase_if(o->components_, [](const std::unique_ptr<Component>& p) { return !p->IsAlive(); });
  }
  std::erase_if(objects_, [](const std::unique_ptr<Object>& p) { return !p->IsAlive(); });
}

void Engine::Retire(Component& c) {
  routines_.StopOwner(&c);
  tweens_->KillOwner(&c);
  for (auto& s : systems_) s.system->ComponentDestroyed(c);
  c.MarkDead();
}

void Engine::DestroyComponentNow(Component& c) {
  Disable(c);
  if (c.awoken_) c.OnDestroy();
  Retire(c);
}

void Engine::DestroyNow(Object& root) {
  // The whole subtree: callbacks first (parents before children), then the bookkeeping.
  // Memory is freed in FlushDestroyed, after every list has dropped the dead entries.
  std::vector<Object*> subtree;
  std::vector<Object*> stack{&root};
  while (!stack.empty()) {
    Object* o = stack.back();
    stack.pop_back();
    o->destroyQueued_ = true;
    subtree.push_back(o);
    const auto& kids = o->transform_.Children();
    for (auto it = kids.rbegin(); it != kids.rend(); ++it) stack.push_back(&(*it)->GetObject());
  }
  for (Object* o : subtree) {
    for (size_t i = 0; i < o->components_.size(); ++i) {
      Component& c = *o->components_[i];
      c.destroyQueued_ = true;
      Disable(c);
    }
  }
  for (Object* o : subtree) {
    for (size_t i = 0; i < o->components_.size(); ++i) {
      Component& c = *o->components_[i];
      if (c.awoken_ && c.IsAlive()) c.OnDestroy();
    }
  }
  for (Object* o : subtree) {
    for (auto& c : o->components_) {
      if (c->IsAlive()) Retire(*c);
    }
    tweens_->KillOwner(o);
    o->MarkDead();
  }
  root.transform_.DetachFromParent();
  for (Object* o : subtree) {
    o->transform_.children_.clear();
    o->transform_.parent_ = nullptr;
  }
}

// --- Application --------------------------------------------------------------------------

void Engine::ApplicationPause(bool paused) {
  std::vector<Ref<Component>> all;
  for (auto& o : objects_) {
    for (auto& c : o->components_) all.emplace_back(c.get());
  }
  for (auto& r : all) {
    if (Component* c = r.Get(); c && c->awoken_) c->OnApplicationPause(paused);
  }
}

void Engine::ApplicationQuit() {
  if (quitSent_) return;
  quitSent_ = true;
  std::vector<Ref<Component>> all;
  for (auto& o : objects_) {
    for (auto& c : o->components_) all.emplace_back(c.get());
  }
  for (auto& r : all) {
    if (Component* c = r.Get(); c && c->awoken_) c->OnApplicationQuit();
  }
}

void Engine::AddSystem(System* system, int order) {
  RemoveSystem(system);
  auto it = std::upper_bound(systems_.begin(), systems_.end(), order, [](int o, const SystemEntry& e) { return o < e.order; });
  systems_.insert(it, {system, order});
}

void Engine::RemoveSystem(System* system) {
  std::erase_if(systems_, [system](const SystemEntry& e) { return e.system == system; });
}

}  // namespace engine
