/*
 * Passes haptic presets on to a VibrationController, looked up on first need and then kept; with
 * none in the scene, the request is silently dropped.
 */
#include "game/core/VibrateGorvane.h"

#include "engine/Engine.h"

namespace game {

void VibrateGorvane::Fields(engine::FieldVisitor& v) {
  v.Enum("myHapticType", myHapticType);
  v.Field("vibrationController", vibrationController);
}

void VibrateGorvane::VibrateMe(engine::HapticPreset hapticType) {
  if (!vibrationController) vibrationController = GetEngine().FindObjectOfType<VibrationController>();
  if (vibrationController) vibrationController->Vibrate(hapticType);
}

}  // namespace game
