#pragma once
// The engine's audio service: it moves every enabled AudioSource on at the start of each
// frame and hands the frame's voices to a backend at its end.
//
//   engine.Service<AudioMixer>()    made on first use (the first enabled source makes it)
//
// Headless engines start on the null backend; windowed ones try SDL output (with its dummy
// driver as fallback) and keep the null backend when that fails. Either way playback state is
// the same: only what is heard differs. Opening SDL can take a moment: a host that wants
// sound makes the service at start-up, not on the first source of a level.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/LiveList.h"
#include "engine/System.h"
#include "engine/audio/AudioBackend.h"

namespace engine {

class Engine;
class AudioSource;

class AudioMixer : public System {
 public:
  explicit AudioMixer(Engine& engine);
  ~AudioMixer() override;
  AudioMixer(const AudioMixer&) = delete;
  AudioMixer& operator=(const AudioMixer&) = delete;

  /// Tries SDL output (see SdlAudioBackend::Open); true when it is in use. On failure the
  /// current backend stays.
  bool OpenSdlOutput();
  /// Replaces the backend (null for the null backend).
  void SetBackend(std::unique_ptr<AudioBackend> backend);
  AudioBackend& Backend() { return *backend_; }
  const char* BackendName() const { return backend_->Name(); }

  /// The voices handed to the backend at the end of the last frame.
  const std::vector<AudioVoice>& Voices() const { return voices_; }
  /// Sources the mixer moves on (the enabled ones), in the order they joined.
  size_t SourceCount() const { return sources_.Count(); }

  void BeginFrame() override;
  void EndOfFrame() override;

 private:
  friend class AudioSource;
  void Add(AudioSource* s);
  void Remove(AudioSource* s);
  uint64_t NextVoiceId() { return nextVoiceId_++; }

  Engine& engine_;
  std::unique_ptr<AudioBackend> backend_;
  LiveList<AudioSource> sources_;
  std::vector<AudioVoice> voices_;
  uint64_t nextVoiceId_ = 1;
};

}  // namespace engine
