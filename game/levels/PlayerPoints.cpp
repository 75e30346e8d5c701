#include "game/levels/PlayerPoints.h"

#include "game/robots/EnemyMove.h"

namespace game {

void PlayerPoints::Fields(engine::FieldVisitor& v) {
  v.Field("targetCountForNextPos", targetCountForNextPos);
  v.Field("isBonusLevel", isBonusLevel);
  v.Field("bossJumpPointsParent", bossJumpPointsParent);
  v.Field("playerSpeed", playerSpeed);
}

void PlayerPoints::Start() {}
void PlayerPoints::Setup() { work = isSetup = true; }
void PlayerPoints::CheckEnemyCount(EnemyMove*) { ++killedEnemyCount; }
void PlayerPoints::BossDead() {}
void PlayerPoints::AfterInterAds() {}
void PlayerPoints::OpenDoor() {}
void PlayerPoints::StopAllEnemy() {}
void PlayerPoints::PlayAllEnemy() {}
void PlayerPoints::TurretChoosedAfter(int i) { SetTurretStatus(i); }
void PlayerPoints::SetTurretStatus(int) {}
void PlayerPoints::TurretShootActive() {}
void PlayerPoints::RightHandGoMachine(int) {}
void PlayerPoints::LeftHandGoMachine(int) {}
void PlayerPoints::ChangeHand() {}
void PlayerPoints::PlayerGoNextPos() {}

}  // namespace game
