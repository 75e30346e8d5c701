#include "engine/content/ComponentRegistry.h"
#include "game/GameTypes.h"

namespace game {

// Components of the hand market, the win screens' panels, the spin wheel and rate-us.
void RegisterEconomyTypes(engine::ComponentRegistry& r) {
  (void)r;
}

}  // namespace game
