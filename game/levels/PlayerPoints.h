#pragma once
// The level template's path: the points the player's body walks along, the level's robots and
// its waves by cumulative kill targets.

#include <vector>

#include "engine/Event.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "game/core/Singleton.h"
#include "game/levels/LootBoxDecision.h"
#include "game/levels/PointControl.h"

namespace game {

class EnemyMove;
class EnemyInfoNew;

class PlayerPoints : public Singleton<PlayerPoints> {
  ENGINE_COMPONENT(PlayerPoints)
 public:
  // Designer-set.
  std::vector<int> targetCountForNextPos;  ///< cumulative kill counts; entry k ends wave k
  bool isBonusLevel = false;               ///< the template is an on-foot bonus run
  engine::Ref<engine::Object> bossJumpPointsParent;

  float playerSpeed = 0.22f;  ///< walk step per physics step, world units
  std::vector<engine::Ref<PointControl>> playerPointList;
  std::vector<engine::Ref<EnemyMove>> enemyList;
  std::vector<engine::Ref<engine::Object>> enemyHipsList;
  int playerPosIndex = 0;
  int killedEnemyCount = 0;
  int enemyCountInLive = 0;
  int stepCount = 0;
  int stepCountOld = 0;
  bool isArrivePoint = true;
  bool isLookEnemy = true;
  bool isTurret = false;
  int turretIndex = 0;
  LootBoxDecision lootBoxDecision = LootBoxDecision::None;
  int activeLevel = 0;
  bool isRightRotateActive = false;
  bool isLeftRotateActive = false;
  bool work = false;
  bool isSetup = false;

  engine::Event MoveStarted;
  engine::Event MoveFinished;
  engine::Event MachineDown;  ///< never raised

  bool IsBonusLevel() const { return isBonusLevel; }

  void Setup();
  void CheckEnemyCount(EnemyMove* enemyMove);
  void BossDead();
  void AfterInterAds();
  void OpenDoor();
  void StopAllEnemy();
  void PlayAllEnemy();
  void TurretChoosedAfter(int getTurretIndex);
  void SetTurretStatus(int i);
  void TurretShootActive();
  void RightHandGoMachine(int getHandIndex);
  void LeftHandGoMachine(int getHandIndex);
  void ChangeHand();
  void PlayerGoNextPos();

  void Fields(engine::FieldVisitor& v) override;
  void Start() override;
};

}  // namespace game
