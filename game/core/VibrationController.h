#pragma once
// The haptics service of the hub object: plays the haptics library's presets and its
// continuous buzz. Whether anything is felt is the library's global switch, which the
// interface sets from the player record.

#include "engine/Component.h"
#include "engine/haptics/Haptics.h"

namespace game {

class VibrationController : public engine::Component {
  ENGINE_COMPONENT(VibrationController)
 public:
  bool _continuousActive = false;    ///< never set: a continuous haptic always plays
  float _amplitudeLastFrame = -1;    ///< not read
  float _frequencyLastFrame = -1;    ///< not read

  /// The engine's haptics service: the first one created while none lived, or null.
  static VibrationController* instance(engine::Engine& engine);

  /// Plays the preset `hapticType`.
  void Vibrate(engine::HapticPreset hapticType);
  /// Plays nothing (kept for callers that pass an intensity and a sharpness, 0 … 1).
  void Vibrate(float instensity, float sharpness);
  /// Plays nothing (kept for callers that add a duration, milliseconds).
  void Vibrate(float instensity, float sharpness, float duration);
  /// Stops when `_continuousActive`; otherwise a constant haptic of these amplitude and
  /// frequency (0 … 1) for `ContinuousDuration` real seconds, light impact where unsupported.
  virtual void ContinuousHaptics(float ContinuousAmplitude, float ContinuousFrequency, float ContinuousDuration);
  /// Stops what the haptics library plays now.
  void StopContinuousHaptic();

  void Awake() override;
};

}  // namespace game
