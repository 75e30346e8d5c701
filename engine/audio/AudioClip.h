#pragma once
// A sound: 16-bit samples at a rate, or only a length. Clips are shared, immutable once made
// (the mixer's audio thread reads the samples while the game runs), and may be silent: a
// clip with a length but no samples plays, and ends, like any other, without a sound.

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/Fields.h"

namespace engine {

class Logger;

class AudioClip : public Asset {
  ENGINE_ASSET(AudioClip)

 public:
  /// Loads a 16-bit PCM WAV file (see WavFile). A missing, truncated or malformed file logs an
  /// error naming `path` and gives null. The clip's name is the file name without folder
  /// and extension ("Audio/Punch.wav" → "Punch"), its File() the path.
  static std::shared_ptr<AudioClip> LoadWav(const std::string& path, Logger& log);
  /// The same from bytes already in memory; `name` names the clip and the error lines.
  static std::shared_ptr<AudioClip> FromWavBytes(std::span<const uint8_t> bytes, std::string name, Logger& log);
  /// A clip made in code from interleaved samples (`channels` 1 or 2, `frequency` in Hz > 0).
  /// Bad arguments log an error and give null.
  static std::shared_ptr<AudioClip> Create(std::string name, std::vector<int16_t> samples, int channels, int frequency,
                                           Logger& log);
  /// A silent clip `seconds` long (negative or non-finite lengths count as 0).
  static std::shared_ptr<AudioClip> CreateSilent(std::string name, float seconds);

  const std::string& Name() const { return name_; }
  /// Seconds.
  float Length() const { return length_; }
  /// 1 or 2.
  int Channels() const { return channels_; }
  /// Sample frames per second, Hz.
  int Frequency() const { return frequency_; }
  /// Frames (one sample per channel); 0 for a silent clip.
  int64_t SampleFrames() const { return channels_ > 0 ? static_cast<int64_t>(samples_.size()) / channels_ : 0; }
  /// Interleaved samples; empty for a silent clip.
  const std::vector<int16_t>& Samples() const { return samples_; }
  bool HasSamples() const { return !samples_.empty(); }

  /// Designer data: "name", "file" (a WAV file named relative to the clip's resource file,
  /// "Punch.wav") and, for a clip without samples, "length" (seconds). A clip bound to a
  /// content folder (BindContent) reads its file as soon as "file" is set; a file that cannot
  /// be read leaves the clip silent, with its authored length, and logs an error.
  void Fields(FieldVisitor& v) override;

  /// Lets the clip read its "file" from `resourcesDir` (the content's Resources folder) once,
  /// logging to `log`, which must outlive the reading of the clip's fields. The content
  /// registry's factory binds every clip it makes (RegisterAudioTypes).
  void BindContent(std::string resourcesDir, Logger& log);
  /// The WAV file named by the designer data, or the path LoadWav read ("" for none).
  const std::string& File() const { return file_; }

  AudioClip() = default;

 private:
  void ReadBoundFile();

  std::string name_;
  std::string file_;
  std::string resourcesDir_;
  Logger* contentLog_ = nullptr;
  float length_ = 0;
  int channels_ = 1;
  int frequency_ = 22050;
  std::vector<int16_t> samples_;
};

}  // namespace engine
