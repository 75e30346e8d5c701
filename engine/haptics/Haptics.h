#pragma once
// The haptics service: presets by number, a continuous buzz, stop, and a global switch.
// Nothing vibrates on this platform: every call that would play is logged at debug level and
// kept in a recorder that tests read.
//
//   engine.Service<Haptics>()

#include <string>
#include <vector>

namespace engine {

class Engine;

/// The preset numbers the game plays. Other numbers are unknown and play nothing.
enum class HapticPreset : int {
  Success = 1,
  Warning = 2,
  LightImpact = 4,
  HeavyImpact = 6,
  SoftImpact = 8,
};

/// The preset's name ("LightImpact"), or null for an unknown number.
const char* HapticPresetName(int preset);

class Haptics {
 public:
  explicit Haptics(Engine& engine);

  /// Readies the service. Calls before it still work, with one warning.
  void Init();
  bool IsInitialised() const { return isInitialised_; }

  /// The global switch (on at start). Off: nothing plays or is recorded, and switching off
  /// ends a continuous haptic.
  void SetHapticsActive(bool on);
  bool HapticsActive() const { return isActive_; }

  /// Plays preset `preset` (a HapticPreset number). An unknown number logs a warning.
  void PlayPreset(int preset);
  void PlayPreset(HapticPreset preset) { PlayPreset(static_cast<int>(preset)); }
  /// A constant haptic for `duration` seconds of real time: `amplitude` and `frequency` in
  /// 0 … 1 (clamped), `duration` ≥ 0. A device that cannot play it would play `fallback`.
  /// Replaces a continuous haptic already playing.
  void PlayContinuous(float amplitude, float frequency, float duration, HapticPreset fallback = HapticPreset::LightImpact);
  /// Stops what plays now (recorded even when nothing plays, so a test sees the call).
  void Stop();
  /// A continuous haptic started and neither stopped nor over (real time).
  bool IsContinuousPlaying() const;

  enum class Kind { Preset, Continuous, Stop };
  /// One call that played.
  struct Played {
    Kind kind = Kind::Preset;
    /// Engine real time of the call, seconds.
    double time = 0;
    /// The preset (Preset), or the fallback preset (Continuous).
    int preset = 0;
    float amplitude = 0;
    float frequency = 0;
    float duration = 0;
  };
  /// Everything played since the start (or the last ClearRecord), oldest first.
  const std::vector<Played>& Record() const { return record_; }
  void ClearRecord() { record_.clear(); }

 private:
  bool Ready();
  void Note(Played p, const std::string& text);
  double Now() const;

  Engine& engine_;
  bool isInitialised_ = false;
  bool warnedUninitialised_ = false;
  bool isActive_ = true;
  double continuousUntil_ = -1;
  std::vector<Played> record_;
};

}  // namespace engine
