/*
 * Walks a robot by moving its transform directly, one short step per physics step. Start collects
 * the references and draws a cruising step; FixedUpdate then measures the distance to the player,
 * takes a step length from StepLength and moves toward the player or the hostage cage.
 * CheckEnemyMove and StopWalking flip the flag that FixedUpdate tests, while StopWalkingAnim
 * changes the animation alone, so a full stop takes both stop calls.
 */
#include "game/robots/EnemyMove.h"

#include "engine/Engine.h"
#include "engine/tween/TweenManager.h"
#include "game/core/GameManager.h"
#include "game/levels/HostageLevel.h"
#include "game/levels/PlayerController.h"
#include "game/robots/EnemyInfoNew.h"
#include "game/robots/RobotMarkers.h"

namespace game {

using engine::Vec3;

// The kind is tested before the distance, and the golden boss before the other kinds, so its table
// wins when several flags are set. The comparisons are strict: at exactly 9 units a golden boss
// steps 0.02 and an ordinary robot its cruising step.
float EnemyMove::StepLength(const Kind& kind, float d, float cruise) {
  if (kind.isGoldenBoss) {
    if (d > 9) return 0.025f;
    if (d > 6) return 0.02f;
    if (d > 3) return 0.01f;
    return 0.002f;
  }
  if (kind.isTurretEnemy) return 0.018f;
  if (kind.isHostageEnemy) return 0.01f;
  if (kind.isBoxerBoss) return 0;
  if (d > 11) return 0.036f;
  if (d > 9) return 0.024f;
  if (d < 2) return 0.003f;
  return cruise;
}

void EnemyMove::Fields(engine::FieldVisitor& v) {
  v.Field("enemyId", enemyId);
  v.Field("isReadyForMove", isReadyForMove);
  v.Field("bossPosY", bossPosY);
  v.Field("isWheelerRobot", isWheelerRobot);
  v.Field("isBoxerBoss", isBoxerBoss);
  v.Field("isTurretEnemy", isTurretEnemy);
  v.Field("isHostageEnemy", isHostageEnemy);
}

void EnemyMove::Start() {
  auto& engine = GetEngine();
  gameManager = GameManager::Instance(engine);
  if (PlayerController* body = PlayerController::Instance(engine)) playerTransform = &body->GetObject();
  if (enemyId == 0) isReadyForMove = true;
  if (auto* info = GetComponent<EnemyInfoNew>()) {
    isBoss = info->isBoos;
    isGoldenBoss = info->isGoldenBoss;
  }
  if (isGoldenBoss) {
    startEnemySpeed = enemySpeed = 0;
  } else {
    startEnemySpeed = enemySpeed = isWheelerRobot ? Rng().Range(0.02f, 0.045f) : Rng().Range(0.008f, 0.012f);
  }
  enemyAnim = GetComponent<engine::Animator>();
  enemyProperty = GetComponent<EnemyProperty>();
  // HasShield reads enemyProperty, so this must follow the lookup above.
  if (HasShield()) SetStatus(1000);
  // The cage is looked up once, 5 s after the start, so a hostage robot cannot walk before then.
  engine.Tweens().DelayedCall(this, 5.0f, [this] {
    if (HostageLevel* cage = HostageLevel::Instance(GetEngine())) hostageTransform = &cage->GetObject();
  });
}

void EnemyMove::FixedUpdate() {
  if (!gameManager) gameManager = GameManager::Instance(GetEngine());
  if (!gameManager || !gameManager->RunGame() || !isReadyForMove) return;
  if (!playerTransform) {
    if (PlayerController* body = PlayerController::Instance(GetEngine())) playerTransform = &body->GetObject();
    if (!playerTransform) return;
  }
  engine::Transform& me = GetTransform();
  const Vec3 player = playerTransform->GetTransform().Position();
  playerPos = {player.x, isBoss ? bossPosY : me.Position().y, player.z};
  // Measured before z is shifted below, so the step depends on the player's own z. With the player
  // at z 0 and the robot straight ahead at z 10, the distance is 10, the step 0.024 and the walk
  // goal z 1.
  distance = Vec3::Distance(me.Position(), playerPos);
  const Kind kind{isGoldenBoss, isTurretEnemy, isHostageEnemy, isBoxerBoss};
  enemySpeed = StepLength(kind, distance, startEnemySpeed);
  playerPos.z = player.z + 1;
  // A golden boss keeps chasing the player even with the hostage flag set.
  if (isHostageEnemy && !isGoldenBoss) {
    // No cage known yet (or none in this level): the robot stands rather than walk nowhere.
    if (!hostageTransform) return;
    const Vec3 cage = hostageTransform->GetTransform().Position();
    me.LookAt(cage);
    me.SetPosition(Vec3::MoveTowards(me.Position(), cage, enemySpeed));
    return;
  }
  me.LookAt(player);
  me.SetPosition(Vec3::MoveTowards(me.Position(), playerPos, enemySpeed));
}

bool EnemyMove::HasShield() const {
  if (auto* info = GetComponent<EnemyInfoNew>(); info && info->hasShield) return true;
  return enemyProperty && enemyProperty->isHasShield;
}

void EnemyMove::SetStatus(int status) {
  if (!enemyAnim) enemyAnim = GetComponent<engine::Animator>();
  if (enemyAnim) enemyAnim->SetInteger("EnemyStatus", status);
}

void EnemyMove::CheckEnemyMove() {
  isReadyForMove = true;
  SetStatus(HasShield() ? 1001 : 99);
}

void EnemyMove::StopWalking() { isReadyForMove = false; }

void EnemyMove::StopWalkingAnim() { SetStatus(HasShield() ? 1000 : 999); }

}  // namespace game
