#include "engine/content/ComponentRegistry.h"
#include "game/GameTypes.h"

namespace game {

// Components of the hand machine and the golden drones.
void RegisterMachineTypes(engine::ComponentRegistry& r) {
  (void)r;
}

}  // namespace game
