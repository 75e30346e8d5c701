#pragma once
// A robot's state. This holds what the level's road reads and calls today: the hips the path
// looks at, the puppet whose limp state the player's body tests, and the kill used by the
// body and by blasts. Damage, limbs and bolts arrive with the robots.

#include "engine/Component.h"
#include "engine/physics/RagdollPuppet.h"
#include "engine/physics/Rigidbody.h"

namespace game {

class EnemyMove;

class EnemyInfoNew : public engine::Component {
  ENGINE_COMPONENT(EnemyInfoNew)
 public:
  bool isBoos = false;  ///< designer-set: the robot is a boss
  bool isDead = false;
  float healtValue = 100;
  /// The ragdoll part named "mixamorig:Hips"; found under the robot when not set.
  engine::Ref<engine::Rigidbody> hipsRigidBody;
  /// The robot's active-ragdoll puppet; found under the robot when not set.
  engine::Ref<engine::RagdollPuppet> robotRagdollController;
  engine::Ref<EnemyMove> enemyMove;
  bool isGrab = false;        ///< an arm holds the robot (the arms write it)
  int headHitCount = 0;
  bool cutPermission = true;

  // What the arms call (each side calls the other only through these).
  /// A strike of `damage` on the body part `hitTransform` (may be null); true when the robot
  /// was dead already or dies from this hit.
  bool DamageClick(float damage, engine::Object* hitTransform);
  /// Cuts the limb `piece` (PieceProperty) where the rules allow; `isLeft`: the left arm struck.
  void CutEnemy(int piece, bool isLeft);
  void HoldEnemyDown();
  void HoldDamageActive(engine::Object* hand, bool isLeft, float dps);
  void HoldDamageDragonActive(engine::Object* hand, bool isLeft, float dps);
  /// The release step every living robot runs on every release of the pointer.
  void HoldDamageDisableControl(bool isLeft);
  void HoldDamageDragonDisable();
  void HoldDisableNextShoot();
  void DragonAnim();
  /// The death; runs once whatever calls it.
  void EnemyDead();

  /// The kill used by the player's body and by blasts: reports the death to the path once
  /// (a boss reports `BossDead` instead).
  void EnemyMakeDead();
  /// Hides the robot's tap hint (shown on the first levels).
  void HideTapTutorial();
  /// The boss's jump into the arena, to height `y`.
  void BossJumpTime(float y);

  void Fields(engine::FieldVisitor& v) override;
  void Start() override;
};

}  // namespace game
