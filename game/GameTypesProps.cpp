#include "engine/content/ComponentRegistry.h"
#include "game/GameTypes.h"

namespace game {

// Components of the level props, the hand types' effects and the bolt pieces.
void RegisterPropTypes(engine::ComponentRegistry& r) {
  (void)r;
}

}  // namespace game
