/*
 * Fronts the engine's haptics service for presets and continuous haptics. Awake registers the
 * controller for instance() and initialises the service; the play and stop calls then go straight
 * to that service.
 */
#include "game/core/VibrationController.h"

#include "engine/Engine.h"

namespace game {

namespace {
struct VibrationControllerInstance {
  engine::Ref<VibrationController> instance;
};
}  // namespace

VibrationController* VibrationController::instance(engine::Engine& engine) {
  return engine.Service<VibrationControllerInstance>().instance.Get();
}

void VibrationController::Awake() {
  auto& slot = GetEngine().Service<VibrationControllerInstance>().instance;
  // The first live controller keeps the slot, yet Init below runs for each controller that wakes.
  if (!slot) slot = this;
  GetEngine().Service<engine::Haptics>().Init();
}

void VibrationController::Vibrate(engine::HapticPreset hapticType) {
  GetEngine().Service<engine::Haptics>().PlayPreset(hapticType);
}

void VibrationController::Vibrate(float /*instensity*/, float /*sharpness*/) {}

void VibrationController::Vibrate(float /*instensity*/, float /*sharpness*/, float /*duration*/) {}

void VibrationController::ContinuousHaptics(float ContinuousAmplitude, float ContinuousFrequency,
                                            float ContinuousDuration) {
  auto& haptics = GetEngine().Service<engine::Haptics>();
  // While _continuousActive is set, a call acts as a stop: the three values passed in are ignored
  // and no new haptic starts.
  if (_continuousActive) {
    haptics.Stop();
    return;
  }
  haptics.PlayContinuous(ContinuousAmplitude, ContinuousFrequency, ContinuousDuration,
                         engine::HapticPreset::LightImpact);
}

void VibrationController::StopContinuousHaptic() { GetEngine().Service<engine::Haptics>().Stop(); }

}  // namespace game
