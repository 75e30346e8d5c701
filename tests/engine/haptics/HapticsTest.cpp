// The haptics stand-in: the global switch, the recorder and continuous playback over real time.
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/haptics/Haptics.h"

namespace {

using engine::Engine;
using engine::HapticPreset;
using engine::Haptics;

// Plays haptics through the service and checks the record it keeps, whose entries hold kind,
// preset, time and playback values. The fixture calls Init first, so the tests built on it start
// with a ready service. Stepping the engine supplies the real time that stamps the entries and
// ends continuous playback.
class HapticsTest : public ::testing::Test {
 protected:
  HapticsTest() : h(e.Service<Haptics>()) {
    e.Log().SetCapture(true);
    e.Log().SetStderrLevel(engine::LogLevel::Off);
    h.Init();
  }
  Engine e;
  Haptics& h;
};

TEST_F(HapticsTest, RecordsWhatPlayedWithTheRealTime) {
  e.StepFrames(5, 0.1f);
  h.PlayPreset(HapticPreset::HeavyImpact);
  e.SetTimeScale(0);  // haptics live in real time
  e.StepFrames(5, 0.1f);
  h.PlayContinuous(0.3f, 2.0f, 30, HapticPreset::SoftImpact);
  h.Stop();
  ASSERT_EQ(h.Record().size(), 3u);
  const auto& r = h.Record();
  EXPECT_EQ(r[0].kind, Haptics::Kind::Preset);
  EXPECT_EQ(r[0].preset, 6);
  // Five steps of 0.1 s give 0.5. The next five run at time scale 0 and still bring the second
  // entry to 1.0.
  EXPECT_NEAR(r[0].time, 0.5, 1e-6);
  EXPECT_EQ(r[1].kind, Haptics::Kind::Continuous);
  EXPECT_NEAR(r[1].time, 1.0, 1e-6);
  EXPECT_FLOAT_EQ(r[1].amplitude, 0.3f);
  EXPECT_FLOAT_EQ(r[1].frequency, 1.0f);  // clamped to the unit range
  EXPECT_FLOAT_EQ(r[1].duration, 30.0f);
  EXPECT_EQ(r[1].preset, 8);
  EXPECT_EQ(r[2].kind, Haptics::Kind::Stop);
  EXPECT_TRUE(e.Log().Contains("haptics: preset HeavyImpact", engine::LogLevel::Debug));
}

TEST_F(HapticsTest, SwitchedOffNothingPlays) {
  h.PlayContinuous(1, 1, 10);
  EXPECT_TRUE(h.IsContinuousPlaying());
  h.ClearRecord();
  // Switching off ends the running playback without adding a Stop entry, as the empty record below
  // shows.
  h.SetHapticsActive(false);
  EXPECT_FALSE(h.IsContinuousPlaying());
  h.PlayPreset(HapticPreset::Success);
  h.PlayContinuous(1, 1, 10);
  h.Stop();
  EXPECT_TRUE(h.Record().empty());
  EXPECT_FALSE(h.IsContinuousPlaying());
  h.SetHapticsActive(true);
  h.PlayPreset(HapticPreset::Success);
  EXPECT_EQ(h.Record().size(), 1u);
}

TEST_F(HapticsTest, ContinuousEndsAfterItsDurationOrAStop) {
  h.PlayContinuous(0.5f, 0.5f, 1.0f);
  e.SetTimeScale(0);
  // After nine steps 0.9 s of the 1 s have passed, after two more 1.1 s. The checks avoid exactly
  // 1.0, where float rounding would decide.
  e.StepFrames(9, 0.1f);
  EXPECT_TRUE(h.IsContinuousPlaying());
  e.StepFrames(2, 0.1f);
  EXPECT_FALSE(h.IsContinuousPlaying());
  h.PlayContinuous(0.5f, 0.5f, 5.0f);
  h.Stop();
  EXPECT_FALSE(h.IsContinuousPlaying());
}

TEST_F(HapticsTest, UnknownPresetsPlayNothingAndSayWhy) {
  for (int preset : {1, 2, 4, 6, 8}) h.PlayPreset(preset);
  for (int preset : {0, 3, 9, -1}) h.PlayPreset(preset);
  // Only the five known numbers are recorded, so index 4 is the last of them, preset 8.
  ASSERT_EQ(h.Record().size(), 5u);
  EXPECT_EQ(h.Record()[4].preset, 8);
  EXPECT_TRUE(e.Log().Contains("unknown preset 3", engine::LogLevel::Warning));
  EXPECT_STREQ(engine::HapticPresetName(4), "LightImpact");
}

// Uses its own engine because the fixture would already have called Init.
TEST(Haptics, UseBeforeInitWarnsOnceAndStillPlays) {
  Engine e;
  e.Log().SetCapture(true);
  e.Log().SetStderrLevel(engine::LogLevel::Off);
  Haptics& h = e.Service<Haptics>();
  h.PlayPreset(HapticPreset::Warning);
  h.PlayPreset(HapticPreset::Warning);
  EXPECT_EQ(h.Record().size(), 2u);
  int warnings = 0;
  for (const auto& line : e.Log().Captured()) warnings += line.text.find("before Init") != std::string::npos ? 1 : 0;
  EXPECT_EQ(warnings, 1);
}

}  // namespace
