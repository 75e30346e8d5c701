#include "game/levels/TurretController.h"

#include "engine/Engine.h"
#include "engine/Transform.h"

namespace game {

void TurretController::PlayExplosionFx(engine::Vec3 position) {
  if (hitExplosionList.empty()) return;
  const int n = static_cast<int>(hitExplosionList.size());
  // An index left out of range (an edited pool) restarts the cycle rather than reading past it.
  if (explosionIndex < 0 || explosionIndex >= n) explosionIndex = 0;
  if (engine::Object* fx = hitExplosionList[static_cast<size_t>(explosionIndex)].Get()) {
    fx->GetTransform().SetPosition(position);
    fx->SetActive(true);
  }
  explosionIndex = (explosionIndex + 1) % n;
}

void TurretController::TurretShootActive() { Log().Info("TurretController: TurretShootActive"); }
void TurretController::StopTurret() { Log().Info("TurretController: StopTurret"); }
void TurretController::DestroyMe() { GetEngine().Destroy(&GetObject()); }

}  // namespace game
