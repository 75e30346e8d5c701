#pragma once
// The backend of headless runs and machines without sound: it hears nothing. Playback time,
// clip ends and isPlaying are tracked by the mixer as with any other backend.

#include "engine/audio/AudioBackend.h"

namespace engine {

class NullAudioBackend : public AudioBackend {
 public:
  const char* Name() const override { return "null"; }
  void Submit(const std::vector<AudioVoice>&) override {}
};

}  // namespace engine
