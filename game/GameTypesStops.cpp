/*
 * Adds nine component types to the registry it is given and keeps no state. The registry overload
 * of RegisterGameTypes calls it after its own list, so a new type here needs only its include and
 * one Register line, with no change in the caller.
 */
#include "engine/content/ComponentRegistry.h"
#include "game/GameTypes.h"
#include "game/levels/BossMapConfettiController.h"
#include "game/levels/CameraControllerMap.h"
#include "game/levels/GirlMap.h"
#include "game/levels/PlayerMap.h"
#include "game/levels/PointParentControllerMap.h"
#include "game/levels/ScientistController.h"
#include "game/levels/SplinePath.h"
#include "game/levels/SplinePathFollower.h"
#include "game/screens/UIShineEffect.h"

namespace game {

// Components of turret points, the level offers, the world map and the scientist.
void RegisterStopTypes(engine::ComponentRegistry& r) {
  r.Register<UIShineEffect>();
  r.Register<PlayerMap>();
  r.Register<GirlMap>();
  r.Register<CameraControllerMap>();
  r.Register<BossMapConfettiController>();
  r.Register<PointParentControllerMap>();
  r.Register<SplinePath>();
  r.Register<SplinePathFollower>();
  r.Register<ScientistController>();
}

}  // namespace game
