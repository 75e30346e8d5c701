#include "game/levels/TurretController.h"

#include "engine/Engine.h"

namespace game {

void TurretController::TurretShootActive() { Log().Info("TurretController: TurretShootActive"); }
void TurretController::StopTurret() { Log().Info("TurretController: StopTurret"); }
void TurretController::DestroyMe() { GetEngine().Destroy(&GetObject()); }

}  // namespace game
