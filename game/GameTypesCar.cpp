#include "engine/content/ComponentRegistry.h"
#include "game/GameTypes.h"

namespace game {

// Components of the car level.
void RegisterCarTypes(engine::ComponentRegistry& r) {
  (void)r;
}

}  // namespace game
