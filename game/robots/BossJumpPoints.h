#pragma once
// The boss's jump points into the arena: every PointControl below the level builder, and the
// player's body, taken 0.5 s after start. The path moves the boss itself.

#include <vector>

#include "engine/Routine.h"
#include "game/core/Singleton.h"
#include "game/levels/PointControl.h"

namespace game {

class GameManager;
class ManagerJX;

class BossJumpPoints : public Singleton<BossJumpPoints> {
  ENGINE_COMPONENT(BossJumpPoints)
 public:
  engine::Ref<engine::Object> playerTransform;
  int bossPosIndex = 0;
  std::vector<engine::Ref<PointControl>> bossJumpPointList;
  engine::Ref<GameManager> gameManager;
  float pointDistance = 0;
  float firstMoveTime = 0;
  engine::Ref<engine::Object> cameraMain;
  engine::Ref<ManagerJX> gameManagerJX;

  /// Has no caller: the first move's time from the distance to the next point.
  void BossJumpNextPoint() { firstMoveTime = bossPosIndex == 0 ? 0.5f : pointDistance * 0.1f; }

  void Start() override;

 private:
  engine::Routine TakePlayer();
};

}  // namespace game
