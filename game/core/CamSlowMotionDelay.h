#pragma once
// Slow motion for a while: the global time scale drops for some seconds of real time, then
// returns to 1. Carried by the hub object.

#include "engine/Component.h"

namespace game {

class CamSlowMotionDelay : public engine::Component {
  ENGINE_COMPONENT(CamSlowMotionDelay)
 public:
  float slowMotionTimeScale = 0.2f;  ///< time scale during slow motion

  /// Time scale `slowMotionTimeScale` for `duration` seconds of real time, then 1. A call
  /// while slow motion runs starts the wait over.
  void StartSlowMotionDelay(float duration);

  void Fields(engine::FieldVisitor& v) override { v.Field("slowMotionTimeScale", slowMotionTimeScale); }
  void OnDestroy() override;

 private:
  engine::Routine SlowMotion(float duration);

  engine::RoutineHandle routine_;
  bool isSlowMotionRunning_ = false;
};

}  // namespace game
