#include "game/core/CamSlowMotionDelay.h"

#include "engine/Engine.h"

namespace game {

void CamSlowMotionDelay::StartSlowMotionDelay(float duration) {
  StopRoutine(routine_);
  routine_ = StartRoutine(SlowMotion(duration));
}

engine::Routine CamSlowMotionDelay::SlowMotion(float duration) {
  isSlowMotionRunning_ = true;
  GetEngine().SetTimeScale(slowMotionTimeScale);
  co_await engine::WaitRealSeconds(duration);
  GetEngine().SetTimeScale(1);
  isSlowMotionRunning_ = false;
}

void CamSlowMotionDelay::OnDestroy() {
  // The routine dies with this helper (a level reload); the time scale must not stay slow.
  if (isSlowMotionRunning_) GetEngine().SetTimeScale(1);
}

}  // namespace game
