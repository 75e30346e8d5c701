#pragma once
// Base of scene singletons: a lazy lookup of the one live instance of T in the loaded scenes.
// The lookup never creates an instance and keeps none across scene loads: a destroyed
// instance counts as absent and the next read finds the new scene's copy.
//
//   class PlayerPoints : public Singleton<PlayerPoints> { ENGINE_COMPONENT(PlayerPoints) ... };
//   PlayerPoints* p = PlayerPoints::Instance(GetEngine());
//
// A type whose one instance may sit on a switched-off panel declares
// `static constexpr bool kFindInactive = true;` so the search includes inactive objects.

#include <string>

#include "engine/Engine.h"

namespace game {

template <class T>
class Singleton : public engine::Component {
 public:
  /// The one live T, or null. Several live Ts are an authoring error: it is logged, every
  /// object carrying one is destroyed (at the end of the frame) and null is returned.
  static T* Instance(engine::Engine& engine) {
    auto& cache = engine.Service<Cache>().instance;
    if (T* t = cache.Get(); t && !t->GetObject().DestroyQueued()) return t;
    cache.Reset();
    auto all = engine.FindObjectsOfType<T>(FindInactive());
    if (all.empty()) return nullptr;
    if (all.size() == 1) {
      cache = all.front();
      return all.front();
    }
    engine.Log().Error(std::string("You have more than one ") + T::kTypeName +
                       " in the scene. You only need 1, it's a singleton!");
    for (T* t : all) engine.Destroy(&t->GetObject());
    return nullptr;
  }
  /// Replaces the cached instance.
  static void SetInstance(engine::Engine& engine, T* instance) { engine.Service<Cache>().instance = instance; }

 private:
  struct Cache {
    engine::Ref<T> instance;
  };
  static constexpr bool FindInactive() {
    if constexpr (requires { T::kFindInactive; }) {
      return T::kFindInactive;
    } else {
      return false;
    }
  }
};

}  // namespace game
