/*
 * Turns physics contacts on one body part into calls on its robot or on the player's arms. Start
 * caches the arms and hands and begins the search for the robot, which FillRobot repeats at
 * several moments until the references are set. Solid bodies arrive in OnCollisionEnter, beams in
 * OnParticleCollision, and hands and level markers in OnTriggerEnter, which passes hands on to
 * HandContact. The robot may still be unknown when a contact comes, so the handlers test for it
 * before using it.
 */
#include "game/robots/EnemyPieceNew.h"

#include "engine/Engine.h"
#include "engine/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "game/arms/ArmControllerNew.h"
#include "game/bonus_car/BonusCarEnemyInfoNew.h"
#include "game/bonus_car/BonusCarManager.h"
#include "game/bonus_car/BonusCarProps.h"
#include "game/core/GameManager.h"
#include "game/core/HandEnums.h"
#include "game/core/MakeNoiseGorvane.h"
#include "game/core/ObjectManagerNew.h"
#include "game/core/VibrationController.h"
#include "game/levels/Barrow.h"
#include "game/levels/HammerHelper.h"
#include "game/levels/HammerTrigger.h"
#include "game/levels/ManagerJX.h"
#include "game/levels/TurretController.h"
#include "game/robots/RobotMarkers.h"

namespace game {

void EnemyPieceNew::Start() {
  auto& engine = GetEngine();
  gameManager = GameManager::Instance(engine);
  objectManagerNew = ObjectManagerNew::Instance(engine);
  if (ObjectManagerNew* om = objectManagerNew.Get()) {
    if (om->rightArm) rightArmControllerNew = om->rightArm->GetComponent<ArmControllerNew>();
    if (om->leftArm) leftArmControllerNew = om->leftArm->GetComponent<ArmControllerNew>();
    rightHandCollider = om->rightHand;
    leftHandCollider = om->leftHand;
  }
  thisRigidBody = GetComponent<engine::Rigidbody>();
  pieceIndex = pieceProperty;
  // One more chance to find the robot, in case the level starts after the earlier searches came up
  // empty.
  if (gameManager) gameManager->GameStart.Add(this, [this] { GameStarted(); });
  FillRobot();  // at once when the template is whole, so early contacts find their robot
  StartRoutine(FindRobot());
}

// The second wait begins after the first, so isEnemyReady turns true 3.7 s after Start.
engine::Routine EnemyPieceNew::FindRobot() {
  co_await engine::WaitSeconds(0.7f);
  FillRobot();
  co_await engine::WaitSeconds(3.0f);
  isEnemyReady = true;
}

// Fills only what is still empty, so it can be called again at any time and never replaces a robot
// that is already set.
void EnemyPieceNew::FillRobot() {
  if (!ragdollController) {
    // The loop runs on to the root without stopping at a match; each puppet higher up overwrites
    // the one below, which leaves the outermost.
    for (engine::Transform* t = &GetTransform(); t; t = t->Parent()) {
      if (auto* p = t->GetObject().GetComponent<engine::RagdollPuppet>()) ragdollController = p;
    }
  }
  // Without a puppet, or with a puppet that has no parent, there is nowhere to search and both
  // robot references stay as they are.
  engine::Transform* up = ragdollController ? ragdollController->GetTransform().Parent() : nullptr;
  if (!enemyInfoNew && up) {
    auto all = up->GetObject().GetComponentsInChildren<EnemyInfoNew>(true);
    if (!all.empty()) enemyInfoNew = all.back();
  }
  if (!bonusCarEnemyInfoNew && up) {
    auto all = up->GetObject().GetComponentsInChildren<game::BonusCarEnemyInfoNew>(true);
    if (!all.empty()) bonusCarEnemyInfoNew = all.back();
  }
}

void EnemyPieceNew::GameStarted() { FillRobot(); }

bool EnemyPieceNew::Running() const { return gameManager && gameManager->RunGame(); }

void EnemyPieceNew::RightClickShoot() {
  if (rightArmControllerNew) rightArmControllerNew->TriggerEnemy(&GetObject(), enemyInfoNew.Get(), this);
}

void EnemyPieceNew::LeftClickShoot() {
  if (leftArmControllerNew) leftArmControllerNew->TriggerEnemy(&GetObject(), enemyInfoNew.Get(), this);
}

void EnemyPieceNew::PlaySounds(int id) {
  if (ManagerJX* builder = ManagerJX::Instance(GetEngine()); builder && builder->_makeNoise) builder->_makeNoise->PlaySFX(id);
}

// Bullets are handled before the readiness test, so they can hurt a robot during its first
// seconds, while contacts between robots must wait for isEnemyReady.
void EnemyPieceNew::OnCollisionEnter(const engine::Collision& c) {
  if (!Running() || !c.object) return;
  if (auto* bullet = c.object->GetComponent<BulletCollider>()) {
    if (TurretController* turret = bullet->turretController.Get()) turret->PlayExplosionFx(GetTransform().Position());
    if (VibrationController* haptics = VibrationController::instance(GetEngine())) haptics->Vibrate(engine::HapticPreset::LightImpact);
    // A laser is left out here because OnParticleCollision deals its 40; counting it in both
    // places would hurt the robot twice.
    if (bullet->turretType != BulletCollider::kLaserTurret && enemyInfoNew) enemyInfoNew->DamageClick(40, &GetObject());
  }
  EnemyInfoNew* robot = enemyInfoNew.Get();
  if (!isEnemyReady || !robot || robot->isDead || robot->isGrab) return;
  // With a BonusCarManager in the scene, contacts between robots never reach the magnet.
  if (GetEngine().FindObjectOfType<BonusCarManager>()) return;
  auto* other = c.object->GetComponent<EnemyPieceNew>();
  // Only another robot's limb: a robot's own limbs brushing each other never join the magnet.
  if (!other || other->enemyInfoNew.Get() == robot) return;
  // An arm counts only when it is busy and its hand is the magnet; an arm that was not found
  // counts as not busy.
  const auto magnetBusy = [](const ArmControllerNew* arm) {
    return arm && arm->isBusy && arm->handType == static_cast<int>(HandEnums::Magnet);
  };
  if (magnetBusy(leftArmControllerNew.Get()) || magnetBusy(rightArmControllerNew.Get())) robot->MagnetSecondHold();
}

void EnemyPieceNew::OnParticleCollision(engine::Object& other) {
  // No level-running test: a beam fired as the level ends still lands.
  auto* bullet = other.GetComponent<BulletCollider>();
  // A beam that has already hurt a robot is spent: it does no more damage and shows no more
  // explosions on the pieces it touches.
  if (!bullet || bullet->isDamaged) return;
  if (TurretController* turret = bullet->turretController.Get()) turret->PlayExplosionFx(GetTransform().Position());
  if (bullet->turretType != BulletCollider::kLaserTurret) return;  // bullets hurt as bodies
  EnemyInfoNew* robot = enemyInfoNew.Get();
  if (!robot) return;  // the beam hurt nobody: it stays armed
  robot->DamageClick(40, &GetObject());
  bullet->isDamaged = true;
}

// The order of the tests matters: barrel areas come before the running test, and the hammer
// markers return early, so they are never taken for a hand and still work while an arm is moving
// the player.
void EnemyPieceNew::OnTriggerEnter(engine::Collider& other) {
  engine::Object& o = other.GetObject();
  // A car barrel's area marks the robot whether or not the level runs yet.
  if (o.GetComponent<BonusCarProps>()) {
    // The piece may enter the area before its robot was found, so the search is repeated here;
    // otherwise the mark would be lost.
    if (!bonusCarEnemyInfoNew) FillRobot();
    if (game::BonusCarEnemyInfoNew* car = bonusCarEnemyInfoNew.Get()) car->isInBarrelArea = true;
  }
  if (!Running()) return;
  if (o.GetComponent<HammerHelper>()) {
    // The hammer's button sits beside its helper (child 1 of their parent) and shows the cue.
    engine::Transform* parent = o.GetTransform().Parent();
    engine::Transform* button = parent ? parent->GetChild(1) : nullptr;
    if (Barrow* prop = button ? button->GetObject().GetComponent<Barrow>() : nullptr) prop->HammerHelperStart();
    return;
  }
  if (o.GetComponent<HammerTrigger>()) {
    if (enemyInfoNew) enemyInfoNew->HammerDamage();
    return;
  }
  // If either arm is moving the player, touches by both hands are ignored, not only those of the
  // moving arm.
  const bool moving = (rightArmControllerNew && rightArmControllerNew->isMovePlayer) || (leftArmControllerNew && leftArmControllerNew->isMovePlayer);
  if (moving) return;
  if (rightHandCollider && &o == rightHandCollider.Get()) HandContact(true);
  else if (leftHandCollider && &o == leftHandCollider.Get()) HandContact(false);
}

// Records the touched piece, then lets the arm act only during a shot. The arm is given its target
// first, then the robot is held or struck, and last the hand's capsule is switched off.
void EnemyPieceNew::HandContact(bool right) {
  ArmControllerNew* arm = right ? rightArmControllerNew.Get() : leftArmControllerNew.Get();
  (right ? rightHitTransform : leftHitTransform) = &GetObject();
  // Robots walk into the arms all the time; a hand that is home, or flying back after its
  // punch, must not hurt them or swap its aim to them, or levels would be won without a tap.
  if (!arm || !arm->ShotUnderWay()) return;
  EnemyInfoNew* robot = enemyInfoNew.Get();
  arm->hitTransform = &GetObject();
  arm->TakeRobot(robot);
  // The hold is tried before the strike. A drill never holds: with isHold, isDragable and isClick
  // all set it goes to the strike below, where another hand would hold the robot. Without a robot
  // the strike can still run, and passes null for it.
  if (robot && arm->isHold && arm->isDragable && arm->handType != static_cast<int>(HandEnums::Drill)) {
    robot->HoldEnemyDown();
  } else if (arm->isClick) {
    if (right) RightClickShoot();
    else LeftClickShoot();
  }
  // This happens even when neither a hold nor a strike took place. The disabled capsule starts no
  // new contacts, and nothing in this class enables it again.
  if (engine::Object* hand = (right ? rightHandCollider : leftHandCollider).Get()) {
    if (auto* capsule = hand->GetComponent<engine::CapsuleCollider>()) capsule->SetEnabled(false);
  }
}

}  // namespace game
