/*
 * Remembers the camera's and the player's objects at Start; ChangePos then hangs both under this
 * object, so that one tween moves them together.
 */
#include "game/levels/LevelParentController.h"

#include "engine/Engine.h"
#include "engine/tween/TweenManager.h"
#include "game/levels/CameraMovement.h"
#include "game/levels/PlayerController.h"

namespace game {

void LevelParentController::Start() {
  if (CameraMovement* camera = CameraMovement::Instance(GetEngine())) cameraTransform = &camera->GetObject();
  if (PlayerController* player = PlayerController::Instance(GetEngine())) playerTransform = &player->GetObject();
}

void LevelParentController::ChangePos() {
  engine::Object* camera = cameraTransform.Get();
  // Without a camera nothing happens, and the player isn't attached either.
  if (!camera) return;
  camera->GetTransform().SetParent(&GetTransform(), true);
  if (engine::Object* player = playerTransform.Get()) player->GetTransform().SetParent(&GetTransform(), true);
  // With this object at height 2 and the camera at 10, the target is -8: a shift of -10, which
  // brings the camera to 0.
  const float y = GetTransform().Position().y - camera->GetTransform().Position().y;
  GetEngine().Tweens().MoveY(GetTransform(), y, 0.1f);
}

}  // namespace game
