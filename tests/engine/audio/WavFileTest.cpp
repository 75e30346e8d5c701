// The WAV reader: what it accepts, what it refuses, and that no input makes it read out of bounds.
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "engine/audio/WavFile.h"

namespace {

using engine::WavFile;
using Bytes = std::vector<uint8_t>;

// WAV numbers are little-endian, so the low byte goes first whatever the byte order of the machine
// running the test.
void Put16(Bytes& b, uint16_t v) {
  b.push_back(static_cast<uint8_t>(v & 0xFF));
  b.push_back(static_cast<uint8_t>(v >> 8));
}
void Put32(Bytes& b, uint32_t v) {
  for (int i = 0; i < 4; ++i) b.push_back(static_cast<uint8_t>(v >> (8 * i)));
}
// Tags are exactly four bytes, so shorter names need their trailing blank, as in "fmt ".
void PutTag(Bytes& b, const char* t) {
  for (int i = 0; i < 4; ++i) b.push_back(static_cast<uint8_t>(t[i]));
}
// The size field counts the body alone, while an odd body is followed by a pad byte that keeps the
// next chunk on an even offset. The 3-byte LIST chunk thus says 3 but takes 8 + 3 + 1 = 12 bytes;
// a reader that forgets the pad looks for the next tag one byte early.
void Chunk(Bytes& b, const char* tag, const Bytes& body) {
  PutTag(b, tag);
  Put32(b, static_cast<uint32_t>(body.size()));
  b.insert(b.end(), body.begin(), body.end());
  if (body.size() % 2) b.push_back(0);
}

/// A hand-written file, built independently of WavFile::Encode.
struct Layout {
  // The defaults describe plain 16-bit mono PCM, so a case names only what it changes. Designated
  // initializers must follow the declaration order, so moving a field here can stop the cases from
  // compiling.
  uint16_t format = 1;
  uint16_t channels = 1;
  uint32_t rate = 22050;
  uint16_t bits = 16;
  int blockAlign = -1;  // -1: channels × 2
  // Used only when extensible is false; an extensible fmt chunk keeps the length its fields give
  // it.
  uint32_t fmtSize = 16;
  bool extensible = false;
  bool dataFirst = false;
  bool junkChunk = false;  // an odd-sized chunk before the others, with its pad byte
  bool withFmt = true;
  bool withData = true;
  Bytes data;
};

// The cast keeps the two's complement bits: -100 becomes 0xFF9C and is stored as 9C FF.
Bytes Samples(std::initializer_list<int16_t> s) {
  Bytes b;
  for (int16_t v : s) Put16(b, static_cast<uint16_t>(v));
  return b;
}

// Builds from the inside out, since each size field needs the finished length of what it encloses:
// the fmt body, then the chunks behind "WAVE", then the RIFF header. It checks nothing, so
// contradictory layouts come out as asked.
Bytes Make(const Layout& s) {
  Bytes fmt;
  // An extensible file carries the marker 0xFFFE here and its real format code in the first two
  // bytes of the GUID below. The reader has to look there to tell PCM from float.
  Put16(fmt, s.extensible ? 0xFFFE : s.format);
  Put16(fmt, s.channels);
  Put32(fmt, s.rate);
  Put32(fmt, s.rate * s.channels * (s.bits / 8));
  Put16(fmt, static_cast<uint16_t>(s.blockAlign >= 0 ? s.blockAlign : s.channels * 2));
  Put16(fmt, s.bits);
  if (s.extensible) {
    // The bytes that follow this field: 2 for the valid bits, 4 for the channel mask and 16 for
    // the GUID. The whole fmt body is then 16 + 2 + 22 = 40 bytes.
    Put16(fmt, 22);  // extension size
    Put16(fmt, s.bits);
    Put32(fmt, 3);  // channel mask
    Put16(fmt, s.format);
    for (int i = 0; i < 14; ++i) fmt.push_back(static_cast<uint8_t>(i));  // rest of the GUID
  }
  // Pads with zeros or cuts. 18 adds two zero bytes, an empty extension size; 14 cuts off the
  // bits-per-sample field, which makes the "short fmt" case.
  fmt.resize(s.extensible ? fmt.size() : s.fmtSize, 0);
  Bytes body;
  PutTag(body, "WAVE");
  if (s.junkChunk) Chunk(body, "LIST", Bytes{'a', 'b', 'c'});
  if (s.dataFirst && s.withData) Chunk(body, "data", s.data);
  if (s.withFmt) Chunk(body, "fmt ", fmt);
  if (!s.dataFirst && s.withData) Chunk(body, "data", s.data);
  Bytes out;
  PutTag(out, "RIFF");
  // The RIFF size includes the "WAVE" tag, which is already the start of the body, but not the 8
  // bytes of tag and size written here.
  Put32(out, static_cast<uint32_t>(body.size()));
  out.insert(out.end(), body.begin(), body.end());
  return out;
}

// The samples are interleaved, so the frame count expected of a case is their number divided by
// its channels: four stereo samples are two frames.
struct ValidCase {
  const char* name;
  Layout layout;
  int channels;
  int rate;
  std::vector<int16_t> samples;
};

TEST(AudioWav, ReadsValidFiles) {
  const ValidCase cases[] = {
      {"mono", {.data = Samples({0, 32767, -32768, 5})}, 1, 22050, {0, 32767, -32768, 5}},
      {"stereo keeps left then right",
       {.channels = 2, .rate = 44100, .data = Samples({100, -100, 200, -200})},
       2, 44100, {100, -100, 200, -200}},
      {"extensible PCM", {.channels = 2, .rate = 48000, .extensible = true, .data = Samples({1, 2})}, 2, 48000, {1, 2}},
      {"data before fmt, odd chunk skipped", {.dataFirst = true, .junkChunk = true, .data = Samples({7, 8, 9})}, 1, 22050, {7, 8, 9}},
      {"longer fmt chunk", {.rate = 8000, .fmtSize = 18, .data = Samples({3})}, 1, 8000, {3}},
      {"zero-length data", {.data = {}}, 1, 22050, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::string error;
    auto wav = WavFile::Parse(Make(c.layout), error);
    ASSERT_TRUE(wav) << error;
    EXPECT_EQ(wav->channels, c.channels);
    EXPECT_EQ(wav->sampleRate, c.rate);
    EXPECT_EQ(wav->samples, c.samples);
    EXPECT_EQ(wav->FrameCount(), static_cast<int64_t>(c.samples.size()) / c.channels);
  }
}

// A reader that trusted the size would take 0 to mean that no chunks follow; this one must go by
// the bytes it was given.
TEST(AudioWav, IgnoresAWrongRiffSize) {
  Bytes b = Make({.data = Samples({1, 2})});
  b[4] = b[5] = b[6] = b[7] = 0;  // as streaming writers leave it
  std::string error;
  auto wav = WavFile::Parse(b, error);
  ASSERT_TRUE(wav) << error;
  EXPECT_EQ(wav->samples, (std::vector<int16_t>{1, 2}));
}

// The error is matched by a fragment, which ties a case to the intended reason without fixing the
// whole message. Each case therefore keeps its other fields consistent: the 8-bit file has block
// size 1, so that its sample width is what gets refused.
struct BadCase {
  const char* name;
  Bytes bytes;
  const char* errorHas;
};

TEST(AudioWav, RefusesMalformedFilesWithAReason) {
  Bytes valid = Make({.data = Samples({1, 2, 3, 4})});
  // The data chunk still announces 8 bytes but only 5 are left.
  Bytes truncatedData(valid.begin(), valid.end() - 3);
  // 12 bytes of RIFF header and 8 of the fmt chunk's tag and size: the chunk promises 16 bytes and
  // has none.
  Bytes truncatedHeader(valid.begin(), valid.begin() + 20);
  Bytes hugeChunk = valid;
  // The RIFF header takes 12 bytes and the fmt chunk 24, so the data tag is at 36 and its size at
  // 40. With a size of 0xFFFFFFFF, a 32-bit end offset would wrap from 44 to 43 and seem to fit,
  // so the bounds check must not overflow.
  hugeChunk[40] = hugeChunk[41] = hugeChunk[42] = hugeChunk[43] = 0xFF;  // data size 4 GB
  Bytes garbage;
  for (int i = 0; i < 64; ++i) garbage.push_back(static_cast<uint8_t>(i * 37 + 11));
  const BadCase cases[] = {
      {"empty", {}, "empty"},
      {"a few bytes", {'R', 'I', 'F'}, "too short"},
      {"garbage", garbage, "not a RIFF"},
      {"truncated data", truncatedData, "truncated"},
      {"truncated header", truncatedHeader, "runs past the end"},
      {"chunk size past the end", hugeChunk, "runs past the end"},
      {"no fmt", Make({.withFmt = false, .data = Samples({1})}), "no 'fmt '"},
      {"no data", Make({.withData = false}), "no 'data'"},
      {"short fmt", Make({.fmtSize = 14, .data = Samples({1})}), "too short"},
      {"8-bit", Make({.bits = 8, .blockAlign = 1, .data = Bytes{1, 2}}), "8-bit"},
      {"float", Make({.format = 3, .bits = 32, .blockAlign = 4, .data = Bytes{0, 0, 0, 0}}), "not PCM"},
      {"extensible float", Make({.format = 3, .extensible = true, .data = Samples({1})}), "not PCM"},
      {"three channels", Make({.channels = 3, .data = Samples({1, 2, 3})}), "channels"},
      {"rate 0", Make({.rate = 0, .data = Samples({1})}), "out of range"},
      {"block size", Make({.channels = 2, .blockAlign = 2, .data = Samples({1, 2})}), "block size"},
      {"partial frame", Make({.channels = 2, .data = Samples({1, 2, 3})}), "whole number of frames"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::string error;
    EXPECT_FALSE(WavFile::Parse(c.bytes, error));
    EXPECT_NE(error.find(c.errorHas), std::string::npos) << error;
  }
}

// Every prefix and a few thousand corruptions of a valid file: the reader answers each
// (a file or an error) without reading outside the bytes (the sanitizer build checks that).
TEST(AudioWav, SurvivesEveryTruncationAndRandomCorruption) {
  // Stereo plus an odd chunk, so that the cuts and corruptions also hit the padding and the frame
  // arithmetic. The file is 12 + 12 + 24 + 20 = 68 bytes.
  const Bytes valid = Make({.channels = 2, .junkChunk = true, .data = Samples({1, 2, 3, 4, 5, 6})});
  for (size_t n = 0; n < valid.size(); ++n) {
    std::string error;
    auto wav = WavFile::Parse(std::span(valid.data(), n), error);
    if (wav) {
      // Whether a prefix is accepted is left open; an accepted one may not report more sample
      // bytes than it was given.
      EXPECT_LE(wav->samples.size() * 2, n);
    } else {
      EXPECT_FALSE(error.empty());
    }
  }
  // A fixed seed makes each run try the same corruptions, so a failing round can be repeated.
  std::mt19937 rng(7);
  for (int round = 0; round < 3000; ++round) {
    Bytes b = valid;
    const int flips = 1 + static_cast<int>(rng() % 4);
    // The same byte may be hit twice or get the value it already had, so a round can leave the
    // file valid. That is why the checks below accept both outcomes and test only what must hold
    // for a parsed file.
    for (int i = 0; i < flips; ++i) b[rng() % b.size()] = static_cast<uint8_t>(rng());
    std::string error;
    auto wav = WavFile::Parse(b, error);
    if (wav) {
      EXPECT_TRUE(wav->channels == 1 || wav->channels == 2);
      EXPECT_EQ(wav->samples.size() % static_cast<size_t>(wav->channels), 0u);
    }
  }
}

TEST(AudioWav, EncodeReadsBackAndDropsAPartialFrame) {
  WavFile stereo;
  stereo.channels = 2;
  stereo.sampleRate = 32000;
  stereo.samples = {1, -1, 2, -2, 3};  // the lone 3 is half a frame
  std::string error;
  const Bytes bytes = stereo.Encode();
  // The header is 12 bytes for RIFF, 24 for fmt and 8 for the data chunk's tag and size. Five
  // stereo samples hold two whole frames, 2 × 4 = 8 bytes.
  EXPECT_EQ(bytes.size(), 44u + 8u);
  auto back = WavFile::Parse(bytes, error);
  ASSERT_TRUE(back) << error;
  EXPECT_EQ(back->channels, 2);
  EXPECT_EQ(back->sampleRate, 32000);
  EXPECT_EQ(back->samples, (std::vector<int16_t>{1, -1, 2, -2}));
}

TEST(AudioWav, ReadReportsAMissingFile) {
  std::string error;
  EXPECT_FALSE(WavFile::Read("/nonexistent/dir/none.wav", error));
  // The whole message is compared, so it does not name the path; a caller that wants the file in
  // its report has to add it.
  EXPECT_EQ(error, "cannot open");
}

}  // namespace
