#include "engine/content/ComponentRegistry.h"
#include "game/GameTypes.h"
#include "game/meta/MarketHandItem.h"
#include "game/screens/CarkController.h"

namespace game {

// Components of the hand market, the win screens' panels, the spin wheel and rate-us.
void RegisterEconomyTypes(engine::ComponentRegistry& r) {
  r.Register<MarketHandItem>();
  r.Register<CarkController>();
  r.Register<CarkAnimEvent>();
}

}  // namespace game
