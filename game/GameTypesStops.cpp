#include "engine/content/ComponentRegistry.h"
#include "game/GameTypes.h"
#include "game/screens/UIShineEffect.h"

namespace game {

// Components of turret points, the level offers, the world map and the scientist.
void RegisterStopTypes(engine::ComponentRegistry& r) {
  r.Register<UIShineEffect>();
}

}  // namespace game
