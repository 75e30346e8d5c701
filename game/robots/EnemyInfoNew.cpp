#include "game/robots/EnemyInfoNew.h"

#include "engine/Engine.h"
#include "engine/Transform.h"
#include "game/levels/PlayerPoints.h"
#include "game/robots/EnemyMove.h"

namespace game {

void EnemyInfoNew::Fields(engine::FieldVisitor& v) {
  v.Field("isBoos", isBoos);
  v.Field("isDead", isDead);
  v.Field("healtValue", healtValue);
  v.Field("hipsRigidBody", hipsRigidBody);
  v.Field("robotRagdollController", robotRagdollController);
}

void EnemyInfoNew::Start() {
  enemyMove = GetComponent<EnemyMove>();
  // The character is a child of the robot's root; the ragdoll twin is a sibling.
  engine::Transform* root = GetTransform().Parent();
  const engine::Object& robot = root ? root->GetObject() : GetObject();
  if (!robotRagdollController) robotRagdollController = robot.GetComponentInChildren<engine::RagdollPuppet>(true);
  if (!hipsRigidBody) {
    for (engine::Rigidbody* body : robot.GetComponentsInChildren<engine::Rigidbody>(true)) {
      if (body->GetObject().Name() == "mixamorig:Hips") {
        hipsRigidBody = body;
        break;
      }
    }
  }
}

void EnemyInfoNew::EnemyMakeDead() {
  if (isDead) return;
  isDead = true;
  healtValue = 0;
  if (robotRagdollController) robotRagdollController->state = engine::RagdollPuppet::State::Dead;
  PlayerPoints* path = PlayerPoints::Instance(GetEngine());
  if (!path) return;
  if (isBoos) {
    path->BossDead();
  } else {
    path->CheckEnemyCount(enemyMove.Get());
  }
}

void EnemyInfoNew::HideTapTutorial() {}

bool EnemyInfoNew::DamageClick(float damage, engine::Object*) {
  if (isDead) return true;
  healtValue -= damage;
  if (healtValue <= 15) EnemyMakeDead();
  return isDead;
}
void EnemyInfoNew::CutEnemy(int, bool) {}
void EnemyInfoNew::HoldEnemyDown() {}
void EnemyInfoNew::HoldDamageActive(engine::Object*, bool, float) {}
void EnemyInfoNew::HoldDamageDragonActive(engine::Object*, bool, float) {}
void EnemyInfoNew::HoldDamageDisableControl(bool) {}
void EnemyInfoNew::HoldDamageDragonDisable() {}
void EnemyInfoNew::HoldDisableNextShoot() {}
void EnemyInfoNew::DragonAnim() {}
void EnemyInfoNew::EnemyDead() { EnemyMakeDead(); }

void EnemyInfoNew::BossJumpTime(float /*y*/) {}

}  // namespace game
