#include "engine/content/ComponentRegistry.h"
#include "game/GameTypes.h"
#include "game/bonus_car/BonusCarBulletCollider.h"
#include "game/bonus_car/BonusCarCameraController.h"
#include "game/bonus_car/BonusCarEnemyInfoNew.h"
#include "game/bonus_car/BonusCarMovementController.h"
#include "game/bonus_car/BonusCarProps.h"
#include "game/bonus_car/BonusCarTurretController.h"

namespace game {

// Components of the car level (its manager is registered with the level's own types).
void RegisterCarTypes(engine::ComponentRegistry& r) {
  r.Register<BonusCarCameraController>();
  r.Register<BonusCarMovementController>();
  r.Register<BonusCarTurretController>();
  r.Register<BonusCarBulletCollider>();
  r.Register<BonusCarProps>();
  r.Register<BonusCarEnemyInfoNew>();
}

}  // namespace game
