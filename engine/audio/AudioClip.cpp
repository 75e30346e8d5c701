/*
 * Makes clips by two routes. The static functions build a finished clip, with WAV data passing
 * through FromWav into the checks in Create. A clip made from designer data is first given a
 * folder and a logger by BindContent, then filled by Fields, which calls ReadBoundFile once a file
 * name is present. Length follows from the samples when there are some, and from the authored
 * value otherwise.
 */
#include "engine/audio/AudioClip.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "engine/Log.h"
#include "engine/audio/WavFile.h"

namespace engine {

namespace {

std::shared_ptr<AudioClip> FromWav(const WavFile& wav, std::string name, Logger& log) {
  // The WAV is const here, so its samples are copied once and then moved on into the clip.
  std::vector<int16_t> samples = wav.samples;
  return AudioClip::Create(std::move(name), std::move(samples), wav.channels, wav.sampleRate, log);
}

}  // namespace

std::shared_ptr<AudioClip> AudioClip::LoadWav(const std::string& path, Logger& log) {
  std::string error;
  std::optional<WavFile> wav = WavFile::Read(path, error);
  if (!wav) {
    log.Error("audio clip " + path + ": " + error);
    return nullptr;
  }
  auto clip = FromWav(*wav, std::filesystem::path(path).stem().string(), log);
  if (clip) clip->file_ = path;
  return clip;
}

std::shared_ptr<AudioClip> AudioClip::FromWavBytes(std::span<const uint8_t> bytes, std::string name, Logger& log) {
  std::string error;
  std::optional<WavFile> wav = WavFile::Parse(bytes, error);
  if (!wav) {
    log.Error("audio clip " + name + ": " + error);
    return nullptr;
  }
  return FromWav(*wav, std::move(name), log);
}

std::shared_ptr<AudioClip> AudioClip::Create(std::string name, std::vector<int16_t> samples, int channels, int frequency,
                                             Logger& log) {
  if ((channels != 1 && channels != 2) || frequency <= 0) {
    log.Error("audio clip " + name + ": " + std::to_string(channels) + " channels at " + std::to_string(frequency) +
              " Hz is not a playable format");
    return nullptr;
  }
  // Five samples in stereo would leave half a frame at the end, so they are refused.
  if (samples.size() % static_cast<size_t>(channels) != 0) {
    log.Error("audio clip " + name + ": sample count is not a whole number of frames");
    return nullptr;
  }
  auto clip = std::make_shared<AudioClip>();
  clip->name_ = std::move(name);
  clip->channels_ = channels;
  clip->frequency_ = frequency;
  clip->samples_ = std::move(samples);
  // Divided as double and narrowed last: 22050 frames at 44100 Hz give 0.5 s.
  clip->length_ = static_cast<float>(static_cast<double>(clip->SampleFrames()) / frequency);
  return clip;
}

std::shared_ptr<AudioClip> AudioClip::CreateSilent(std::string name, float seconds) {
  auto clip = std::make_shared<AudioClip>();
  clip->name_ = std::move(name);
  // The finite test also turns NaN and infinity into 0.
  clip->length_ = std::isfinite(seconds) && seconds > 0 ? seconds : 0;
  return clip;
}

void AudioClip::Fields(FieldVisitor& v) {
  v.Field("name", name_);
  v.Field("file", file_);
  // Only a clip without samples takes its length from data: a loaded clip's length is its
  // samples', and an authored value must not contradict them.
  float length = length_;
  v.Field("length", length);
  // Runs before the file is read, so an authored length remains in place if reading fails.
  if (samples_.empty()) length_ = std::isfinite(length) && length > 0 ? length : 0;
  if (name_.empty() && !ResourcePath().empty()) name_ = std::filesystem::path(ResourcePath()).filename().string();
  // A non-null logger marks a read still to be done, so BindContent has to come before the visit
  // that sets the file name.
  if (contentLog_ && !file_.empty()) ReadBoundFile();
}

void AudioClip::BindContent(std::string resourcesDir, Logger& log) {
  resourcesDir_ = std::move(resourcesDir);
  contentLog_ = &log;
}

namespace {

/// A file name from designer data stays inside the content folder: relative, no "." or ".."
/// part, no backslash or control character.
bool IsSafeRelativePath(const std::string& p) {
  if (p.empty() || p.front() == '/') return false;
  size_t start = 0;
  // The bound includes the end of the string so that an empty last part is seen: "a/" is refused
  // just like "a//b".
  while (start <= p.size()) {
    const size_t end = std::min(p.find('/', start), p.size());
    const std::string part = p.substr(start, end - start);
    if (part.empty() || part == "." || part == "..") return false;
    start = end + 1;
  }
  // Taken as unsigned, so bytes of 0x80 and up, as in UTF-8 names, do not count as negative and
  // fail the control character test.
  for (unsigned char c : p) {
    if (c < 0x20 || c == 0x7F || c == '\\') return false;
  }
  return true;
}

}  // namespace

void AudioClip::ReadBoundFile() {
  // Read once, before anything can play the clip: the output thread reads the samples
  // without a lock, so they never change after this.
  Logger& log = *contentLog_;
  // Cleared before any early return, so a failed read is not tried again on a later visit.
  contentLog_ = nullptr;
  const std::string& resource = ResourcePath();
  const std::string who = "audio clip " + (resource.empty() ? name_ : resource);
  if (name_.empty()) name_ = std::filesystem::path(file_).stem().string();
  if (!IsSafeRelativePath(file_)) {
    log.Error(who + ": file '" + file_ + "' must be a relative path inside the content folder");
    return;
  }
  // The file sits beside the clip's resource: a resource in "Audio" naming "Punch.wav" is read
  // from "Audio/Punch.wav" under the resources folder.
  const std::filesystem::path folder = std::filesystem::path(resource).parent_path();
  const std::string path = (std::filesystem::path(resourcesDir_) / folder / file_).string();
  std::string error;
  std::optional<WavFile> wav = WavFile::Read(path, error);
  if (!wav) {
    log.Error(who + ": " + path + ": " + error + " (the clip stays silent)");
    return;
  }
  channels_ = wav->channels;
  frequency_ = wav->sampleRate;
  samples_ = std::move(wav->samples);
  // Comes last because SampleFrames depends on the new channel count and samples.
  length_ = static_cast<float>(static_cast<double>(SampleFrames()) / frequency_);
}

}  // namespace engine
