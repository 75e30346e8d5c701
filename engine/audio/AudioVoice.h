#pragma once
// One sound the mixer wants heard: what the main thread hands a backend every frame. A voice
// keeps its id for as long as it plays; a new Play makes a new id.

#include <cstdint>
#include <memory>

#include "engine/audio/AudioClip.h"

namespace engine {

/// The fastest playback rate anything plays at; higher pitches are taken as this.
inline constexpr float kMaxAudioPitch = 16.0f;

struct AudioVoice {
  /// Unique per mixer; 0 is never used.
  uint64_t id = 0;
  std::shared_ptr<const AudioClip> clip;
  /// Where the simulation has the voice, seconds into the clip. A backend that renders in
  /// real time keeps its own position and takes this one only for a new voice or a new `seek`.
  double position = 0;
  /// Changes whenever the simulation moves the position other than by playing on.
  uint32_t seek = 0;
  /// Linear gain, ≥ 0, with mute and every scale applied.
  float volume = 1;
  /// Playback rate: 1 as recorded, 0.5 half speed an octave down; 0 … kMaxAudioPitch.
  float pitch = 1;
  bool loop = false;
  bool paused = false;
};

}  // namespace engine
