// The stage-music player (switch, volume, restart rule, fade) and the voice player.
#include <gtest/gtest.h>

#include <cmath>

#include "SoundTestRig.h"
#include "game/core/GiveMeTheMusicGorvane.h"
#include "game/core/PlayerVoiceGorvane.h"

namespace {

using game::GiveMeTheMusicGorvane;

// Holds two 8 s clips, long enough not to end during the shorter checks. The record's volume of
// 0.5 halves the entry volumes: entry 0 should sound at 0.8 × 0.5 = 0.4 and entry 1 at 0.4 × 0.5 =
// 0.2.
class MusicTest : public ::testing::Test {
 protected:
  MusicTest() {
    stage = soundtest::Rig::Clip("stage", 8);
    bonus = soundtest::Rig::Clip("bonus", 8);
    music = rig.AddUnderHub<GiveMeTheMusicGorvane>("Music", [&](GiveMeTheMusicGorvane& m) {
      m.stageMusics = {{"Stage", {stage, 0.8f}}, {"Bonus", {bonus, 0.4f}}};
    });
    rig.Record().music = true;
    rig.Record().musicVolume = 0.5f;
  }
  // Dereferences the player's source, so it must exist by the time a test calls this; the first
  // test asserts that it does.
  engine::AudioSource& Source() { return *music->audioSource; }

  soundtest::Rig rig;
  std::shared_ptr<engine::AudioClip> stage, bonus;
  GiveMeTheMusicGorvane* music = nullptr;
};

TEST_F(MusicTest, PlaysTheEntryLoopingAtItsVolumeTimesTheRecords) {
  ASSERT_TRUE(music->audioSource);
  EXPECT_EQ(Source().GetObject().GetTransform().Parent(), &music->GetTransform());
  music->PlayMusic(1);
  rig.e->StepFrames(10);
  EXPECT_TRUE(Source().IsPlaying());
  EXPECT_TRUE(Source().loop);
  EXPECT_EQ(Source().PlayingClip(), bonus);
  EXPECT_FLOAT_EQ(Source().volume, 0.4f * 0.5f);
  EXPECT_FLOAT_EQ(music->currentVolume, 0.4f * 0.5f);
  EXPECT_EQ(music->stageMusicIndGlobal, 1);

  // The player picks up the hub's slow-motion flag and the record's switch frame by frame, so a
  // step has to follow each change before pitch or volume is read.
  rig.hub->slowMotionEffect = true;
  rig.e->Step(1 / 60.0f);
  EXPECT_FLOAT_EQ(Source().pitch, 0.5f);
  rig.hub->slowMotionEffect = false;
  rig.e->Step(1 / 60.0f);
  EXPECT_EQ(Source().pitch, 1.0f);
  rig.Record().music = false;
  rig.e->Step(1 / 60.0f);
  EXPECT_EQ(Source().volume, 0.0f) << "music switched off is silent";

  // The list has two entries, so valid indices are 0 and 1; these two calls try one past the end
  // and one below the start.
  music->PlayMusic(2);
  music->PlayMusic(-1);
  EXPECT_TRUE(rig.e->Log().Contains("no stage music 2", engine::LogLevel::Error));
  EXPECT_EQ(music->stageMusicIndGlobal, 1) << "a bad index changes nothing";
  EXPECT_EQ(Source().PlayingClip(), bonus);
}

// Sixty frames bring playback to about 1 s. A repeated request leaves that position alone while
// the music runs, but goes back to 0 once EndMusic has begun the fade.
TEST_F(MusicTest, PlayingTheSameEntryAgainOnlyRestartsAfterTheMusicEnded) {
  music->PlayMusic(0);
  rig.e->StepFrames(60);
  const double t = Source().PlaybackTime();
  ASSERT_GT(t, 0.9);
  music->PlayMusic(0);
  EXPECT_EQ(Source().PlaybackTime(), t) << "already playing: nothing happens";

  music->EndMusic();
  rig.e->StepFrames(30);
  ASSERT_LT(Source().volume, 0.4f);
  music->PlayMusic(0);
  EXPECT_EQ(Source().PlaybackTime(), 0.0) << "an ending music starts over";
  EXPECT_FALSE(music->musicEnd);
  // The faded volume is put right on the next frame, back to 0.8 × 0.5 = 0.4.
  rig.e->Step(1 / 60.0f);
  EXPECT_FLOAT_EQ(Source().volume, 0.8f * 0.5f);

  music->PlayMusic(1);
  EXPECT_EQ(Source().PlayingClip(), bonus) << "another entry always switches";
}

// Falling to 0.70 in 60 frames means a factor of about 0.994 per frame. Ten such stretches, 600
// frames, give 0.7 to the tenth power, about 0.028, which lies within the 0.003 allowed around
// 0.03.
TEST_F(MusicTest, EndingFadesExponentiallyAtSixtyFramesPerSecond) {
  music->PlayMusic(0);
  rig.e->Step(1 / 60.0f);
  const float start = Source().volume;
  ASSERT_FLOAT_EQ(start, 0.4f);
  music->EndMusic();
  rig.e->StepFrames(60);
  EXPECT_NEAR(Source().volume / start, 0.70f, 0.01f);
  rig.e->StepFrames(540);
  EXPECT_NEAR(Source().volume / start, 0.03f, 0.003f);
  EXPECT_TRUE(Source().IsPlaying()) << "the fade only turns it down";

  // Frozen time freezes the fade.
  const float now = Source().volume;
  rig.e->SetTimeScale(0);
  rig.e->StepFrames(60);
  EXPECT_EQ(Source().volume, now);
}

// The voice list has a single entry with id 3, volume 0.8 and a 1 s clip.
class VoiceTest : public ::testing::Test {
 protected:
  VoiceTest() {
    line = soundtest::Rig::Clip("line", 1);
    voice = rig.AddUnderHub<game::PlayerVoiceGorvane>("Voice", [&](game::PlayerVoiceGorvane& v) {
      game::AudioClipsGorvane a;
      a.id = 3;
      a.volume = 0.8f;
      a.clip = {line};
      v.AudioList = {a};
    });
  }
  soundtest::Rig rig;
  std::shared_ptr<engine::AudioClip> line;
  game::PlayerVoiceGorvane* voice = nullptr;
};

TEST_F(VoiceTest, SpeaksOneLineAtATimeAndHushesWhenSoundGoesOff) {
  ASSERT_TRUE(voice->_source);
  rig.Record().soundFXVolume = 0.5f;
  voice->Speech(3);
  EXPECT_TRUE(voice->_source->IsPlaying());
  // The entry's 0.8 and the record's 0.5 make 0.4; the voice player is expected to halve that
  // again, to 0.2.
  EXPECT_FLOAT_EQ(voice->_source->volume, 0.8f * 0.5f * 0.5f);
  rig.e->StepSeconds(0.5f);
  // Asked for at 0.5 s into the 1 s line. At 1.1 s the source is silent; a restarted line would
  // have run until 1.5 s and a queued one until 2 s.
  voice->Speech(3);
  rig.e->StepSeconds(0.6f);
  EXPECT_FALSE(voice->_source->IsPlaying()) << "the second request was dropped, the line played once";

  voice->Speech(3);
  // StopTalking silences the source within the call, whereas the record's switch below takes a
  // frame to do so. With the switch off, a new Speech does not start.
  voice->StopTalking();
  EXPECT_FALSE(voice->_source->IsPlaying());
  voice->Speech(3);
  rig.Record().soundOn = false;
  rig.e->Step(1 / 60.0f);
  EXPECT_FALSE(voice->_source->IsPlaying());
  voice->Speech(3);
  EXPECT_FALSE(voice->_source->IsPlaying());
}

}  // namespace
