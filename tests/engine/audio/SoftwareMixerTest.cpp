// What the output thread renders: gains, channels, resampling, ends, loops and how it
// follows the simulation's voice list.
#include <gtest/gtest.h>

#include <vector>

#include "engine/Log.h"
#include "engine/audio/SoftwareMixer.h"

namespace {

using engine::AudioClip;
using engine::AudioVoice;
using engine::SoftwareMixer;

// Samples are interleaved when there are two channels: {16384, -16384, 16384, -16384} with
// channels 2 is two frames, each 16384 on the left and -16384 on the right.
std::shared_ptr<const AudioClip> Clip(std::vector<int16_t> samples, int channels, int rate) {
  engine::Logger log;
  return AudioClip::Create("c", std::move(samples), channels, rate, log);
}

// Position, seek and paused keep the defaults of AudioVoice; tests that need them set the fields
// on the returned voice before Sync.
AudioVoice Voice(uint64_t id, std::shared_ptr<const AudioClip> clip, float volume = 1, float pitch = 1, bool loop = false) {
  AudioVoice v;
  v.id = id;
  v.clip = std::move(clip);
  v.volume = volume;
  v.pitch = pitch;
  v.loop = loop;
  return v;
}

/// Mixes `frames` frames; returns the left channel (and the right in `right`).
std::vector<float> Render(SoftwareMixer& m, int frames, std::vector<float>* right = nullptr) {
  // Two floats per frame, left then right. The 99 is a marker: a mixer that added to the buffer
  // without clearing it, or left frames unwritten, would let it show up in the results, even when
  // no voice sounds.
  std::vector<float> out(2 * static_cast<size_t>(frames), 99.0f);
  m.Mix(out.data(), frames);
  std::vector<float> left;
  for (int i = 0; i < frames; ++i) {
    left.push_back(out[2 * i]);
    // Appends, so a test that passes the same vector twice has to clear it in between.
    if (right) right->push_back(out[2 * i + 1]);
  }
  return left;
}

// A 16-bit sample is divided by 32768. 16384 at volume 0.5 gives 8192 / 32768 = 0.25, which a
// float holds exactly, so the tests can compare with == instead of a tolerance.
constexpr float kQuarter = 8192 / 32768.0f;

TEST(AudioSoftwareMixer, AppliesVolumeAndKeepsStereoApart) {
  SoftwareMixer m(100);
  auto mono = Clip({16384, 16384, 16384, 16384}, 1, 100);
  auto stereo = Clip({16384, -16384, 16384, -16384}, 2, 100);
  std::vector<AudioVoice> voices{Voice(1, mono, 0.5f)};
  m.Sync(voices);
  std::vector<float> right;
  EXPECT_EQ(Render(m, 2, &right), (std::vector<float>{kQuarter, kQuarter}));
  EXPECT_EQ(right, (std::vector<float>{kQuarter, kQuarter}));

  // The new list no longer has id 1, so the mono voice must stop. If it still played, its 0.25
  // would add to the stereo voice and give 0.5 on the left and 0 on the right.
  voices = {Voice(2, stereo, 0.5f)};
  m.Sync(voices);
  right.clear();
  EXPECT_EQ(Render(m, 2, &right), (std::vector<float>{kQuarter, kQuarter}));
  EXPECT_EQ(right, (std::vector<float>{-kQuarter, -kQuarter}));
}

// Each output frame advances the read position by clipRate / outputRate × pitch clip frames. A 100
// Hz clip into 200 Hz at pitch 0.5 moves by 0.25, hence 0, 250, 500 and so on; 200 Hz into 100 Hz
// at pitch 1 moves by 2, reads 0 and 2000, and is past the four samples at the third frame.
struct RateCase {
  int clipRate;
  int outputRate;
  float pitch;
  std::vector<float> left;  // in clip sample units
};

// A ramp 0, 1000, 2000, 3000 read at different rates: linear interpolation between samples,
// silence after a non-looping end.
TEST(AudioSoftwareMixer, ResamplesLinearlyAndFallsSilentAtTheEnd) {
  const RateCase cases[] = {
      {100, 100, 1, {0, 1000, 2000, 3000, 0, 0}},
      {100, 200, 1, {0, 500, 1000, 1500, 2000, 2500}},
      {100, 100, 2, {0, 2000, 0, 0, 0, 0}},
      {100, 100, 0.5f, {0, 500, 1000, 1500, 2000, 2500}},
      {100, 200, 0.5f, {0, 250, 500, 750, 1000, 1250}},
      {200, 100, 1, {0, 2000, 0, 0, 0, 0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.clipRate << " Hz into " << c.outputRate << " Hz at pitch " << c.pitch);
    SoftwareMixer m(c.outputRate);
    std::vector<AudioVoice> voices{Voice(1, Clip({0, 1000, 2000, 3000}, 1, c.clipRate), 1, c.pitch)};
    m.Sync(voices);
    const std::vector<float> got = Render(m, 6);
    // Fatal on purpose: the loop below indexes c.left by the size of the result.
    ASSERT_EQ(got.size(), c.left.size());
    // Multiplying by 32768 brings the output back to clip sample units; the tolerance absorbs
    // float rounding in the interpolation.
    for (size_t i = 0; i < got.size(); ++i) EXPECT_NEAR(got[i] * 32768, c.left[i], 0.01) << "frame " << i;
  }
}

// The position moves by 100 / 200 = 0.5 per frame. At 1.5 the neighbour of the last sample is the
// first one, so the output is (1000 + 0) / 2 = 500; at 2.0 the position wraps to 0. Holding the
// last sample at the seam would give 1000 there, and fading to the end without wrapping would
// leave the second round silent.
TEST(AudioSoftwareMixer, LoopsWrapAndInterpolateAcrossTheSeam) {
  SoftwareMixer m(200);
  std::vector<AudioVoice> voices{Voice(1, Clip({0, 1000}, 1, 100), 1, 1, true)};
  m.Sync(voices);
  const std::vector<float> got = Render(m, 8);
  const float expected[] = {0, 500, 1000, 500, 0, 500, 1000, 500};
  for (size_t i = 0; i < 8; ++i) EXPECT_NEAR(got[i] * 32768, expected[i], 0.01) << "frame " << i;
}

// Clip and output both run at 100 Hz with pitch 1, so a voice moves one clip frame per rendered
// frame and a position in seconds times 100 is its frame.
TEST(AudioSoftwareMixer, FollowsTheVoiceList) {
  SoftwareMixer m(100);
  auto ramp = Clip({0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, 1, 100);
  std::vector<AudioVoice> voices{Voice(1, ramp)};
  m.Sync(voices);
  Render(m, 3);
  EXPECT_DOUBLE_EQ(m.FrameOf(1), 3);

  // The same voice again: it keeps its own place, not the simulation's.
  voices[0].position = 0.05;
  // Position now says 0.05 s, which is frame 5, but the seek value has not changed, so the mixer
  // stays at frame 3. Following the position on each Sync would make the sound jump whenever the
  // simulation and the output drift apart.
  m.Sync(voices);
  EXPECT_DOUBLE_EQ(m.FrameOf(1), 3);

  // A seek moves it; a new id starts at its position; a missing id stops.
  voices[0].seek = 1;
  voices.push_back(Voice(2, ramp));
  voices[1].position = 0.07;
  // Voice 1 has a changed seek value and goes to 0.05 × 100 = 5. Voice 2 is an id the mixer has
  // not met and starts at 0.07 × 100 = 7 without any seek.
  m.Sync(voices);
  EXPECT_DOUBLE_EQ(m.FrameOf(1), 5);
  EXPECT_DOUBLE_EQ(m.FrameOf(2), 7);
  voices.erase(voices.begin());
  m.Sync(voices);
  // FrameOf answers -1 for an id the mixer does not hold, which sets it apart from a voice waiting
  // at frame 0.
  EXPECT_EQ(m.FrameOf(1), -1);
  EXPECT_EQ(m.VoiceCount(), 1u);
}

TEST(AudioSoftwareMixer, SilentVoicesAddNothingButMutedOnesMoveOn) {
  SoftwareMixer m(100);
  auto loud = Clip(std::vector<int16_t>(50, 20000), 1, 100);
  AudioVoice paused = Voice(1, loud);
  paused.paused = true;
  // Four ways to be silent: paused, pitch 0, volume 0 and a clip made by CreateSilent. The loud
  // clip has 50 frames, so rendering 10 cannot reach its end and the silence must come from the
  // voice settings.
  std::vector<AudioVoice> voices{paused, Voice(2, loud, 1, 0), Voice(3, loud, 0), Voice(4, AudioClip::CreateSilent("s", 1))};
  m.Sync(voices);
  EXPECT_EQ(Render(m, 10), std::vector<float>(10, 0.0f));
  EXPECT_DOUBLE_EQ(m.FrameOf(1), 0);  // paused holds
  EXPECT_DOUBLE_EQ(m.FrameOf(2), 0);  // pitch 0 holds
  EXPECT_DOUBLE_EQ(m.FrameOf(3), 10);  // muted plays on
}

// Two voices at full level add up to about 1.99994 and then -2, which must come out as 1 and -1.
// One voice alone would give 32767 / 32768 on the first frame, so the exact 1.0 also shows that
// both were summed before the clamp.
TEST(AudioSoftwareMixer, ClampsTheSum) {
  SoftwareMixer m(100);
  auto full = Clip({32767, -32768}, 1, 100);
  std::vector<AudioVoice> voices{Voice(1, full, 1, 1, true), Voice(2, full, 1, 1, true)};
  m.Sync(voices);
  EXPECT_EQ(Render(m, 2), (std::vector<float>{1.0f, -1.0f}));
}

}  // namespace
