#include "game/robots/EnemyPieceNew.h"

#include "engine/Transform.h"

namespace game {

void EnemyPieceNew::Start() {
  if (enemyInfoNew) return;
  // Up to the robot's root, then down to its character.
  for (engine::Transform* t = &GetTransform(); t; t = t->Parent()) {
    if (!t->Parent()) {
      enemyInfoNew = t->GetObject().GetComponentInChildren<EnemyInfoNew>(true);
      break;
    }
    if (auto* info = t->Parent()->GetObject().GetComponentInChildren<EnemyInfoNew>(true)) {
      enemyInfoNew = info;
      break;
    }
  }
}

}  // namespace game
