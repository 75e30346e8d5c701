#pragma once
// Where the mixer's voices end up: nowhere (NullAudioBackend) or a sound device
// (SdlAudioBackend). Playback state never depends on the backend: the simulation owns it.

#include <vector>

#include "engine/audio/AudioVoice.h"

namespace engine {

class AudioBackend {
 public:
  virtual ~AudioBackend() = default;
  /// A short name for logs ("null", "sdl:dummy", "sdl:pulseaudio").
  virtual const char* Name() const = 0;
  /// Main thread, once per frame: every voice that should sound now (paused ones included).
  /// Voices missing from the list are stopped. Must never block for long.
  virtual void Submit(const std::vector<AudioVoice>& voices) = 0;
};

}  // namespace engine
