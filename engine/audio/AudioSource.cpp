#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/audio/AudioMixer.h"

namespace engine {

namespace {

// Float frame times summed in double can fall a hair short of a float length (three 0.1f
// frames make 0.300000004, 0.3f is 0.300000012): that hair must not cost a whole extra frame.
constexpr double kEndTolerance = 1e-6;

float Finite(float v, float fallback) { return std::isfinite(v) ? v : fallback; }

}  // namespace

void AudioSource::Fields(FieldVisitor& v) {
  v.Field("clip", clip);
  v.Field("volume", volume);
  v.Field("pitch", pitch);
  v.Field("loop", loop);
  v.Field("playOnAwake", playOnAwake);
  v.Field("mute", mute);
}

void AudioSource::OnEnable() {
  mixer_ = &GetEngine().Service<AudioMixer>();
  mixer_->Add(this);
  if (playOnAwake) Play();
}

void AudioSource::OnDisable() {
  Stop();
  if (mixer_) mixer_->Remove(this);
  mixer_ = nullptr;
}

bool AudioSource::EnsureMixer(const char* call) {
  if (mixer_) return true;
  if (!IsActiveAndEnabled()) {
    Log().Warning("AudioSource on " + GetObject().Name() + " is disabled: " + call + " ignored");
    return false;
  }
  // Enabled on an active object but not woken yet: made while a loader's construction scope
  // is open (a source instantiated from an Awake). It joins the mixer now rather than lose
  // the sound; OnEnable follows when the scope closes.
  mixer_ = &GetEngine().Service<AudioMixer>();
  mixer_->Add(this);
  return true;
}

void AudioSource::Play() {
  if (!EnsureMixer("Play")) return;
  isPaused_ = false;
  main_.reset();
  if (!clip) {
    Log().Debug("AudioSource on " + GetObject().Name() + ": Play with no clip");
    return;
  }
  Voice v;
  v.id = mixer_->NextVoiceId();
  v.clip = clip;
  main_ = std::move(v);
}

void AudioSource::Stop() {
  main_.reset();
  oneShots_.clear();
  isPaused_ = false;
}

void AudioSource::Pause() {
  if (main_ || !oneShots_.empty()) isPaused_ = true;
}

void AudioSource::UnPause() { isPaused_ = false; }

void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> shot, float volumeScale) {
  if (!EnsureMixer("PlayOneShot")) return;
  if (!shot) return;
  Voice v;
  v.id = mixer_->NextVoiceId();
  v.clip = std::move(shot);
  v.volumeScale = std::isfinite(volumeScale) && volumeScale > 0 ? volumeScale : 0;
  oneShots_.push_back(std::move(v));
}

bool AudioSource::IsPlaying() const { return !isPaused_ && (main_ || !oneShots_.empty()); }

void AudioSource::SetPlaybackTime(double seconds) {
  if (!main_) return;
  const double length = main_->clip->Length();
  double t = std::isfinite(seconds) && seconds > 0 ? seconds : 0;
  if (loop && length > 0) {
    t = std::fmod(t, length);
  } else {
    t = std::min(t, length);
  }
  main_->position = t;
  ++main_->seek;
}

std::shared_ptr<const AudioClip> AudioSource::PlayingClip() const { return main_ ? main_->clip : clip; }

float AudioSource::EffectivePitch() const { return std::clamp(Finite(pitch, 0), 0.0f, kMaxAudioPitch); }

float AudioSource::EffectiveVolume(float scale) const {
  if (mute) return 0;
  return std::clamp(Finite(volume, 0), 0.0f, 1.0f) * scale;
}

void AudioSource::Advance(double seconds) {
  if (isPaused_ || !(seconds > 0)) return;
  const double step = seconds * EffectivePitch();
  // Returns false when a non-looping voice has reached its end.
  auto move = [step](Voice& v, bool loops) {
    v.position += step;
    const double length = v.clip->Length();
    if (v.position + kEndTolerance < length) return true;
    if (!loops) return false;
    v.position = length > 0 ? std::fmod(v.position, length) : 0;
    if (length - v.position < kEndTolerance) v.position = 0;
    return true;
  };
  if (main_ && !move(*main_, loop)) main_.reset();
  std::erase_if(oneShots_, [&](Voice& v) { return !move(v, false); });
}

void AudioSource::AppendVoices(std::vector<AudioVoice>& out) const {
  const float p = EffectivePitch();
  auto add = [&](const Voice& v, bool loops) {
    AudioVoice a;
    a.id = v.id;
    a.clip = v.clip;
    a.position = v.position;
    a.seek = v.seek;
    a.volume = EffectiveVolume(v.volumeScale);
    a.pitch = p;
    a.loop = loops;
    a.paused = isPaused_;
    out.push_back(std::move(a));
  };
  if (main_) add(*main_, loop);
  for (const Voice& v : oneShots_) add(v, false);
}

}  // namespace engine
