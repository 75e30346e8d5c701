// Clips from files, from code and from nothing; and the clips the game ships.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>

#include <unistd.h>

#include "engine/Log.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/WavFile.h"

namespace {

using engine::AudioClip;
using engine::Logger;
namespace fs = std::filesystem;

// Checks how AudioClip is built from WAV files, from samples in code and as silence, and what it
// reports when the input is bad. The fixture gives each test a scratch folder and a capturing
// Logger: Write puts bytes on disk, LoadWav reads them back, and the log shows whether an error
// was raised. The plain tests need no folder, and the last one walks the shipped content.
class AudioClipFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    // Process id plus test name keeps test processes running in parallel from sharing a folder,
    // which TearDown would otherwise delete under another test.
    dir_ = fs::temp_directory_path() / ("boltyard-audio-" + std::to_string(::getpid()) + "-" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(dir_);
    log_.SetCapture(true);
    log_.SetStderrLevel(engine::LogLevel::Off);
  }
  void TearDown() override { fs::remove_all(dir_); }
  std::string Write(const std::string& name, const std::vector<uint8_t>& bytes) {
    const std::string path = (dir_ / name).string();
    // The temporary stream closes at the end of the statement, so the bytes are on disk before the
    // caller loads the path.
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return path;
  }
  fs::path dir_;
  Logger log_;
};

TEST_F(AudioClipFiles, LoadsAWavWithItsNameLengthAndSamples) {
  engine::WavFile wav;
  wav.channels = 2;
  wav.sampleRate = 100;
  // Samples are interleaved, one per channel in each frame, so 100 values are 50 frames, and 50 /
  // 100 Hz gives 0.5 s.
  wav.samples.assign(2 * 50, 9);  // 50 frames: half a second
  const std::string path = Write("Punch.wav", wav.Encode());
  auto clip = AudioClip::LoadWav(path, log_);
  ASSERT_TRUE(clip);
  EXPECT_EQ(clip->Name(), "Punch");
  EXPECT_FLOAT_EQ(clip->Length(), 0.5f);
  EXPECT_EQ(clip->Channels(), 2);
  EXPECT_EQ(clip->Frequency(), 100);
  EXPECT_EQ(clip->SampleFrames(), 50);
  EXPECT_EQ(clip->File(), path);
  EXPECT_STREQ(clip->AssetTypeName(), "AudioClip");
  EXPECT_TRUE(log_.Captured().empty());
}

TEST_F(AudioClipFiles, BadFilesGiveNullAndAnErrorNamingTheFile) {
  const std::string garbage = Write("Noise.wav", {'n', 'o', 't', ' ', 'a', ' ', 'w', 'a', 'v', 'e', '!', '!'});
  const std::string empty = Write("Empty.wav", {});
  for (const std::string& path : {garbage, empty, (dir_ / "Missing.wav").string()}) {
    SCOPED_TRACE(path);
    log_.ClearCaptured();
    EXPECT_FALSE(AudioClip::LoadWav(path, log_));
    EXPECT_TRUE(log_.Contains(path, engine::LogLevel::Error));
  }
}

TEST_F(AudioClipFiles, AZeroLengthWavIsAnEmptyClipNotAnError) {
  engine::WavFile wav;
  auto clip = AudioClip::LoadWav(Write("Nothing.wav", wav.Encode()), log_);
  ASSERT_TRUE(clip);
  EXPECT_EQ(clip->Length(), 0.0f);
  EXPECT_FALSE(clip->HasSamples());
}

// 441 samples at 44100 Hz last 0.01 s. The refused calls have three channels, a zero rate, and
// three samples that do not divide into stereo frames; each logs exactly one line.
TEST(AudioClip, CodeMadeClipsCheckTheirFormat) {
  Logger log;
  log.SetCapture(true);
  log.SetStderrLevel(engine::LogLevel::Off);
  auto ok = AudioClip::Create("Beep", std::vector<int16_t>(441, 1), 1, 44100, log);
  ASSERT_TRUE(ok);
  EXPECT_FLOAT_EQ(ok->Length(), 0.01f);
  EXPECT_FALSE(AudioClip::Create("Bad", {1, 2}, 3, 44100, log));
  EXPECT_FALSE(AudioClip::Create("Bad", {1, 2}, 1, 0, log));
  EXPECT_FALSE(AudioClip::Create("Bad", {1, 2, 3}, 2, 44100, log));
  EXPECT_EQ(log.Captured().size(), 3u);
}

TEST(AudioClip, SilentClipsHaveALengthAndNoSamples) {
  EXPECT_FLOAT_EQ(AudioClip::CreateSilent("Quiet", 1.25f)->Length(), 1.25f);
  EXPECT_FALSE(AudioClip::CreateSilent("Quiet", 1.25f)->HasSamples());
  EXPECT_EQ(AudioClip::CreateSilent("Neg", -3)->Length(), 0.0f);
  // NaN fails every ordered comparison, so a plain "below zero" check would let it through.
  EXPECT_EQ(AudioClip::CreateSilent("NaN", std::numeric_limits<float>::quiet_NaN())->Length(), 0.0f);
}

// The shipped clips: all readable, in the one format the synthesiser writes, and small.
TEST(AudioClip, ShippedClipsLoadAndStaySmall) {
  const fs::path dir = fs::path(BOLTYARD_CONTENT_DIR) / "Resources" / "Audio";
  Logger log;
  int count = 0;
  for (const auto& entry : fs::directory_iterator(dir)) {
    if (entry.path().extension() != ".wav") continue;
    ++count;
    SCOPED_TRACE(entry.path().string());
    auto clip = AudioClip::LoadWav(entry.path().string(), log);
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->Channels(), 1);
    EXPECT_EQ(clip->Frequency(), 22050);
    EXPECT_GT(clip->Length(), 0.0f);
    // Only the file name decides which size limit applies, so a music clip without "Music" in its
    // name is held to 100 KiB.
    const bool music = entry.path().stem().string().find("Music") != std::string::npos;
    EXPECT_LE(fs::file_size(entry.path()), music ? 400u * 1024 : 100u * 1024);
  }
  // Without this, a folder holding no WAV files would pass, as the loop body would never run.
  EXPECT_GT(count, 0);
}

}  // namespace
