#pragma once
// A headless engine (null audio backend) with the game's types, the content folder and a hub
// object carrying a fresh player record, for the sound and haptics tests.

#include <memory>
#include <string>

#include "engine/Engine.h"
#include "engine/audio/AudioClip.h"
#include "game/GameTypes.h"
#include "game/core/GameDatasGorvane.h"
#include "game/core/ZefkoPrefabGorvane.h"

namespace soundtest {

struct Rig {
  Rig() {
    engine::EngineOptions o;
    o.contentDir = BOLTYARD_CONTENT_DIR;
    e = std::make_unique<engine::Engine>(o);
    e->Log().SetStderrLevel(engine::LogLevel::Off);
    e->Log().SetCapture(true);
    game::RegisterGameTypes(*e);
    hubObject = e->CreateObject("Hub");
    hub = hubObject->AddComponent<game::ZefkoPrefabGorvane>();
    hub->gameData = std::make_shared<game::GameDatasGorvane>();
  }

  /// A component of type T on a new child of the hub, woken after `setup` ran on it.
  template <class T, class F>
  T* AddUnderHub(const char* name, F setup) {
    engine::Engine::ConstructionScope scope(*e);
    T* t = e->CreateObject(name, &hubObject->GetTransform())->AddComponent<T>();
    setup(*t);
    return t;
  }
  template <class T>
  T* AddUnderHub(const char* name) {
    return AddUnderHub<T>(name, [](T&) {});
  }

  game::GameDatasGorvane& Record() { return *hub->gameData; }
  static std::shared_ptr<engine::AudioClip> Clip(const std::string& name, float seconds) {
    return engine::AudioClip::CreateSilent(name, seconds);
  }

  std::unique_ptr<engine::Engine> e;
  engine::Object* hubObject = nullptr;
  game::ZefkoPrefabGorvane* hub = nullptr;
};

}  // namespace soundtest
