#include "engine/Engine.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/tween/TweenManager.h"

namespace engine {

Engine::Engine(EngineOptions options)
    : options_(std::move(options)), random_(options_.seed), routines_(*this), tweens_(std::make_unique<TweenManager>(*this)) {}

namespace {
// Rounds of callbacks one destroyed object may take before the flush cuts the chain: every
// honest case (debris, a trail, a late component) needs two or three.
constexpr int kMaxDestroyRounds = 64;
// Rounds of the teardown: each destroys what the previous round's callbacks made.
constexpr int kMaxTeardownRounds = 16;
}  // namespace

Engine::~Engine() {
  tearingDown_ = true;
  // Objects go first, with their OnDisable/OnDestroy, while every service still exists. Those
  // callbacks may make new objects (debris, a replacement): they go the same way in the next
  // round. Routines follow each round: destroying a routine frame runs its locals' destructors,
  // which may still reach objects and services (and start more of either).
  for (int round = 0; !objects_.empty() || routines_.Count() > 0; ++round) {
    if (round == kMaxTeardownRounds) {
      log_.Error("teardown: objects kept making new objects for " + std::to_string(kMaxTeardownRounds) +
                 " rounds; the rest are freed without their callbacks");
      RetireEverything();
      break;
    }
    for (Object* root : RootObjects()) Destroy(root);
    FlushDestroyed();
    routines_.StopAll();
  }
  byClass_.clear();
  objects_.clear();
  tweens_.reset();
  systems_.clear();
  for (auto it = serviceOrder_.rbegin(); it != serviceOrder_.rend(); ++it) {
    auto slot = services_.find(*it);
    slot->second.deleter(slot->second.ptr);
    services_.erase(slot);
  }
}

void Engine::RetireEverything() {
  // No callbacks: what is left only lets go of what it holds. Objects die before their
  // components retire, so nothing retiring can attach to them.
  for (auto& o : objects_) {
    if (!o->IsAlive()) continue;
    tweens_->KillOwner(o.get());
    o->dying_ = true;
    o->destroyQueued_ = true;
    o->MarkDead();
  }
  for (size_t k = 0; k < objects_.size(); ++k) {
    Object& o = *objects_[k];
    for (size_t i = 0; i < o.components_.size(); ++i) {
      Component& c = *o.components_[i];
      c.destroyQueued_ = true;
      c.enabledCalled_ = false;
      if (c.IsAlive()) Retire(c);
    }
  }
  routines_.StopAll();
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
  if (parent && !parent->GetObject().IsAlive()) {
    // Only reachable inside a flush (a later callback holding a raw pointer): the parent's
    // memory goes at the end of it. A child there would dangle, so it follows its parent.
    log_.Error("CreateObject: the parent of '" + raw->name_ + "' is destroyed; it is made a root and destroyed too");
    Destroy(raw);
  } else if (parent) {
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
  if (!c.object_->IsAlive()) {
    // Added to an object destroyed earlier in this flush: it is freed with the object at the
    // end of it, so it must register nowhere.
    log_.Error(std::string("AddComponent: ") + c.TypeName() + " added to the destroyed object '" + c.object_->name_ +
               "' never wakes");
    c.destroyQueued_ = true;
    c.destroyCalled_ = true;
    c.MarkDead();
    return;
  }
  if (c.classIndex_ >= byClass_.size()) byClass_.resize(c.classIndex_ + 1);
  byClass_[c.classIndex_].items.push_back(&c);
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
  c.object_->transform_.Tell(WatchedChange::Switched);
}

void Engine::Disable(Component& c) {
  if (!c.enabledCalled_) return;
  c.enabledCalled_ = false;
  c.OnDisable();
  c.object_->transform_.Tell(WatchedChange::Switched);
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
  // Lookups treat it as gone from now on: whoever watches the objects below hears it now.
  TellSubtree(*object, WatchedChange::Switched);
}

void Engine::TellSubtree(Object& root, WatchedChange what) {
  root.transform_.Tell(what);
  for (Transform* c : root.transform_.children_) TellSubtree(c->object_, what);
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
  component->object_->transform_.Tell(WatchedChange::Switched);
}

void Engine::FlushDestroyed() {
  if (destroyQueue_.empty() && componentDestroyQueue_.empty()) return;
  if (flushing_) {
    // Memory is freed at the end of the outer flush, which is still using it.
    log_.Error("FlushDestroyQueue called from a destroy callback; the running flush finishes the queue");
    return;
  }
  flushing_ = true;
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
  for (ClassList& list : byClass_) {
    if (!list.hasDead) continue;
    std::erase_if(list.items, dead);
    list.hasDead = false;
  }
  for (auto& o : objects_) {
    if (o->IsAlive()) std::erase_if(o->components_, [](const std::unique_ptr<Component>& p) { return !p->IsAlive(); });
  }
  std::erase_if(objects_, [](const std::unique_ptr<Object>& p) { return !p->IsAlive(); });
  flushing_ = false;
}

void Engine::Retire(Component& c) {
  routines_.StopOwner(&c);
  tweens_->KillOwner(&c);
  for (auto& s : systems_) s.system->ComponentDestroyed(c);
  c.MarkDead();
  if (c.classIndex_ < byClass_.size()) byClass_[c.classIndex_].hasDead = true;
}

void Engine::DestroyComponentNow(Component& c) {
  Disable(c);
  c.destroyCalled_ = true;
  if (c.awoken_) c.OnDestroy();
  Retire(c);
}

bool Engine::SwitchOffDying(Object& root, std::vector<Object*>& dying, bool callbacks) {
  // Depth first from the root and from every reached object that a callback moved away from
  // it. An object is reached when the walk gets to it, after its parent's OnDisable calls:
  // a child moved out before then is no longer below a dying object and is left alone.
  bool ran = false;
  std::vector<Object*> stack;
  for (auto it = dying.rbegin(); it != dying.rend(); ++it) {
    const Transform* p = (*it)->transform_.parent_;
    if (*it != &root && (!p || !p->object_.dying_)) stack.push_back(*it);
  }
  stack.push_back(&root);
  while (!stack.empty()) {
    Object* o = stack.back();
    stack.pop_back();
    if (!o->dying_) {
      const Transform* p = o->transform_.parent_;
      if (o != &root && (!p || !p->object_.dying_)) continue;
      o->dying_ = true;
      o->destroyQueued_ = true;
      dying.push_back(o);
    }
    // Index loops: a callback may add components here, and those are switched off too.
    for (size_t i = 0; i < o->components_.size(); ++i) o->components_[i]->destroyQueued_ = true;
    for (size_t i = 0; i < o->components_.size(); ++i) {
      Component& c = *o->components_[i];
      c.destroyQueued_ = true;
      if (!c.enabledCalled_) continue;
      ran = true;
      if (callbacks) {
        Disable(c);
      } else {
        c.enabledCalled_ = false;
      }
    }
    // The children as they are now, after this object's callbacks (reached ones too: a later
    // round looks for what was added to them).
    const auto& kids = o->transform_.children_;
    for (auto it = kids.rbegin(); it != kids.rend(); ++it) stack.push_back(&(*it)->object_);
  }
  return ran;
}

bool Engine::DeliverOnDestroy(const std::vector<Object*>& dying) {
  bool ran = false;
  // Index loops: callbacks may add objects (reached next round) and components.
  for (size_t k = 0; k < dying.size(); ++k) {
    Object& o = *dying[k];
    for (size_t i = 0; i < o.components_.size(); ++i) {
      Component& c = *o.components_[i];
      // A component that arrived since its object was switched off gets OnDisable first, in
      // the next round.
      if (c.destroyCalled_ || !c.destroyQueued_ || c.enabledCalled_) continue;
      c.destroyCalled_ = true;
      if (c.awoken_ && c.IsAlive()) {
        ran = true;
        c.OnDestroy();
      }
    }
  }
  return ran;
}

void Engine::DestroyNow(Object& root) {
  // Callbacks may create, move and add under the dying subtree, so no list of it is kept
  // across a callback: each round walks it again, until a round runs no callback at all.
  // Memory is freed in FlushDestroyed, after every list has dropped the dead entries.
  std::vector<Object*> dying;
  for (int round = 0;; ++round) {
    if (round == kMaxDestroyRounds) {
      log_.Error("destroy of '" + root.name_ + "': its callbacks kept adding objects or components for " +
                 std::to_string(kMaxDestroyRounds) + " rounds; the rest is destroyed without callbacks");
      SwitchOffDying(root, dying, false);
      for (Object* o : dying) {
        for (auto& c : o->components_) c->destroyCalled_ = true;
      }
      break;
    }
    bool ran = SwitchOffDying(root, dying, true);
    ran = DeliverOnDestroy(dying) || ran;
    if (!ran) break;
  }
  // From here no callback of the flush runs (retiring ends routines, whose frames' destructors
  // might): the objects die first, so that nothing can be attached to them or put below them.
  for (Object* o : dying) tweens_->KillOwner(o);
  for (Object* o : dying) o->MarkDead();
  for (size_t k = 0; k < dying.size(); ++k) {
    Object& o = *dying[k];
    for (size_t i = 0; i < o.components_.size(); ++i) {
      if (o.components_[i]->IsAlive()) Retire(*o.components_[i]);
    }
  }
  // Every child of a dying object is dying; a dying object's parent may be live (the root's, or
  // a keeper it was moved to after it was reached).
  for (Object* o : dying) {
    const Transform* p = o->transform_.parent_;
    if (p && !p->object_.dying_) o->transform_.DetachFromParent();
  }
  for (Object* o : dying) o->transform_.Unlink();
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
