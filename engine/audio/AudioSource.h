#pragma once
// A sound player on a scene object: one clip played (and restarted) with Play, plus any
// number of one-shot sounds over it.
//
// Time: playback advances with the unscaled frame time × pitch, at the start of each frame
// (before FixedUpdate and Update), so the time scale never slows or stops sound; slowing a
// sound is the caller's business, through pitch. Pitch 0.5 plays at half speed, an octave
// down, and a clip lasts twice as long; pitch 0 holds the position (the source stays
// "playing", silently). Pitches below 0 are taken as 0, above kMaxAudioPitch as that.
//
// A non-looping sound ends once its position reaches the clip's length: the first frame
// whose Update sees the end sees IsPlaying() false. A looping one wraps. A null clip plays
// nothing; a silent clip (length, no samples) plays and ends on time without a sound.
//
// Disabling the source, or deactivating its object, stops it; enabling it plays its clip
// again when playOnAwake is set. Play on a disabled source is ignored with a warning.
// Play on a source that is enabled but not yet woken (made inside a loader's construction
// scope) plays at once.

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/Component.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioVoice.h"

namespace engine {

class AudioMixer;

class AudioSource : public Component {
  ENGINE_COMPONENT(AudioSource)

 public:
  /// What Play plays. Changing it does not touch a sound already playing.
  std::shared_ptr<AudioClip> clip;
  /// Linear gain 0 … 1 (values outside are clamped when heard); read every frame.
  float volume = 1;
  /// Playback rate (see above); read every frame.
  float pitch = 1;
  /// The Play sound starts over at its end; read every frame.
  bool loop = false;
  /// Play when the source becomes enabled (on creation, too).
  bool playOnAwake = true;
  /// Silences every sound of this source; they play on inaudibly.
  bool mute = false;

  void Fields(FieldVisitor& v) override;

  /// Starts `clip` from the beginning, replacing the sound Play started before (one-shots go
  /// on). With no clip it only stops that sound. Unpauses.
  void Play();
  /// Stops everything, one-shots included; the time goes back to 0.
  void Stop();
  /// Holds every sound where it is; IsPlaying() reads false until UnPause or Play.
  void Pause();
  void UnPause();
  /// Plays `shot` once over whatever plays, at volume × `volumeScale`, with the source's
  /// pitch and mute. A null clip does nothing.
  void PlayOneShot(std::shared_ptr<AudioClip> shot, float volumeScale = 1);

  /// A sound of this source (the Play one or a one-shot) is playing and not paused.
  bool IsPlaying() const;
  bool IsPaused() const { return isPaused_; }
  /// Seconds into the Play sound (0 when it is not playing).
  double PlaybackTime() const { return main_ ? main_->position : 0; }
  /// Moves the Play sound to `seconds` (clamped to the clip; wrapped for a loop). Does
  /// nothing when it is not playing or paused.
  void SetPlaybackTime(double seconds);
  /// The clip of the Play sound while it plays, else `clip` (may be null).
  std::shared_ptr<const AudioClip> PlayingClip() const;

  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class AudioMixer;
  struct Voice {
    uint64_t id = 0;
    std::shared_ptr<const AudioClip> clip;
    double position = 0;
    uint32_t seek = 0;
    float volumeScale = 1;
  };
  /// The mixer's frame step: moves every sound on by `seconds` of unscaled time.
  void Advance(double seconds);
  /// Appends this source's sounds, as a backend hears them.
  void AppendVoices(std::vector<AudioVoice>& out) const;
  bool EnsureMixer(const char* call);
  float EffectivePitch() const;
  float EffectiveVolume(float scale) const;

  AudioMixer* mixer_ = nullptr;
  std::optional<Voice> main_;
  std::vector<Voice> oneShots_;
  bool isPaused_ = false;
};

}  // namespace engine
