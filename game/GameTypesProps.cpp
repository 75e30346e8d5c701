#include "engine/content/ComponentRegistry.h"
#include "game/GameTypes.h"
#include "game/levels/BoltPiecesController.h"
#include "game/levels/ChestBoltController.h"
#include "game/levels/ConfettiController.h"
#include "game/levels/Flicker.h"
#include "game/levels/GemParticleController.h"
#include "game/levels/GoldenDroneBoltPiecesController.h"

namespace game {

// Components of the level props, the hand types' effects and the bolt pieces.
void RegisterPropTypes(engine::ComponentRegistry& r) {
  r.Register<BoltPiecesController>();
  r.Register<GoldenDroneBoltPiecesController>();
  r.Register<ChestBoltController>();
  r.Register<ConfettiController>();
  r.Register<GemParticleController>();
  r.Register<Flicker>();
}

}  // namespace game
