#pragma once
// The car level's robot: a pared-down EnemyInfoNew on the same robot layout (content/README.md,
// "Robots"): the character (this component and its Animator) is root child 0, the ragdoll twin
// root child 1, the health bar root child 3 and the bar's helper root child 4.
//
// It waits by the road until the road brings its hips within z 25, then runs toward −x at
// 2.1 units a second (scaled time) and is hidden once its hips pass x 0 (nothing paid). Bullets
// hurt it 70 (two kill a robot of 100), an exploding barrel kills it when one of its body
// parts has been in a barrel's area. Its death runs once: the twin goes limp and is pushed
// back, 40 bolts go into the level's tally, and 3 s later it is hidden.
//
// Timing: the face and the death's follow-ups are delayed calls (they ignore the time scale);
// the start wait is a routine in scaled time.

#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/animation/Animator.h"
#include "engine/physics/RagdollPuppet.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"

namespace engine::ui {
class Image;
}

namespace game {

class GameManager;
class ObjectManagerNew;
class PlayerController;

class BonusCarEnemyInfoNew : public engine::Component {
  ENGINE_COMPONENT(BonusCarEnemyInfoNew)
 public:
  static constexpr float kRunStartZ = 25;    ///< hips depth at which it starts running
  static constexpr float kCrossedX = 0;      ///< hips x past which it has crossed
  static constexpr float kRunFactor = 0.7f;  ///< share of the step taken each frame
  static constexpr int kBolts = 40;

  float healtValue = 100;
  float startHealthValue = 100;
  float damageValue = 0;
  bool isDead = false;
  bool deadFunctionExecuted = false;
  bool isIdleEnemy = false;  ///< designer-set: keeps its idle animation at the start
  bool isInBarrelArea = false;
  bool isCanRun = false;
  float enemySpeed = 3;
  engine::Ref<engine::Animator> enemyAnimator;
  engine::Ref<engine::Object> robotPuppet;
  engine::Ref<engine::RagdollPuppet> robotRagdollController;
  engine::Ref<engine::Rigidbody> hipsRigidBody;
  engine::Ref<engine::Object> hipsTransform;
  engine::Ref<engine::Rigidbody> spineRigidBody;
  std::vector<engine::Ref<engine::Object>> enemyMeshList;
  std::vector<engine::Ref<engine::Object>> enemySkinnedList;
  std::shared_ptr<engine::Material> faceMaterial;
  engine::Ref<engine::Object> healthCanvas;
  engine::Ref<engine::Object> healthBarPosHelper;
  engine::Ref<engine::ui::Image> healthFillImage;  ///< designer-set
  engine::Ref<engine::Object> healthFillImageParent;
  std::vector<engine::Color> healthColorList;
  engine::Vec3 canvasOfset;
  float canvasPosY = 0;
  engine::Vec3 startPos;
  engine::Ref<engine::Object> soulParticle;
  engine::Ref<PlayerController> playerController;
  engine::Ref<ObjectManagerNew> objectManagerNew;
  engine::Ref<GameManager> gameManager;
  engine::Ref<engine::Object> playerTransform;  ///< the moving road
  int layerIgnoreRaycast = 2;

  // Properties.
  engine::Rigidbody* HipsRigidBody() const { return hipsRigidBody.Get(); }
  const std::vector<engine::Ref<engine::Object>>& EnemyMeshList() const { return enemyMeshList; }
  bool IsDead() const { return isDead; }
  engine::Animator* EnemyAnimator() const { return enemyAnimator.Get(); }
  engine::Rigidbody* SpineRigidBody() const { return spineRigidBody.Get(); }
  engine::RagdollPuppet* RobotRagdollController() const { return robotRagdollController.Get(); }
  bool CutPermission() const { return false; }
  float HealtValue() const { return healtValue; }
  bool IsInBarrelArea() const { return isInBarrelArea; }
  void SetInBarrelArea(bool on) { isInBarrelArea = on; }

  /// A bullet's damage. Ignored when dead; at 15 health or less the robot dies.
  void DamageClick(float damage);
  /// The death; runs once whatever calls it.
  void EnemyDead();

  void Fields(engine::FieldVisitor& v) override;
  void Start() override;
  void Update() override;

 private:
  void GameStarted();
  void GameFailed();
  void BarrelActive();
  engine::Routine StartWait(float seconds);
  void TakeRagdoll();
  void SetFace(int index);
  void SetBarColor(int index);

  bool deadEffectsStarted_ = false;
};

}  // namespace game
