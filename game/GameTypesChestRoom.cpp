#include "engine/content/ComponentRegistry.h"
#include "game/GameTypes.h"

namespace game {

// Components of the chest room and the reward cards.
void RegisterChestRoomTypes(engine::ComponentRegistry& r) {
  (void)r;
}

}  // namespace game
