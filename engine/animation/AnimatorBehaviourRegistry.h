#pragma once
// The state behaviour types a controller may name, per engine:
//
//   engine.Service<engine::AnimatorBehaviourRegistry>().Register<MiniRobotStateBehaviour>("MiniRobotStateBehaviour");

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/animation/AnimatorStateBehaviour.h"

namespace engine {

class AnimatorBehaviourRegistry {
 public:
  using Factory = std::function<std::unique_ptr<AnimatorStateBehaviour>()>;

  /// Makes `name` available; a second registration of the same name replaces the first.
  void Register(const std::string& name, Factory factory) { factories_[name] = std::move(factory); }
  template <class T>
  void Register(const std::string& name) {
    Register(name, [] { return std::make_unique<T>(); });
  }
  bool Has(const std::string& name) const { return factories_.count(name) != 0; }
  /// A new behaviour of that type, or null when the name is unknown.
  std::unique_ptr<AnimatorStateBehaviour> Create(const std::string& name) const {
    auto it = factories_.find(name);
    return it == factories_.end() || !it->second ? nullptr : it->second();
  }

 private:
  std::unordered_map<std::string, Factory> factories_;
};

}  // namespace engine
