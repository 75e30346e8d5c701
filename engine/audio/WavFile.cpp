/*
 * Converts between WAV bytes and 16-bit samples. Read loads a whole file and hands it to Parse,
 * which first walks the chunks to locate the format and the data, then checks the format, and
 * copies samples only once everything has passed. Write stores what Encode builds. Numbers are put
 * together and taken apart byte by byte, so the result does not depend on the machine's byte
 * order.
 */
#include "engine/audio/WavFile.h"

#include <cstdio>
#include <cstring>
#include <fstream>

namespace engine {

namespace {

constexpr uint16_t kFormatPcm = 1;
constexpr uint16_t kFormatExtensible = 0xFFFE;
constexpr int kMaxSampleRate = 384000;
constexpr uint64_t kMaxFileBytes = 256ull * 1024 * 1024;

// Low byte first: 0x44 0xAC gives 0xAC44, which is 44100.
uint16_t U16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }
uint32_t U32(const uint8_t* p) {
  // Each byte is widened before its shift; as a plain int, a top byte of 0x80 or more would not
  // fit when shifted by 24.
  return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) | (static_cast<uint32_t>(p[2]) << 16) |
         (static_cast<uint32_t>(p[3]) << 24);
}
// The caller must have four readable bytes at p; no terminator is looked at.
bool Tag(const uint8_t* p, const char* tag) { return std::memcmp(p, tag, 4) == 0; }

void Put16(std::vector<uint8_t>& out, uint16_t v) {
  out.push_back(static_cast<uint8_t>(v & 0xFF));
  out.push_back(static_cast<uint8_t>(v >> 8));
}
void Put32(std::vector<uint8_t>& out, uint32_t v) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>((v >> (8 * i)) & 0xFF));
}
void PutTag(std::vector<uint8_t>& out, const char* tag) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(tag[i]));
}

}  // namespace

std::optional<WavFile> WavFile::Parse(std::span<const uint8_t> bytes, std::string& error) {
  if (bytes.size() < 12) {
    error = bytes.empty() ? "empty file" : "too short for a RIFF header";
    return std::nullopt;
  }
  if (!Tag(bytes.data(), "RIFF") || !Tag(bytes.data() + 8, "WAVE")) {
    error = "not a RIFF/WAVE file";
    return std::nullopt;
  }
  // The RIFF size is often wrong in files written by streaming tools; the chunks themselves
  // are checked against the real length instead.
  const uint8_t* fmt = nullptr;
  uint32_t fmtSize = 0;
  const uint8_t* data = nullptr;
  uint32_t dataSize = 0;
  size_t at = 12;
  // Fewer than eight bytes left cannot hold a chunk header and are ignored.
  while (at + 8 <= bytes.size()) {
    const uint8_t* head = bytes.data() + at;
    const uint32_t size = U32(head + 4);
    const size_t body = at + 8;
    // The loop condition ensures body is at most the file size, so this subtraction cannot wrap,
    // whereas body + size could with a 32-bit size_t.
    if (size > bytes.size() - body) {
      error = "chunk '" + std::string(reinterpret_cast<const char*>(head), 4) + "' runs past the end of the file (truncated?)";
      return std::nullopt;
    }
    // The first chunk of each kind wins and later ones are skipped. Either may come first, as
    // nothing is interpreted until the walk is over.
    if (Tag(head, "fmt ") && !fmt) {
      fmt = bytes.data() + body;
      fmtSize = size;
    } else if (Tag(head, "data") && !data) {
      data = bytes.data() + body;
      dataSize = size;
    }
    // Chunks are padded to an even length; a missing pad byte at the very end is tolerated.
    at = body + size + (size & 1u);
  }
  if (!fmt) {
    error = "no 'fmt ' chunk";
    return std::nullopt;
  }
  // A zero-byte data chunk still sets the pointer, so null means missing, not empty.
  if (!data) {
    error = "no 'data' chunk";
    return std::nullopt;
  }
  // The fields read below end at byte 16.
  if (fmtSize < 16) {
    error = "'fmt ' chunk too short";
    return std::nullopt;
  }
  uint16_t format = U16(fmt);
  const uint16_t channels = U16(fmt + 2);
  const uint32_t rate = U32(fmt + 4);
  const uint16_t blockAlign = U16(fmt + 12);
  const uint16_t bits = U16(fmt + 14);
  if (format == kFormatExtensible) {
    // The real format is the first two bytes of the sub-format GUID.
    if (fmtSize < 40) {
      error = "extensible 'fmt ' chunk too short";
      return std::nullopt;
    }
    // 16 basic bytes, 2 of extension size, 2 of valid bits and 4 of channel mask put the
    // sub-format at 24.
    format = U16(fmt + 24);
  }
  if (format != kFormatPcm) {
    error = "format " + std::to_string(format) + " is not PCM";
    return std::nullopt;
  }
  if (bits != 16) {
    error = std::to_string(bits) + "-bit samples (only 16-bit PCM is read)";
    return std::nullopt;
  }
  if (channels != 1 && channels != 2) {
    error = std::to_string(channels) + " channels (only mono and stereo are read)";
    return std::nullopt;
  }
  if (rate == 0 || rate > kMaxSampleRate) {
    error = "sample rate " + std::to_string(rate) + " Hz is out of range";
    return std::nullopt;
  }
  // Must be 2 for mono and 4 for stereo. This also rules out zero before the division in the next
  // check.
  if (blockAlign != channels * 2) {
    error = "block size " + std::to_string(blockAlign) + " does not match " + std::to_string(channels) + " 16-bit channels";
    return std::nullopt;
  }
  if (dataSize % blockAlign != 0) {
    error = "data size " + std::to_string(dataSize) + " is not a whole number of frames";
    return std::nullopt;
  }
  WavFile out;
  out.channels = channels;
  out.sampleRate = static_cast<int>(rate);
  // Counts samples, not frames: 8 bytes of stereo are 4 samples in 2 frames.
  out.samples.resize(dataSize / 2);
  for (size_t i = 0; i < out.samples.size(); ++i) out.samples[i] = static_cast<int16_t>(U16(data + 2 * i));
  return out;
}

std::optional<WavFile> WavFile::Read(const std::string& path, std::string& error) {
  // Opened at the end so that tellg gives the size, which is checked before any memory is taken
  // for it.
  std::ifstream in(path, std::ios::binary | std::ios::ate);
  if (!in) {
    error = "cannot open";
    return std::nullopt;
  }
  const std::streamoff size = in.tellg();
  if (size < 0 || static_cast<uint64_t>(size) > kMaxFileBytes) {
    error = size < 0 ? "cannot read" : "file too large";
    return std::nullopt;
  }
  std::vector<uint8_t> bytes(static_cast<size_t>(size));
  in.seekg(0);
  // An empty file skips the read and goes on to Parse, which reports it as empty.
  if (!bytes.empty() && !in.read(reinterpret_cast<char*>(bytes.data()), size)) {
    error = "cannot read";
    return std::nullopt;
  }
  return Parse(bytes, error);
}

std::vector<uint8_t> WavFile::Encode() const {
  // Any channel count other than 2 is written as mono.
  const int ch = channels == 2 ? 2 : 1;
  // Division rounds down: 5 stereo samples give 2 frames and 8 data bytes.
  const uint32_t frames = static_cast<uint32_t>(samples.size() / static_cast<size_t>(ch));
  const uint32_t dataBytes = frames * static_cast<uint32_t>(ch) * 2;
  std::vector<uint8_t> out;
  out.reserve(44 + dataBytes);
  PutTag(out, "RIFF");
  // The size leaves out the tag and itself, 8 of the 44 header bytes; with 8 data bytes it is 44.
  Put32(out, 36 + dataBytes);
  PutTag(out, "WAVE");
  PutTag(out, "fmt ");
  Put32(out, 16);
  Put16(out, kFormatPcm);
  Put16(out, static_cast<uint16_t>(ch));
  Put32(out, static_cast<uint32_t>(sampleRate));
  Put32(out, static_cast<uint32_t>(sampleRate) * static_cast<uint32_t>(ch) * 2);
  Put16(out, static_cast<uint16_t>(ch * 2));
  Put16(out, 16);
  PutTag(out, "data");
  Put32(out, dataBytes);
  // Bounded by whole frames rather than samples.size(), so the body matches the dataBytes already
  // written in the header.
  for (size_t i = 0; i < static_cast<size_t>(frames) * static_cast<size_t>(ch); ++i) Put16(out, static_cast<uint16_t>(samples[i]));
  return out;
}

bool WavFile::Write(const std::string& path, std::string& error) const {
  const std::vector<uint8_t> bytes = Encode();
  // Truncating means a short sound written over a longer file leaves no old bytes at its tail.
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  if (!out || !out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()))) {
    error = "cannot write " + path;
    return false;
  }
  return true;
}

}  // namespace engine
