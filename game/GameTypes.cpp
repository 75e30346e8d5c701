#include "game/GameTypes.h"

#include "engine/Engine.h"
#include "engine/content/ComponentRegistry.h"
#include "game/core/DoNotDestroy.h"
#include "game/core/GameConfigGorvane.h"
#include "game/core/GameDatasGorvane.h"
#include "game/core/GameManager.h"
#include "game/core/ObjectManager.h"
#include "game/core/ObjectManagerNew.h"
#include "game/core/StartOperations.h"
#include "game/core/StartupSceneLoader.h"
#include "game/core/ZefkoPrefabGorvane.h"
#include "game/levels/LevelSceneSetup.h"

namespace game {

void RegisterGameTypes(engine::ComponentRegistry& r) {
  // core
  r.Register<GameManager>();
  r.Register<DoNotDestroy>();
  r.Register<StartOperations>();
  r.Register<GameDatasGorvane>();
  r.Register<GameConfigGorvane>();
  r.Register<ZefkoPrefabGorvane>();
  r.Register<ObjectManagerNew>();
  r.Register<ObjectManager>();
  r.Register<StartupSceneLoader>();
  // levels
  r.Register<LevelSceneSetup>();
}

void RegisterGameTypes(engine::Engine& engine) { RegisterGameTypes(engine.Service<engine::ComponentRegistry>()); }

}  // namespace game
