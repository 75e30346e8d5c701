/*
 * Start gathers the jump points, the level builder and the camera's object, then hands the
 * player's body to a routine, so playerTransform is not set by Start itself and needs a null test.
 */
#include "game/robots/BossJumpPoints.h"

#include "engine/render/Camera.h"
#include "game/core/GameManager.h"
#include "game/levels/ManagerJX.h"
#include "game/levels/PlayerController.h"

namespace game {

void BossJumpPoints::Start() {
  auto& engine = GetEngine();
  gameManager = GameManager::Instance(engine);
  gameManagerJX = engine.FindObjectOfType<ManagerJX>();
  // Clearing first keeps a second Start from listing the points twice.
  bossJumpPointList.clear();
  if (gameManagerJX) {
    for (PointControl* p : gameManagerJX->GetObject().GetComponentsInChildren<PointControl>(true)) bossJumpPointList.emplace_back(p);
  }
  if (engine::Camera* cam = engine::Camera::Main(engine)) cameraMain = &cam->GetObject();
  StartRoutine(TakePlayer());
}

engine::Routine BossJumpPoints::TakePlayer() {
  co_await engine::WaitSeconds(0.5f);
  if (PlayerController* body = PlayerController::Instance(GetEngine())) playerTransform = &body->GetObject();
}

}  // namespace game
