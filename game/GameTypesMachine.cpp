#include "engine/content/ComponentRegistry.h"
#include "game/GameTypes.h"
#include "game/levels/GoldenDroneProp.h"
#include "game/meta/MachineButtonClicker.h"
#include "game/meta/MachineLockPlane.h"
#include "game/meta/MachinePoints.h"

namespace game {

// Components of the hand machine and the golden drones.
void RegisterMachineTypes(engine::ComponentRegistry& r) {
  r.Register<MachinePoints>();
  r.Register<MachineButtonClicker>();
  r.Register<MachineLockPlane>();
  r.Register<GoldenDroneProp>();
}

}  // namespace game
