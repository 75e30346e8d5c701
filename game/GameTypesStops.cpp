#include "engine/content/ComponentRegistry.h"
#include "game/GameTypes.h"

namespace game {

// Components of turret points, the level offers, the world map and the scientist.
void RegisterStopTypes(engine::ComponentRegistry& r) {
  (void)r;
}

}  // namespace game
