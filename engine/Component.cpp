/*
 * Numbers the component classes and forwards a component's calls to its object and that object's
 * engine. The accessors follow object_ unchecked, so they need an attached component.
 */
#include "engine/Component.h"

#include <mutex>
#include <typeindex>
#include <unordered_map>

#include "engine/Engine.h"

namespace engine {

uint32_t detail::ComponentClassIndex(const std::type_info& type) {
  static std::mutex lock;
  static std::unordered_map<std::type_index, uint32_t> indices;
  std::lock_guard<std::mutex> hold(lock);
  // The size is read before the insert, so the first class gets 0 and the next 1; a known class
  // keeps its number.
  auto [it, added] = indices.try_emplace(std::type_index(type), static_cast<uint32_t>(indices.size()));
  return it->second;
}

Component::~Component() = default;

Transform& Component::GetTransform() const { return object_->GetTransform(); }
Engine& Component::GetEngine() const { return object_->GetEngine(); }
const Time& Component::Time() const { return object_->GetEngine().GetTime(); }
Logger& Component::Log() const { return object_->GetEngine().Log(); }
Random& Component::Rng() const { return object_->GetEngine().Rng(); }

bool Component::IsActiveAndEnabled() const { return enabled_ && object_->ActiveInHierarchy(); }

void Component::SetEnabled(bool on) {
  if (enabled_ == on) return;
  enabled_ = on;
  // Before Awake, or once destruction is queued, only the flag changes and the engine is not told.
  if (!awoken_ || destroyQueued_) return;
  Engine& e = GetEngine();
  if (on && object_->ActiveInHierarchy()) {
    e.Enable(*this);
  } else if (!on) {
    e.Disable(*this);
  }
}

RoutineHandle Component::StartRoutine(Routine routine) {
  // The routine is dropped unstarted here, and the caller gets an empty handle.
  if (!IsAlive() || destroyQueued_) return {};
  return GetEngine().Routines().Start(this, std::move(routine));
}

void Component::StopRoutine(const RoutineHandle& handle) { GetEngine().Routines().Stop(handle); }

void Component::StopAllRoutines() { GetEngine().Routines().StopOwner(this); }

}  // namespace engine
