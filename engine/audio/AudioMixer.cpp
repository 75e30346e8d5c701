/*
 * Runs the enabled sources through a frame: BeginFrame advances their playback, EndOfFrame gathers
 * their voices and submits them. The backend pointer is never null, as the constructor starts with
 * the null backend and SetBackend falls back to it.
 */
#include "engine/audio/AudioMixer.h"


#include "engine/Engine.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/audio/SdlAudioBackend.h"

namespace engine {

AudioMixer::AudioMixer(Engine& engine) : engine_(engine), backend_(std::make_unique<NullAudioBackend>()) {
  // Early in the frame's system order: sources are moved on before input and physics, so
  // everything after sees this frame's playback state.
  engine_.AddSystem(this, -100);
  if (!engine_.Options().headless) OpenSdlOutput();
}

AudioMixer::~AudioMixer() {
  engine_.RemoveSystem(this);
  // A source that outlives the mixer must not call Remove on it when disabled.
  for (AudioSource* s : sources_.Items()) s->mixer_ = nullptr;
}

bool AudioMixer::OpenSdlOutput() {
  std::unique_ptr<SdlAudioBackend> sdl = SdlAudioBackend::Open(engine_.Log());
  if (!sdl) return false;
  SetBackend(std::move(sdl));
  return true;
}

void AudioMixer::SetBackend(std::unique_ptr<AudioBackend> backend) {
  backend_ = backend ? std::move(backend) : std::make_unique<NullAudioBackend>();
  // Hands over the last gathered voices at once, without waiting for the frame to end.
  backend_->Submit(voices_);
}

void AudioMixer::BeginFrame() {
  // Unscaled time keeps sounds at their own speed when game time is slowed.
  const double dt = engine_.GetTime().unscaledDeltaTime;
  for (AudioSource* s : sources_.Items()) s->Advance(dt);
}

void AudioMixer::EndOfFrame() {
  // Rebuilt from nothing, so an ended voice drops out and the backend stops it.
  voices_.clear();
  for (AudioSource* s : sources_.Items()) s->AppendVoices(voices_);
  backend_->Submit(voices_);
}

void AudioMixer::Add(AudioSource* s) { sources_.Add(s); }

void AudioMixer::Remove(AudioSource* s) { sources_.Remove(s); }

}  // namespace engine
