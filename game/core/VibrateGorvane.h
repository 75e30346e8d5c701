#pragma once
// Plays a haptic preset through the hub's haptics service for objects that carry no haptics
// code of their own (animation events, buttons).

#include "engine/Component.h"
#include "engine/haptics/Haptics.h"
#include "game/core/VibrationController.h"

namespace game {

class VibrateGorvane : public engine::Component {
  ENGINE_COMPONENT(VibrateGorvane)
 public:
  engine::HapticPreset myHapticType = engine::HapticPreset::LightImpact;  ///< what VibrateMyHapticType plays
  engine::Ref<VibrationController> vibrationController;  ///< found in the scene when not set

  void VibrateMe(engine::HapticPreset hapticType);
  void VibrateMyHapticType() { VibrateMe(myHapticType); }
  void SetupV(VibrationController* vibrationControllerIn) { vibrationController = vibrationControllerIn; }

  void Fields(engine::FieldVisitor& v) override;
};

}  // namespace game
