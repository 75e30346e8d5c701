#pragma once
// The heart of one robot of a level: health, kind flags, animator, ragdoll twin, body-part
// lists, bolts and health bar. It is the robot's damage surface: the arms, the turret, the
// props and the path hurt, hold, cut, stun and kill it through the operations below, and it
// reports its kill to the path and pays its bolts into the level's tally.
//
// Template layout it relies on (content/README.md, "Robots"): the robot's root has the
// character (this component, EnemyMove, the animator) as child 0, the ragdoll twin (with its
// RagdollPuppet) as child 1, the health bar as child 3 and the bar's position helper as
// child 4. The character's child 0 is the armature (the pose the puppet follows), its
// children 1 … 10 the skinned parts in PieceProperty order. Under the twin: the body parts
// (EnemyPieceNew; the pelvis is named "mixamorig:Hips") and the rigid piece meshes marked
// EnemyMeshInfo in PieceProperty order. The face is material 1 (2 on a cube robot) of the
// Head skinned part. A template that lacks a part is logged once at set-up; the part is then
// absent and whatever uses it does nothing.
//
// Death runs once: every death path (strike, hold drain, height and distance tests, stand-up
// over a gap, blasts, direct EnemyDead) ends in EnemyDead, which sets its guard on entry. A
// robot that dies is paid exactly totalBoltInEnemy bolts at the first payout after its death.
//
// Timing: strikes' follow-ups and every timer below are delayed calls (they ignore the time
// scale); the start wait and the stand-up wait are routines in scaled time.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/animation/AnimationEventReceiver.h"
#include "engine/animation/Animator.h"
#include "engine/physics/RagdollPuppet.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "game/robots/RobotTypes.h"

namespace engine::ui {
class Image;
}

namespace game {

class EnemyMove;
class GameManager;
class PlayerPoints;
class PlayerController;
class ObjectManagerNew;
class ArmControllerNew;

class EnemyInfoNew : public engine::Component, public engine::AnimationEventReceiver {
  ENGINE_COMPONENT(EnemyInfoNew)
 public:
  /// Leg tallies that count as both legs broken (a hit on LeftLeg adds 2, LeftLegUp 3,
  /// RightLeg 20, RightLegUp 30).
  static bool BothLegsBroken(int tally);
  /// Bolts a plain robot carries for a draw r in 15 … 19 and the arms' golden hands.
  static int NormalBoltTotal(int r, bool rightGolden, bool leftGolden);

  // --- Designer-set (templates) and spawner-set fields.
  bool isBoos = false;  ///< the robot is a boss
  bool hasHelmet = false;
  int helmetId = 0;  ///< HelmetType of the helmet
  engine::Ref<engine::Object> katana;
  bool isKatana = false;
  bool isCubeRobot = false;  ///< the face is material 2 instead of 1
  bool isIdleEnemy = false;  ///< stands idle at the start
  float healtValue = 100;
  engine::Ref<engine::Object> bossRightHand, bossLeftHand;
  engine::Ref<engine::Object> tapTutorialInHead, tapTutorialInNormalPlace;
  engine::Ref<engine::Object> healthCanvas;
  engine::Ref<engine::ui::Image> healthFillImage;
  engine::Ref<engine::Object> dynamiteTransform, shieldTransform;
  bool isGoldenBoss = false;
  float handDamageValue = 10;  ///< hold damage per second
  bool isDrone = false;
  std::vector<engine::Ref<engine::Object>> dronePieces, droneHitParticles;
  bool isWheeler = false;
  std::vector<engine::Ref<engine::Object>> wheelerPieces, wheelerPiecesBroken, wheelerHitParticles;
  engine::Ref<engine::Renderer> goldenHipsMesh;
  engine::Ref<engine::Renderer> bossHipsSkinned, bossHeadSkinned;
  engine::Ref<engine::Object> rightArmSkinned;  ///< the boxer boss's punching arm
  bool hasShield = false;

  // --- State.
  engine::Ref<GameManager> gameManager;
  engine::Ref<engine::Animator> enemyAnimator;
  engine::Ref<engine::Object> robotPuppet;  ///< the ragdoll twin (root child 1)
  engine::Ref<engine::Object> dropObject;
  engine::Ref<EnemyMove> enemyMove;
  int brokenLegsCount = 0;
  engine::Ref<engine::Object> brokenParticle;
  engine::Ref<engine::Object> handTransfrom;  ///< the hand that holds the robot
  bool isDead = false;
  /// The ragdoll part named "mixamorig:Hips"; found under the robot when not set.
  engine::Ref<engine::Rigidbody> hipsRigidBody;
  engine::Ref<engine::Object> hipsTransform;
  engine::Ref<engine::Rigidbody> spineRigidBody;  ///< the body part whose PieceProperty is Hips
  bool isLeftHook = false, isRightHook = false;
  bool isNormalRobot = true;  ///< not a drone, wheeler or boss
  engine::Ref<PlayerPoints> playerPoints;
  float startHealthValue = 100;  ///< the bar's full value
  float damageValue = 0;         ///< the last strike's damage as passed in
  engine::Ref<engine::Object> enemyHitPieceTransform;
  bool isLeftArmActive = false, isRightArmActive = false;
  engine::Ref<engine::Object> healthFillImageParent;
  engine::Ref<ObjectManagerNew> objectManagerNew;
  std::vector<engine::Color> healthColorList;
  engine::Ref<engine::Object> robotNewArmature;
  engine::Vec3 standUpHelperPos;
  float startPosValueY = 0;
  engine::Vec3 startPos;
  std::shared_ptr<engine::Material> faceMaterial;
  float canvasPosY = 0;
  engine::Vec3 canvasOfset;
  engine::Ref<ArmControllerNew> rightArmControllerNew, leftArmControllerNew;
  bool isEnemyDown = false;
  bool isGrab = false;  ///< an arm holds the robot (the arms write it)
  std::vector<engine::Ref<engine::Object>> enemyMeshList;     ///< piece meshes by PieceProperty
  std::vector<engine::Ref<engine::Object>> enemySkinnedList;  ///< skinned parts by PieceProperty
  std::vector<int> holdCutPieceList{4, 5, 7, 8};
  engine::Ref<engine::Object> healthBarPosHelper;
  engine::Ref<PlayerController> playerController;
  engine::Ref<engine::Object> boltCollectPoint;
  engine::Ref<engine::Object> boltPiecesParent;
  std::vector<int> cutList;
  int collectedBoltCount = 0;
  int totalBoltInEnemy = 0;
  int holdCutIndex = 0;
  int headHitCount = 0;
  /// The ragdoll twin's puppet; found under the robot when not set.
  engine::Ref<engine::RagdollPuppet> robotRagdollController;
  bool holdDamageActive = false;
  engine::Ref<engine::Object> mainCamera;
  float hipsPosY = 0;
  int layerIgnoreRaycast = engine::kLayerIgnoreRaycast;
  float boltHoldTimer = 0;
  bool cutPermission = true;
  bool deadFunctionExecuted = false;
  engine::Ref<engine::Object> soulParticle;
  engine::Ref<engine::Object> boxHandRight;  ///< the boxer boss's glove, once thrown
  float distance1 = 0, distance2 = 0;
  std::optional<engine::RaycastHit> downHit;

  // --- Damage and death.
  /// A strike of `damage` on the body part `hitTransform` (may be null); true when the robot
  /// was dead already or dies from this hit.
  bool DamageClick(float damage, engine::Object* hitTransform);
  /// The death; its effects run once whatever calls it, and a call during them does nothing.
  void EnemyDead();
  /// DamageClick(500, none): the kill of the player's body, props and blasts.
  void EnemyMakeDead();
  void ShowTapTutorial();
  void HideTapTutorial();

  // --- Cuts, holds, blasts and stun.
  /// Reaction to a strike on `piece` (PieceProperty) and the cut where the rules allow;
  /// `isLeft`: the left arm struck.
  void CutEnemy(int piece, bool isLeft);
  void HoldEnemyDown();
  void HoldDamageActive(engine::Object* hand, bool isLeft, float dps);
  void HoldDamageDragonActive(engine::Object* hand, bool isLeft, float dps);
  void DragonAnim();
  void HoldDamageDisable();
  void HoldDamageDragonDisable();
  /// The release step every living robot runs on every release of the pointer. The holding
  /// hand is touched only when there is one.
  void HoldDamageDisableControl(bool isLeft);
  void HoldDisableNextShoot();
  /// This robot was struck by a robot a magnet holds: it joins that magnet.
  void MagnetSecondHold();
  /// A barrel blast from `direction` (barrel to robot): thrown, then killed 0.3 s later.
  void BarrelBombActive(engine::Vec3 direction);
  void HammerDamage();
  void ElectricalStun();
  /// Whether the leg tally counts as both legs broken.
  bool BrokenLeg() const { return BothLegsBroken(brokenLegsCount); }

  // --- Bosses and animation events.
  /// The boss's jump into the arena, to height `y`.
  void BossJumpTime(float y);
  /// Animation event at the start of the walk.
  void WalkTime();
  /// Animation event in the boxer boss's punch: the glove flies at the player.
  void BossPunchFrame();
  void CameraShake();
  bool OnAnimationEvent(const engine::AnimationEvent& e) override;

  /// The parts of the layout the template lacks, one text each (empty: complete). Kind
  /// decides what is needed: drones and wheelers have no skinned body.
  std::vector<std::string> MissingLayout() const;

  void Fields(engine::FieldVisitor& v) override;
  void Start() override;
  void Update() override;
  void FixedUpdate() override;

  // Properties.
  bool IsDead() const { return isDead; }
  bool IsGrab() const { return isGrab; }
  float HealtValue() const { return healtValue; }
  bool IsGoldenBoss() const { return isGoldenBoss; }

 private:
  void SetUpAfterPlayerPoints();
  void GameStartHandler();
  void GameFailHandler();
  engine::Routine StartWait(float seconds);
  engine::Routine WaitForStandUp();
  void StandUpEnemyTime();
  void TakeRagdoll();
  void GatherPieceMeshes();
  void BoltPiecesActive(engine::Object* at, bool pays);
  void FlyBolts(const engine::Ref<engine::Object>& burst);
  void SetFace(int index);
  void SetBarColor(int index);
  void SetFill();
  void Drain(float perSecond, float dt);
  void SetStatus(int value);
  void SetTrigger(const char* name);
  void SetRagdollDead();
  void ChangeEnemyAnim(int piece);
  void CloseMesh(int piece, bool isLeft);
  void CutHelper(engine::Object* piece);
  void HoldCutEnemy(int piece);
  void LoosePiece(engine::Object& piece, bool push);
  void ExplodePieces(const std::vector<engine::Ref<engine::Object>>& pieces);
  engine::Routine PunchRoutine();
  void PunchAttackRight();
  void ReportKill();
  void EndHoldsAtDeath();
  ArmControllerNew* Arm(bool left) const;
  engine::Object* Piece(const std::vector<engine::Ref<engine::Object>>& list, int index) const;
  engine::Vec3 PlayerForward() const;
  bool IsBoxerBoss() const;

  bool deadEffectsStarted_ = false;
  bool setUpAfterPathDone_ = false;
};

}  // namespace game
