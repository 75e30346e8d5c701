/*
 * Keeps the state of a haptics service that logs and records calls instead of vibrating.
 * PlayPreset, PlayContinuous and Stop all pass through Ready, which drops the call while the
 * switch is off, and finish in Note, which stamps the time and appends to record_. Whether a
 * continuous haptic is playing is not stored; it follows from comparing the engine's real time
 * with continuousUntil_.
 */
#include "engine/haptics/Haptics.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"

namespace engine {

namespace {

// The finite test comes first because std::clamp hands a NaN back unchanged. Unit(1.5) gives 1,
// but Unit(infinity) gives 0.
float Unit(float v) { return std::isfinite(v) ? std::clamp(v, 0.0f, 1.0f) : 0.0f; }

}  // namespace

const char* HapticPresetName(int preset) {
  switch (static_cast<HapticPreset>(preset)) {
    case HapticPreset::Success: return "Success";
    case HapticPreset::Warning: return "Warning";
    case HapticPreset::LightImpact: return "LightImpact";
    case HapticPreset::HeavyImpact: return "HeavyImpact";
    case HapticPreset::SoftImpact: return "SoftImpact";
  }
  // Numbers without an enumerator, such as 3, end here; PlayPreset uses the null to reject them.
  return nullptr;
}

Haptics::Haptics(Engine& engine) : engine_(engine) {}

void Haptics::Init() {
  if (isInitialised_) return;
  isInitialised_ = true;
  engine_.Log().Debug("haptics: ready (no vibration device on this platform)");
}

void Haptics::SetHapticsActive(bool on) {
  if (isActive_ == on) return;
  isActive_ = on;
  // Without this reset, switching back on before the old end time would make IsContinuousPlaying
  // true again.
  if (!on) continuousUntil_ = -1;
  engine_.Log().Debug(std::string("haptics: switched ") + (on ? "on" : "off"));
}

bool Haptics::Ready() {
  // Warns once and does not block: the result depends on isActive_ alone.
  if (!isInitialised_ && !warnedUninitialised_) {
    warnedUninitialised_ = true;
    engine_.Log().Warning("haptics: used before Init");
  }
  return isActive_;
}

double Haptics::Now() const { return engine_.GetTime().realtimeSinceStartup; }

void Haptics::Note(Played p, const std::string& text) {
  p.time = Now();
  record_.push_back(p);
  engine_.Log().Debug("haptics: " + text);
}

void Haptics::PlayPreset(int preset) {
  if (!Ready()) return;
  const char* name = HapticPresetName(preset);
  if (!name) {
    engine_.Log().Warning("haptics: unknown preset " + std::to_string(preset));
    return;
  }
  Played p;
  p.kind = Kind::Preset;
  p.preset = preset;
  Note(p, std::string("preset ") + name);
}

void Haptics::PlayContinuous(float amplitude, float frequency, float duration, HapticPreset fallback) {
  if (!Ready()) return;
  Played p;
  p.kind = Kind::Continuous;
  p.preset = static_cast<int>(fallback);
  p.amplitude = Unit(amplitude);
  p.frequency = Unit(frequency);
  // A zero duration is still recorded, but the strict comparison in IsContinuousPlaying treats it
  // as already over.
  p.duration = std::isfinite(duration) && duration > 0 ? duration : 0;
  continuousUntil_ = Now() + p.duration;
  Note(p, "continuous amplitude " + std::to_string(p.amplitude) + " frequency " + std::to_string(p.frequency) + " for " +
              std::to_string(p.duration) + " s");
}

void Haptics::Stop() {
  if (!Ready()) return;
  continuousUntil_ = -1;
  Played p;
  p.kind = Kind::Stop;
  Note(p, "stop");
}

bool Haptics::IsContinuousPlaying() const { return isActive_ && Now() < continuousUntil_; }

}  // namespace engine
