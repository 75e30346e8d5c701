#pragma once
// One body-part collider of a robot's ragdoll twin. It routes what touches it to its robot or
// to the arms: the hands (a strike, or a hold in hold mode), the turret's bullets, the level's
// hammer markers and, while a magnet holds a robot, another robot's body part.
//
// It finds its robot 0.7 s after it starts (scaled time): the outermost puppet above it, then
// the last EnemyInfoNew under that puppet's parent (the robot's root); 3 s later it is ready
// for robot-to-robot contacts. A piece of a car level's robot finds that robot
// (BonusCarEnemyInfoNew) the same way; entering a car barrel's area marks it. Contacts do nothing while the level is not running, except the
// turret's bullet and beam particles.

#include "engine/Component.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/RagdollPuppet.h"
#include "engine/physics/Rigidbody.h"
#include "game/bonus_car/BonusCarEnemyInfoNew.h"
#include "game/robots/EnemyInfoNew.h"

namespace game {

class ArmControllerNew;
class GameManager;
class ObjectManagerNew;

class EnemyPieceNew : public engine::Component {
  ENGINE_COMPONENT(EnemyPieceNew)
 public:
  int pieceProperty = 0;  ///< designer-set: which body part (PieceProperty)
  int pieceIndex = 0;
  engine::Ref<engine::RagdollPuppet> ragdollController;
  engine::Ref<engine::Object> rightHandCollider, leftHandCollider;
  engine::Ref<ArmControllerNew> leftArmControllerNew, rightArmControllerNew;
  /// The robot; found on the robot's character when not set.
  engine::Ref<EnemyInfoNew> enemyInfoNew;
  /// The car level's robot, when this piece belongs to one; found like `enemyInfoNew`.
  engine::Ref<game::BonusCarEnemyInfoNew> bonusCarEnemyInfoNew;
  engine::Ref<ObjectManagerNew> objectManagerNew;
  engine::Ref<engine::Object> rightHitTransform, leftHitTransform;
  engine::Ref<GameManager> gameManager;
  engine::Ref<engine::Rigidbody> thisRigidBody;
  bool isEnemyReady = false;

  EnemyInfoNew* GetEnemyInfoNew() const { return enemyInfoNew.Get(); }
  game::BonusCarEnemyInfoNew* BonusCarEnemyInfoNew() const { return bonusCarEnemyInfoNew.Get(); }
  int PieceProperty() const { return pieceProperty; }

  /// The arm's strike on this piece.
  void RightClickShoot();
  void LeftClickShoot();
  /// Animation event: plays sound `id`.
  void PlaySounds(int id);
  void GameStarted();

  void Fields(engine::FieldVisitor& v) override {
    v.Field("pieceProperty", pieceProperty);
    v.Field("enemyInfoNew", enemyInfoNew);
    v.Field("bonusCarEnemyInfoNew", bonusCarEnemyInfoNew);
  }
  void Start() override;
  void OnCollisionEnter(const engine::Collision& c) override;
  void OnTriggerEnter(engine::Collider& other) override;
  /// A turret's particles: an explosion at this piece; a laser beam also hurts the robot 40,
  /// once per beam (the beam's BulletCollider::isDamaged).
  void OnParticleCollision(engine::Object& other) override;

 private:
  engine::Routine FindRobot();
  void FillRobot();
  void HandContact(bool right);
  bool Running() const;
};

}  // namespace game
