#pragma once
// 16-bit PCM WAV files: the one sound format the content ships. The reader checks every size
// against the bytes it was given, so a truncated or hostile file gives an error, never a read
// past the end.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace engine {

class WavFile {
 public:
  /// 1 (mono) or 2 (stereo).
  int channels = 1;
  /// Frames per second, Hz.
  int sampleRate = 22050;
  /// Interleaved samples (left, right, left, … for stereo).
  std::vector<int16_t> samples;

  /// Whole frames (one sample per channel each).
  int64_t FrameCount() const { return channels > 0 ? static_cast<int64_t>(samples.size()) / channels : 0; }

  /// Reads a RIFF/WAVE file of 16-bit PCM (plain or extensible format), mono or stereo, any
  /// rate from 1 Hz to 384 kHz. Unknown chunks are skipped. On failure: nullopt, and `error`
  /// says why. A data chunk of zero bytes is a valid, empty file.
  static std::optional<WavFile> Parse(std::span<const uint8_t> bytes, std::string& error);
  /// Reads the file at `path` (see Parse); files above 256 MB are refused.
  static std::optional<WavFile> Read(const std::string& path, std::string& error);

  /// The canonical 44-byte-header file of these samples. A trailing partial frame is dropped.
  std::vector<uint8_t> Encode() const;
  /// Writes Encode() to `path`; false, with `error`, when it cannot.
  bool Write(const std::string& path, std::string& error) const;
};

}  // namespace engine
