#pragma once
// The level template's path: the points the player's body walks along, the level's robots and
// its waves by cumulative kill targets.
//
// Waves. Entry k of `targetCountForNextPos` is the kill count that ends wave k; a robot belongs
// to the wave that starts when `killedEnemyCount` equals its `enemyId`. When a wave ends the
// arms are released, a key at the next point is collected and the player walks on. On arrival
// at a point its flags decide what happens (see PointControl): a stop wakes the next wave (and
// may hand the player a turret), a door waits for OpenDoor, the boss point starts the boss's
// jump, the win point ends the level. Every point is handled once: `isArrivePoint` is set on
// arrival and cleared only by PlayerGoNextPos.
//
// Timing. The walk, the turn and the boss's arena moves run in physics steps (FixedUpdate) and
// so stop while the time scale is 0; the look rule and the arrival run every frame (Update).
// Every delayed step (wave end, door, win screens) is a delayed call that ignores the time
// scale, so a pause stops walking but not the steps already pending.
//
// One lives in each level template (the car level has none); it is found with Instance().

#include <vector>

#include "engine/Event.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "game/core/Singleton.h"
#include "game/levels/LootBoxDecision.h"
#include "game/levels/PointControl.h"

namespace engine {
class BoxCollider;
class CapsuleCollider;
class Camera;
}  // namespace engine

namespace game {

class EnemyMove;
class EnemyInfoNew;
class GameManager;
class ManagerJX;
class PlayerController;
class RightArmControllerNew;
class LeftArmControllerNew;
class RobotParentSingleton;
class MachineController;
class ZefkoPrefabGorvane;

class PlayerPoints : public Singleton<PlayerPoints> {
  ENGINE_COMPONENT(PlayerPoints)
 public:
  /// Distance below which a robot counts as near for the look rule (world units).
  static constexpr float kNearDistance = 5.0f;
  /// Distance below which the player has arrived at its point (world units).
  static constexpr float kArriveDistance = 0.2f;

  // Designer-set.
  std::vector<int> targetCountForNextPos;  ///< cumulative kill counts; entry k ends wave k
  bool isBonusLevel = false;               ///< the template is an on-foot bonus run
  /// Boss templates: its children, in order, are the boss's jump points into the arena.
  engine::Ref<engine::Object> bossJumpPointsParent;

  float playerSpeed = 0.22f;  ///< walk step per physics step, world units
  std::vector<engine::Ref<PointControl>> playerPointList;  ///< hierarchy order under this object
  /// The living robots, in hierarchy order under the robot parent (dead ones are removed).
  std::vector<engine::Ref<EnemyMove>> enemyList;
  std::vector<engine::Ref<engine::Object>> enemyHipsList;  ///< each robot's hips, parallel to enemyList
  int playerPosIndex = 0;
  int killedEnemyCount = 0;
  int enemyCountInLive = 0;
  int stepCount = 0;     ///< the wave whose end the kill count is measured against
  int stepCountOld = 0;  ///< follows stepCount 2 s after each change
  bool isArrivePoint = true;
  bool isLookEnemy = true;
  engine::Ref<engine::Object> lookTransform;  ///< what the player turns to; empty for the point's yaw
  engine::Ref<engine::Object> lookAtHelperJX;  ///< the look marker (from ObjectManagerNew)
  engine::Ref<engine::Object> rotateHelper;    ///< its yaw is the wanted look direction
  bool isTurret = false;
  engine::Ref<engine::Object> turretTransform;  ///< the turret model shown at the turret point
  int turretIndex = 0;                          ///< the record's turretIndex at set-up
  engine::Ref<engine::Object> bossTransform;
  engine::Ref<EnemyInfoNew> enemyInfoNewBoss;
  std::vector<engine::Ref<engine::Object>> bossJumpPointsList;
  int bossPosIndex = 0;
  engine::Ref<engine::Object> confetti;  ///< made on arrival at the final wave's stop, shown at its end
  LootBoxDecision lootBoxDecision = LootBoxDecision::None;
  int activeLevel = 0;  ///< the record's levelInd at set-up
  bool isRightRotateActive = false;  ///< set by the arms, cleared by the look rule
  bool isLeftRotateActive = false;

  // Look-rule state (see FindLookAtPoint).
  float distance1 = 0, distance2 = 0, distance3 = 0, distance4 = 0;
  engine::Vec3 targetDir1, targetDir2;
  float angle1 = 0, angle2 = 0, angleBetween = 0;
  bool isKucuk5 = false;  ///< a robot is nearer than kNearDistance
  bool isBuyuk5 = false;  ///< every robot is at least kNearDistance away
  bool miniFix = false;
  bool rightHolding = false, leftHolding = false;
  bool isCameraTurnedLeft = false, isCameraTurnedRight = false;
  int enemyCountCamera = 0;
  engine::Ref<engine::Object> nearestEnemy;

  bool work = false;     ///< set-up done: the per-frame and per-step work runs
  bool isSetup = false;

  engine::Event MoveStarted;   ///< the player starts walking to the next point
  engine::Event MoveFinished;  ///< the player stopped at a point where the arms work
  engine::Event MachineDown;   ///< never raised

  // References taken at set-up.
  engine::Ref<PlayerController> player;
  engine::Ref<engine::BoxCollider> playerCollider;
  engine::Ref<engine::CapsuleCollider> rightHandCollider, leftHandCollider;
  engine::Ref<RightArmControllerNew> rightArmController;
  engine::Ref<LeftArmControllerNew> leftArmController;
  engine::Ref<engine::Object> rightArm, leftArm;
  engine::Ref<engine::Object> rightArmPivot, leftArmPivot;
  engine::Ref<engine::Object> rightHandParent, leftHandParent;
  engine::Ref<engine::Object> goldenDronePrefab, goldenDroneMachinePrefab;
  engine::Ref<engine::Object> goldenDrone;  ///< the in-level golden drone, when made
  engine::Ref<engine::Object> lootBoxChest;  ///< the chest made at walk-through point 1
  engine::Ref<RobotParentSingleton> robotParent;
  engine::Ref<MachineController> handMachine;
  engine::Ref<engine::Camera> mainCamera;
  engine::Ref<GameManager> gameManager;
  engine::Ref<ManagerJX> managerJX;

  bool IsBonusLevel() const { return isBonusLevel; }
  /// The point the player stands at or walks to; null past the path's end.
  PointControl* CurrentPoint() const { return PointAt(playerPosIndex); }

  /// Gathers the points, robots and references and starts the path. Called by the level
  /// builder 0.7 s after start, and by this component 5 s after start if not yet done.
  void Setup();
  /// A robot's death: counts the kill and ends the wave when its target is reached; a given
  /// robot leaves enemyList with its hips. Null only counts.
  void CheckEnemyCount(EnemyMove* enemyMove);
  /// The boss particle shows; 2 s later the after-boss win screen and the interstitial.
  void BossDead();
  void AfterInterAds();
  /// The door was punched open: 1 s later the player walks on.
  void OpenDoor();
  /// Stops the living robots that may walk now, and remembers them for PlayAllEnemy.
  void StopAllEnemy();
  /// Lets exactly the robots the last StopAllEnemy calls stopped walk again, then forgets them.
  void PlayAllEnemy();
  /// A barrel prop was struck at `barrelPosition`: every living robot of the current wave is
  /// blasted away from it (and dies).
  void BarrelBomb(engine::Vec3 barrelPosition);
  /// A long Blit hold was released: every living robot of the current wave is stunned.
  void ElectricalStun();
  void TurretChoosedAfter(int getTurretIndex);
  /// Swaps the turret shown at the current point for model `i`; nothing when `i` is turretIndex.
  void SetTurretStatus(int i);
  /// The shown turret's controller on and shooting.
  void TurretShootActive();
  /// Hand swap at the machine on one arm: the arm pulls back, changes hand model and returns.
  void RightHandGoMachine(int getHandIndex);
  void LeftHandGoMachine(int getHandIndex);
  /// Re-equips both arms from the record.
  void ChangeHand();
  /// Hand colliders off, MoveStarted, and the next point may be arrived at.
  void PlayerGoNextPos();
  /// The arms hit `target`: the player turns to it.
  void HitEnemy(engine::Object* target);

  /// The look rule: places the marker the player turns to, by how many robots of the wave live.
  void FindLookAtPoint();
  /// The arrival step at the current point (nothing on a bonus template).
  void CheckPointStatus();
  /// GameStart handler: the first wave's robots wake.
  void GameStarted();
  /// CallAfterWinScreen handler: the walk to the hand machine.
  void CalledAfterWinScreen();
  /// Moves the look target along the boss's jump points, one after the other.
  void BossGoArena();

  void Fields(engine::FieldVisitor& v) override;
  void Start() override;
  void Update() override;
  void FixedUpdate() override;

 private:
  engine::Routine SetupFallback();
  PointControl* PointAt(int index) const;
  engine::Transform* PlayerTransform() const;
  ZefkoPrefabGorvane* Hub() const;
  EnemyInfoNew* InfoOf(EnemyMove* robot) const;
  int LastTarget() const;
  /// The kill count at which the final wave starts; -1 with no waves.
  int FinalWaveStart() const;
  bool HasBoss() const;
  bool IsMachineLevel() const;
  void SetHandColliders(bool on);
  void ClearArmsHitDead();
  void PlaceMarker(engine::Vec3 position);
  void WakeWave();
  void WalkOnAfterWave();
  void GoOn();
  void LookAtNearestHips();
  void LookRuleMany(int count);
  void LookRuleTwo();
  void Turn(float dt);
  void BossMoveNext();
  /// The hand machine's tap; true when the tap belongs to the machine and the frame ends here.
  bool MachineTapEndsFrame();
  void CameraToPlayer();
  void OpenTurretChoice();
  void HandGoMachine(bool isRight, int handIndex);
  void SwapHandModel(bool isRight, int handIndex);

  /// The robots StopAllEnemy stopped, until PlayAllEnemy.
  std::vector<engine::Ref<EnemyMove>> stoppedRobots_;
  /// The turret model shown at the turret point (turretIndex keeps the record's choice).
  int shownTurretIndex_ = -1;
  bool warnedNoMarker_ = false;
};

}  // namespace game
