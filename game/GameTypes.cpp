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
#include "game/core/BlackAnimator.h"
#include "game/core/BlackAnimatorEventGorvane.h"
#include "game/core/BlackGorvane.h"
#include "game/core/EventingScriptGorvane.h"
#include "game/core/SplashBlackOutEvent.h"
#include "game/core/SplashManager.h"
#include "game/core/StarterEvent.h"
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
  // core: start-up scene and black fade
  r.Register<SplashManager>();
  r.Register<SplashBlackOutEvent>();
  r.Register<BlackGorvane>();
  r.Register<BlackAnimatorEventGorvane>();
  r.Register<BlackAnimator>();
  r.Register<StarterEvent>();
  r.Register<EventingScriptGorvane>();
  // levels
  r.Register<LevelSceneSetup>();
}

void RegisterGameTypes(engine::Engine& engine) { RegisterGameTypes(engine.Service<engine::ComponentRegistry>()); }

}  // namespace game
