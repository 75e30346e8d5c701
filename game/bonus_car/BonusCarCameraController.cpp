/*
 * Plays the start of a car run as overlapping tweens: camera and character turn first, then a
 * delayed call starts the road and sends the character away. A missing pose or manager is logged
 * and skipped, and the rest of the sequence still plays.
 */
#include "game/bonus_car/BonusCarCameraController.h"

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/tween/TweenManager.h"
#include "game/bonus_car/BonusCarManager.h"

namespace game {

namespace {
constexpr float kPoseSeconds = 1;
constexpr float kRoadDelay = 0.3f;
constexpr float kWalkSeconds = 3;
constexpr float kGoneDelay = 1;
const engine::Vec3 kProfTurn{0, 90, 0};
const engine::Vec3 kProfExit{-1, 0, 0};
}  // namespace

void BonusCarCameraController::Fields(engine::FieldVisitor& v) {
  v.Field("cameraShootTransform", cameraShootTransform);
  v.Field("profTransform", profTransform);
}

void BonusCarCameraController::TurretBonusLevelStart() {
  if (started_) return;
  // The flag is set before anything else, so a run with missing references also uses up the one
  // start.
  started_ = true;
  auto& tweens = GetEngine().Tweens();
  // The sequence plays whatever the time scale: the offer's success may come while paused.
  if (engine::Object* pose = cameraShootTransform.Get()) {
    tweens.Move(GetTransform(), pose->GetTransform().Position(), kPoseSeconds).SetIgnoreTimeScale(true);
    tweens.RotateQuaternion(GetTransform(), pose->GetTransform().Rotation(), kPoseSeconds).SetIgnoreTimeScale(true);
  } else {
    Log().Error("BonusCarCameraController: no cameraShootTransform; the camera stays where it is");
  }
  if (engine::Object* prof = profTransform.Get()) tweens.Rotate(prof->GetTransform(), kProfTurn, kPoseSeconds).SetIgnoreTimeScale(true);
  // The character's 1 s turn is still under way when this fires, so turning and walking overlap
  // for about 0.7 s.
  tweens.DelayedCall(this, kRoadDelay, [this] {
    if (BonusCarManager* manager = BonusCarManager::Instance(GetEngine())) {
      manager->MoveStart();
    } else {
      Log().Error("BonusCarCameraController: no BonusCarManager in the scene; the road does not start");
    }
    // The reference is read again because the character may have gone during the delay.
    engine::Object* prof = profTransform.Get();
    if (!prof) return;
    // The completion callback holds its own reference and tests it, since something else may
    // destroy the character during the walk.
    engine::Ref<engine::Object> keep = prof;
    GetEngine()
        .Tweens()
        .Move(prof->GetTransform(), kProfExit, kWalkSeconds)
        .SetIgnoreTimeScale(true)
        .OnComplete([this, keep] {
          // Counted from the start, the character goes after about 0.3 + 3 + 1 = 4.3 s.
          if (keep) GetEngine().Destroy(keep.Get(), kGoneDelay);
        });
  });
}

}  // namespace game
