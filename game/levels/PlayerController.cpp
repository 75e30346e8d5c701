#include "game/levels/PlayerController.h"

#include "engine/Engine.h"
#include "engine/tween/TweenManager.h"
#include "game/bonus_car/BonusCarManager.h"
#include "game/core/GameManager.h"
#include "game/core/ZefkoPrefabGorvane.h"
#include "game/levels/ManagerJX.h"
#include "game/levels/PlayerPoints.h"
#include "game/robots/EnemyInfoNew.h"
#include "game/robots/EnemyPieceNew.h"

namespace game {

void PlayerController::Fields(engine::FieldVisitor& v) {
  v.Field("playerCollider", playerCollider);
  v.Field("animator", animator);
  v.Field("tempKeyCount", tempKeyCount);
}

void PlayerController::Start() {
  auto& engine = GetEngine();
  if (!playerCollider) playerCollider = GetComponent<engine::BoxCollider>();
  gameManager = GameManager::Instance(engine);
  managerJX = ManagerJX::Instance(engine);
  playerPoints = PlayerPoints::Instance(engine);
  // Only the body's own animator: the arms below it carry animators of their own.
  if (!animator) animator = GetComponent<engine::Animator>();
  if (gameManager) gameManager->PlayerRun.Add(this, [this] { GoNextPos(); });
  engine.Tweens().DelayedCall(this, 2.0f, [this] {
    if (auto* hub = GetEngine().FindObjectOfType<ZefkoPrefabGorvane>(); hub && hub->gameData) {
      tempKeyCount = hub->gameData->keyCount;
    }
  });
}

void PlayerController::UpgradeBoltCount(int getBoltCount) {
  if (!managerJX) managerJX = ManagerJX::Instance(GetEngine());
  if (managerJX) managerJX->UpdateBoltCount(getBoltCount);
}

void PlayerController::PlayMoveAnim() {
  if (animator) animator->SetEnabled(true);
  GetEngine().Tweens().DelayedCall(this, 0.2f, [this] {
    if (animator) animator->SetTrigger("Run");
  });
}

void PlayerController::StopMoveAnim() {
  if (animator) animator->SetTrigger("Idle");
  GetEngine().Tweens().DelayedCall(this, 0.2f, [this] {
    if (animator) animator->SetEnabled(false);
  });
}

void PlayerController::GoNextPos() {
  if (playerCollider) playerCollider->SetEnabled(false);
}

void PlayerController::OnTriggerEnter(engine::Collider& other) {
  auto* piece = other.GetObject().GetComponent<EnemyPieceNew>();
  if (!piece) return;
  auto& engine = GetEngine();
  if (!gameManager) gameManager = GameManager::Instance(engine);
  // One outcome per level: once the level has ended (won, failed, a screen has taken over)
  // a touch changes nothing, and the fail or the bonus win is raised only once.
  ManagerJX* builder = ManagerJX::Instance(engine);
  if (!gameManager || !gameManager->RunGame() || (builder && builder->levelFinished)) return;

  PlayerPoints* path = PlayerPoints::Instance(engine);
  const bool isBonusRun = (path && path->isBonusLevel) || engine.FindObjectOfType<BonusCarManager>() != nullptr;
  if (isBonusRun) {
    if (hasActed_) return;
    hasActed_ = true;
    if (builder) builder->WinAfterBonusLevel();
    gameManager->GameWin.Invoke();
    return;
  }
  EnemyInfoNew* robot = piece->GetEnemyInfoNew();
  if (robot && robot->robotRagdollController && robot->robotRagdollController->IsDead()) {
    // A limp robot that reaches the player is killed, contact by contact.
    robot->EnemyMakeDead();
    return;
  }
  if (hasActed_) return;
  hasActed_ = true;
  gameManager->CallVemmoLevelFailed();
  gameManager->GameFail.Invoke();
}

}  // namespace game
