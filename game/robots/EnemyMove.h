#pragma once
// A robot's walk: one step per physics step toward the player, with a step length chosen by
// the distance and the robot's kind. The path starts and stops it by wave.
//
// Steps are world units per physics step (0.02 s), not per second: beyond 11 units 0.036,
// beyond 9 0.024, under 2 0.003, otherwise the robot's own cruising step (a random 0.008 …
// 0.012, 0.02 … 0.045 for wheelers). The walk target is the player's position at the
// player's z + 1 and at the robot's own height (a boss's: bossPosY). The golden boss has its
// own table (0.025 / 0.02 / 0.01 / 0.002 beyond 9 / 6 / 3), a turret-point robot always
// steps 0.018, a hostage robot walks at 0.01 to the hostage cage (and stands while no cage is
// known), the boxer boss never moves. Each step lands exactly on the target when it is
// closer than one step, and the robot turns to look at the player (or the cage).
//
// Walking happens only while the level runs (GameManager::RunGame) and isReadyForMove.

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/animation/Animator.h"

namespace game {

class GameManager;
class EnemyProperty;

class EnemyMove : public engine::Component {
  ENGINE_COMPONENT(EnemyMove)
 public:
  /// The step length for a robot `distance` away from its target, by kind.
  struct Kind {
    bool isGoldenBoss = false;
    bool isTurretEnemy = false;
    bool isHostageEnemy = false;
    bool isBoxerBoss = false;
  };
  static float StepLength(const Kind& kind, float distance, float cruise);

  engine::Ref<engine::Object> playerTransform;
  engine::Vec3 playerPos;
  float distance = 0;
  engine::Ref<GameManager> gameManager;
  /// Walking allowed.
  bool isReadyForMove = false;
  bool isBoss = false, isGoldenBoss = false;
  /// The height a boss walks at, set by the path after the boss's jump (world units).
  float bossPosY = 0;
  float enemySpeed = 0.008f;       ///< step length this physics step
  float startEnemySpeed = 0.008f;  ///< the robot's own cruising step
  /// The path's cumulative kill count at which this robot's wave starts.
  int enemyId = 0;
  bool isWheelerRobot = false;  ///< designer-set: wheeler speeds
  bool isBoxerBoss = false;     ///< designer-set: the boxer boss
  bool isTurretEnemy = false;
  engine::Ref<engine::Animator> enemyAnim;
  bool isHostageEnemy = false;
  engine::Ref<engine::Object> hostageTransform;
  engine::Ref<EnemyProperty> enemyProperty;

  int EnemyId() const { return enemyId; }
  void SetEnemyId(int id) { enemyId = id; }
  bool IsReadyForMove() const { return isReadyForMove; }
  float BossPosY() const { return bossPosY; }
  void SetBossPosY(float y) { bossPosY = y; }
  bool IsBoxerBoss() const { return isBoxerBoss; }

  /// Walking allowed; "EnemyStatus" becomes 1001 with a shield, else 99.
  void CheckEnemyMove();
  /// Walking stops.
  void StopWalking();
  /// "EnemyStatus" becomes 999, or 1000 with a shield.
  void StopWalkingAnim();

  void Fields(engine::FieldVisitor& v) override;
  void Start() override;
  void FixedUpdate() override;

 private:
  bool HasShield() const;
  void SetStatus(int status);
};

}  // namespace game
