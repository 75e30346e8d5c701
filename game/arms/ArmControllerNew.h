#pragma once
// One player arm. The two arm classes are twins: this is their shared implementation, and
// ArmSide is the table of their differences.
//
// One shot: a press opens a 0.1 s pick window; a camera ray picks a robot body part within
// 12 of the player base or a prop within 13. A quick release is a tap: the hand flies out
// along the arm (a rigid body moved by velocity in physics steps), strikes once, and comes
// home with a recoil. A press held past `holdWaitTime` on a robot that may be held is a hold:
// the hand flies, grabs the robot with joints, drains it and drags it with the finger until
// the release. Only the arm whose turn it is (ArmOrderController) reads a new press.
//
// Every reference the arm keeps to a robot, a prop or a target is a handle: a destroyed
// target reads empty and the step that needed it is skipped.

#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/tween/Tween.h"
#include "game/arms/HandType.h"

namespace engine {
class Animator;
class BoneChain;
class BoxCollider;
class Camera;
class Material;
}  // namespace engine

namespace game {

class EnemyInfoNew;
class EnemyPieceNew;
class Barrow;
class PlayerPoints;
class ManagerJX;
class GameManager;
class ArmOrderController;
class BaseArmController;
class ObjectManagerNew;
class LaserParticleController;

/// The ways the left arm differs from the right one.
struct ArmSide {
  bool isLeft;
  int orderIndex;             ///< ArmOrderController::orderIndex at which this arm acts
  int defaultHandId;          ///< the first-run hand of this arm
  float boneChainOnDelay;     ///< seconds from a hold flight's start to the bone chain on
  bool statusEachReturnStep;  ///< "HandStatus" + 2 at every reach-limit frame and return step
  bool extraHitParticle;      ///< a second hit particle when the robot is nearly done
  bool maceKeepsBoneChain;    ///< a Mace pick turns the bone chain on and the release keeps it
  bool laserHoldsWhereNotAllowed;  ///< a Laser long press on a boss or bonus level still drags
  engine::Vec3 dragonCarry;   ///< where a Dragon carries its robot, in the hand's space
};

inline constexpr ArmSide kRightArmSide{false, 0, 0, 0.05f, false, false, false, true, {-0.5f, -0.5f, 6}};
inline constexpr ArmSide kLeftArmSide{true, 1, 1, 0.1f, true, true, true, false, {0, -0.5f, 6}};

class ArmControllerNew : public engine::Component {
 public:
  // Constants of the shot (world units and seconds).
  static constexpr float kHoldWaitTime = 0.05f;
  static constexpr float kPressWindow = 0.1f;
  static constexpr float kLaunchFactor = 1800;
  static constexpr float kReachRobot = 12;
  static constexpr float kReachProp = 13;
  static constexpr float kReachLimitZ = 11;
  static constexpr float kShotPermissionZ = 1;
  static constexpr float kRestZ = 0.05f;
  static constexpr float kTapLaunchZ = 0.1f;
  static constexpr float kTrackingZ = 3;
  static constexpr float kReturnKeep = 0.3f;  ///< each return step keeps 30 % (goes 70 % home)
  static constexpr float kNoRobotDistance = 6;
  static constexpr float kParticleLife = 6;
  static constexpr float kLockDelay = 0.4f;
  static constexpr float kAutoLaunchDelay = kHoldWaitTime + 0.5f;
  static constexpr float kFireBallSeconds = 0.3f;   ///< a fireball's flight, physics-step time
  static constexpr float kBlitStunPress = 2.0f;     ///< a Blit hold longer than this stuns the wave
  static constexpr float kBombFuse = 1.5f;          ///< plant to blast (the pulse's length)

  // --- State read by robots, the path and props -------------------------------------------
  int handType = 0;          ///< HandType of the hand this arm carries
  bool isHold = false;       ///< the hand holds a robot (or flies to hold one)
  bool isHitDead = false;    ///< the last strike killed its robot
  bool isSetUp = false;      ///< the set-up ran for the current hand
  /// The aim target: the picked body part, a prop's pivot, the temp marker or a look target.
  engine::Ref<engine::Object> hitTransform;
  bool isBusy = false;                ///< holds a robot or plants a bomb
  bool isClick = false;               ///< a tap was released this level
  bool isDragable = true;
  bool isMovePlayer = false;          ///< the player walks between points
  bool isNewShootPermission = false;  ///< the press window is open
  bool isUpgradedHand = false;        ///< the hand is golden
  engine::Ref<EnemyInfoNew> hitEnemyInfoNew;
  engine::Ref<engine::Rigidbody> enemyHipsRb;
  engine::Ref<engine::Object> enemyHipsTransform;
  engine::Ref<engine::CapsuleCollider> handCollider;
  engine::Ref<engine::Object> variableTransform;  ///< the active hand model
  std::vector<engine::Ref<engine::Rigidbody>> magnetEnemyHipsList;
  float dragMagnetVelocityValue = 5;

  // --- The shot's own state -----------------------------------------------------------------
  int handTypeIndex = 0;
  int animIndex = 0;  ///< handType × 10
  float holdWaitTime = kHoldWaitTime;
  float dragVelocityValue = 110;
  float handDamage = 40;
  bool isMouseDown = false;
  bool isRayContactEnemy = false;  ///< the current press picked a robot part or a prop
  bool isOtherObject = false;      ///< the pick is a prop
  int hitPieceIndex = 0;
  engine::Ref<Barrow> hitBarrow;
  float timer = 0;  ///< seconds the press has lasted on a robot pick
  bool lateShoot = false;
  bool isHandGoTime = false;
  bool isTouchEnemy = false;
  bool isTriggerFar = false;
  bool isAlreadyTrigger = false;
  bool isRangeShoot = false, isStabileHand = false, isLaserHand = false;
  float distance = 0;
  float enemyDistance = kNoRobotDistance;
  engine::Vec3 variableStartRot;
  engine::Vec3 handPos, direction, newDirection;
  float angleX = 0, angleY = 0;

  // --- References taken at start and set-up -------------------------------------------------
  engine::Ref<engine::Rigidbody> armRigidbody;
  engine::Ref<engine::Object> armPivot;
  engine::Ref<engine::Object> handTransform;
  engine::Ref<engine::Rigidbody> handRb;
  engine::Ref<engine::Object> handParent;
  engine::Ref<engine::BoxCollider> damageCollider;
  engine::Ref<engine::CapsuleCollider> damageColliderChild;
  engine::Ref<engine::BoneChain> boneChain;
  std::vector<engine::Ref<engine::Object>> boneChainList;
  engine::Ref<engine::Camera> myCam;
  engine::Ref<engine::Object> tempShootHelper;
  engine::Ref<engine::Object> moveHelperTransform;
  engine::Ref<engine::Object> baseArmTransform;
  engine::Ref<engine::Object> activeHitParticle;
  engine::Ref<engine::Object> electricalParticle;
  engine::Ref<engine::Object> laserDragHelper;
  engine::Ref<engine::Object> dragObject;
  // This side's hand effects from the registry (the left arm takes the `left…` entries).
  engine::Ref<engine::Object> holdElectricalParticle;  ///< Blit: the spark that grows while holding
  engine::Ref<engine::Object> magnetParticleHit;       ///< Magnet: shown while holding
  engine::Ref<engine::Object> drillParticleHit;        ///< Drill: on while it bores
  engine::Ref<engine::Object> dragonParticleIdle, dragonParticleHit;  ///< Dragon: flame at rest / holding
  engine::Ref<engine::Object> dragonFireBallShootParticle;           ///< Dragon: the fireball template
  engine::Ref<engine::Object> dragonMeltParticle;  ///< Dragon: its emission runs while holding
  engine::Ref<LaserParticleController> laserParticleController;
  engine::Ref<engine::Animator> handAnimator;
  std::vector<std::shared_ptr<engine::Material>> handMatArray;
  engine::Ref<PlayerPoints> playerPoints;
  engine::Ref<ManagerJX> managerJX;
  engine::Ref<GameManager> gameManager;
  engine::Ref<ArmOrderController> armOrderController;
  engine::Ref<BaseArmController> baseArmController;
  int layerIgnoreRaycast = engine::kLayerIgnoreRaycast;

  explicit ArmControllerNew(const ArmSide& side) : side_(side) {}

  const ArmSide& Side() const { return side_; }
  HandType Type() const { return static_cast<HandType>(IsHandType(handType) ? handType : 0); }
  const HandTraits& Traits() const { return TraitsOf(handType); }

  /// The strike entry: a body part (with its robot and collider) or a prop (robot and
  /// collider null) reached by this arm's shot. Strikes once per shot, whoever reports it.
  void TriggerEnemy(engine::Object* hitEnemyPiece, EnemyInfoNew* robot, EnemyPieceNew* piece);
  /// Makes `robot` the arm's robot: the robot and its hips always come together, so the aim,
  /// the drag and the hand effects never work on one robot's hips for another.
  void TakeRobot(EnemyInfoNew* robot);
  /// Ends a hold at once, without a release of the finger: the hand lets go and goes home.
  void CancelHold();
  void ChangeMagnetParticleScale();
  /// Sends the arm home (a prop or the scene may call it).
  void TriggerOtherObject() { isTouchEnemy = true; }

  bool IsHold() const { return isHold; }
  /// A launched shot that has not struck yet. Only such a shot strikes what the hand reaches:
  /// a hand at rest, or on its way home, that a robot walks into strikes nobody.
  bool ShotUnderWay() const { return shotOut_ && !isAlreadyTrigger; }

  /// Release step, run on every pointer release and at a wave's end.
  void ExecuteMouseUp();
  /// The golden look on the hand model `model`: golden materials and the extra parts.
  void MakeHandUpgrade(engine::Object* model);
  /// Path events: the player starts walking / stops at a point where the arms work.
  void MoveStarted();
  void MoveFinished();
  /// Plays sound `id` while the level runs.
  void PlaySounds(int id);

  /// The arm object's local z (how far out the hand is).
  float ArmZ() const;
  /// The hand id the record gives this arm, or this arm's default (with a log line) when
  /// that id is not a hand 0 … 9 with a catalogue entry and a model.
  int CheckedHandId(int recordId, size_t catalogueSize) const;

  /// The pull of a held robot's hips toward the hand point: `offset` clamped to ±0.2 sideways
  /// and vertically, ±0.1 along z (× dragVelocityValue gives its velocity).
  static engine::Vec3 ClampedPull(engine::Vec3 offset);
  /// The place of magnet follower `i` around the hand point, in the arm's axes.
  static engine::Vec3 MagnetPlace(engine::Vec3 handPoint, engine::Vec3 forward, engine::Vec3 up, int i);

  void Fields(engine::FieldVisitor& v) override;
  int ExecutionOrder() const override { return -200; }
  void Start() override;
  void Update() override;
  void FixedUpdate() override;

 protected:
  /// Starts the set-up routine when the arm object is active (otherwise nothing).
  void SetUpArm(bool isRight);

 private:
  engine::Routine SetUpRoutine();
  void TakeReferences();
  ObjectManagerNew* Registry() const;
  bool RunGame() const;
  bool MyTurn() const;
  void MoveWithRay();
  void RayCrashEnemy(EnemyPieceNew& piece);
  void RayCrashOtherObject(engine::Object* target);
  void HandGoTime();
  void HandAtStartStatus();
  void HoldRule();
  void HoldFlight(float dt);
  void HoldRelease();
  void Grab(EnemyInfoNew& robot, engine::Object* part, engine::Vec3 hitPoint);
  void TapStrike(EnemyInfoNew& robot, engine::Object* part, engine::Vec3 hitPoint);
  void CutThrough(EnemyInfoNew& robot, engine::Object* part);
  void Drag();
  void DragObject();
  void ReachLimit();
  void ScheduleAutoLaunch();
  bool TargetBelongsToRobot() const;
  void SetHandStatus(int offset);
  void SetHandStatusLater(int offset, float seconds);
  void SetDamageColliders(bool on);
  void SetBoneChain(bool on);
  void SetArmVelocity(engine::Vec3 v);
  void LookAtTarget(engine::Transform& pivot, engine::Object* target);
  void FreeHips();
  void DestroyHipsFixedJoint();
  void LetHipsJointGo();
  engine::Object* SpawnParticle(engine::Object* original, const engine::Vec3* at);
  engine::Routine DestroyParticle(engine::Ref<engine::Object> particle);
  void ReleaseCleanUp();

  // The hand types' own steps (ArmControllerNewHands.cpp).
  void TakeHandEffects();
  void LaunchExtras();
  void TapExtras(EnemyInfoNew& robot, engine::Object* part, engine::Vec3 hitPoint);
  void GrabExtras(EnemyInfoNew& robot, engine::Object* part, engine::Vec3 hitPoint);
  void BeamShot(EnemyInfoNew& robot, engine::Object* part);
  void PushLater(engine::Ref<engine::Rigidbody> body, engine::Vec3 force, float seconds);
  /// A fireball from the idle flame to `target`; on arrival it hurts `robot` (none for a prop).
  void FireBall(engine::Object* target, EnemyInfoNew* robot, int pieceIndex);
  void MaceKill(EnemyInfoNew& robot);
  void PlantBomb(EnemyInfoNew& robot, engine::Object* part);
  void BombBlast(engine::Ref<EnemyInfoNew> robot, engine::Ref<engine::Object> part, engine::Ref<engine::Object> bomb);
  void PullHeart(EnemyInfoNew& robot);
  void SecondSparkLater(engine::Vec3 at);
  void MoveSparkTo(engine::Vec3 at);
  void DrillOn(engine::Object* part);
  void SetEmission(const engine::Ref<engine::Object>& particle, bool on);
  void LaserTurnBack();
  void ReleaseExtras();
  void HomeExtras();
  /// The dragon hand's carried robot: limp, no longer grabbed, out of the hand.
  void LetCarriedRobotGo();

  ArmSide side_;
  engine::Tween pressWindow_;
  engine::Ref<PlayerPoints> attachedPath_;  ///< the path whose walking events we follow
  bool boneChainPending_ = false;
  bool robotWasHit_ = false;
  bool shotOut_ = false;  ///< launched since the arm was last home
};

}  // namespace game
