#include "game/robots/EnemyMove.h"

#include "engine/Object.h"
#include "engine/animation/Animator.h"

namespace game {

namespace {
void SetStatus(engine::Component& c, int status) {
  if (auto* animator = c.GetObject().GetComponentInChildren<engine::Animator>(true)) {
    animator->SetInteger("EnemyStatus", status);
  }
}
}  // namespace

void EnemyMove::CheckEnemyMove() {
  isReadyForMove = true;
  SetStatus(*this, 99);
}

void EnemyMove::StopWalking() { isReadyForMove = false; }

void EnemyMove::StopWalkingAnim() { SetStatus(*this, 999); }

void EnemyMove::Fields(engine::FieldVisitor& v) {
  v.Field("enemyId", enemyId);
  v.Field("isReadyForMove", isReadyForMove);
  v.Field("bossPosY", bossPosY);
}

}  // namespace game
