#pragma once
// Renders voices to interleaved stereo float samples. It runs on the output thread: it keeps
// its own position per voice (the device's clock, not the frame clock) and only takes the
// simulation's position for a new voice or a seek. Resampling is linear interpolation.
// Not thread-safe by itself: the caller serialises Sync and Mix.

#include <vector>

#include "engine/audio/AudioVoice.h"

namespace engine {

class SoftwareMixer {
 public:
  /// `outputRate`: device frames per second, Hz (> 0; other values are taken as 44100).
  explicit SoftwareMixer(int outputRate);

  /// Adopts the simulation's voices: known ids keep their position (unless `seek` changed),
  /// new ids start at their `position`, ids no longer listed stop.
  void Sync(const std::vector<AudioVoice>& voices);
  /// Overwrites `frames` stereo frames (2 × `frames` floats) with the mix, clamped to [-1, 1].
  /// Silent, paused and pitch-0 voices add nothing; muted ones still move on.
  void Mix(float* out, int frames);

  int OutputRate() const { return rate_; }
  /// Voices held (finished ones included until the next Sync drops them).
  size_t VoiceCount() const { return playing_.size(); }
  /// The output position of voice `id` in clip frames; -1 when it is not held.
  double FrameOf(uint64_t id) const;

 private:
  struct Playing {
    AudioVoice voice;
    double frame = 0;  // clip frames
    bool finished = false;
  };
  void MixOne(Playing& p, float* out, int frames) const;

  int rate_;
  std::vector<Playing> playing_;
  std::vector<Playing> next_;
};

}  // namespace engine
