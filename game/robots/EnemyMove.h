#pragma once
// A robot's walking. This holds what the level's path drives today: the wave a robot belongs
// to and the walk switch. Walking itself arrives with the robots.

#include "engine/Component.h"

namespace game {

class EnemyMove : public engine::Component {
  ENGINE_COMPONENT(EnemyMove)
 public:
  /// The path's cumulative kill count at which this robot's wave starts.
  int enemyId = 0;
  /// Walking allowed.
  bool isReadyForMove = false;
  /// The height a boss walks at, set by the path after the boss's jump (world units).
  float bossPosY = 0;

  int EnemyId() const { return enemyId; }
  void SetEnemyId(int id) { enemyId = id; }
  bool IsReadyForMove() const { return isReadyForMove; }
  float BossPosY() const { return bossPosY; }
  void SetBossPosY(float y) { bossPosY = y; }

  /// Walking allowed; the character's "EnemyStatus" becomes 99 (walk).
  void CheckEnemyMove();
  /// Walking stops.
  void StopWalking();
  /// The character's "EnemyStatus" becomes 999 (stopped).
  void StopWalkingAnim();

  void Fields(engine::FieldVisitor& v) override;
};

}  // namespace game
