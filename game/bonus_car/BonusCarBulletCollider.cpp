/*
 * Passes a bullet's contact on to the car robot that owns the body part it hit; a contact with no
 * object, body part or car robot does nothing.
 */
#include "game/bonus_car/BonusCarBulletCollider.h"

#include "engine/Object.h"
#include "engine/physics/Collision.h"
#include "game/bonus_car/BonusCarEnemyInfoNew.h"
#include "game/robots/EnemyPieceNew.h"

namespace game {

void BonusCarBulletCollider::OnCollisionEnter(const engine::Collision& c) {
  if (!c.object) return;
  auto* piece = c.object->GetComponent<EnemyPieceNew>();
  if (!piece) return;
  if (BonusCarEnemyInfoNew* robot = piece->BonusCarEnemyInfoNew()) robot->DamageClick(kDamage);
}

}  // namespace game
