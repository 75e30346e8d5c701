#include "game/arms/ArmControllerNew.h"

#include "engine/Engine.h"
#include "game/core/ZefkoPrefabGorvane.h"

namespace game {

void ArmControllerNew::Fields(engine::FieldVisitor& v) {
  v.Field("handType", handType);
  v.Field("isHold", isHold);
  v.Field("isHitDead", isHitDead);
}

void ArmControllerNew::ExecuteMouseUp() { isHold = false; }

void ArmControllerNew::MakeHandUpgrade(engine::Object* /*model*/) {}

void ArmControllerNew::TriggerEnemy(engine::Object*, EnemyInfoNew*, EnemyPieceNew*) {}

void ArmControllerNew::CancelHold() { isHold = isBusy = false; }

void ArmControllerNew::ChangeMagnetParticleScale() {}

void ArmControllerNew::SetUpArm(bool isRight) {
  if (!GetObject().ActiveInHierarchy()) return;
  if (auto* hub = GetEngine().FindObjectOfType<ZefkoPrefabGorvane>(); hub && hub->gameData) {
    handType = isRight ? hub->gameData->rightHandId : hub->gameData->leftHandId;
  }
  isSetUp = true;
}

}  // namespace game
