#include "game/meta/MachineController.h"

#include "engine/Log.h"

namespace game {

void MachineController::ActivateDrone(engine::Object* droneTemplate) {
  Log().Info(std::string("MachineController: ActivateDrone ") + (droneTemplate ? droneTemplate->Name() : "(none)"));
}

}  // namespace game

namespace game {

void MachineController::MachineTutorial() { Log().Info("MachineController: MachineTutorial"); }

}  // namespace game
