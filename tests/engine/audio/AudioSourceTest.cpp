// Playback state under the null backend: how sources start, move on, end, loop and stop,
// frame by frame, and what the mixer hands its backend.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/Engine.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"

namespace {

using engine::AudioClip;
using engine::AudioMixer;
using engine::AudioSource;
using engine::Engine;

class AudioSourceTest : public ::testing::Test {
 protected:
  AudioSourceTest() {
    e.Log().SetCapture(true);
    e.Log().SetStderrLevel(engine::LogLevel::Off);
  }
  AudioSource* Source(std::shared_ptr<AudioClip> clip, float pitch = 1, bool loop = false) {
    auto* s = e.CreateObject("speaker")->AddComponent<AudioSource>();
    s->clip = std::move(clip);
    s->pitch = pitch;
    s->loop = loop;
    return s;
  }
  const engine::AudioVoice* VoiceOf(uint64_t id) {
    for (const auto& v : e.Service<AudioMixer>().Voices()) {
      if (v.id == id) return &v;
    }
    return nullptr;
  }
  Engine e;
};

TEST_F(AudioSourceTest, HeadlessEnginesUseTheNullBackend) {
  Source(nullptr);
  EXPECT_STREQ(e.Service<AudioMixer>().BackendName(), "null");
}

struct TimingCase {
  float length;  // s
  float pitch;
  bool loop;
  float frame;   // s per frame
  int frames;    // frames stepped after Play
  bool playing;  // IsPlaying() then
  double time;   // PlaybackTime() then, s
};

// The end of a non-looping clip comes after length / pitch seconds of unscaled time, on the
// first frame that reaches it; a looping one wraps instead.
TEST_F(AudioSourceTest, PlaybackFollowsLengthPitchAndLoop) {
  const TimingCase cases[] = {
      {1.0f, 1.0f, false, 0.1f, 9, true, 0.9},
      {1.0f, 1.0f, false, 0.1f, 10, false, 0},
      {1.0f, 0.5f, false, 0.1f, 19, true, 0.95},  // slow motion: twice as long
      {1.0f, 0.5f, false, 0.1f, 20, false, 0},
      {1.0f, 2.0f, false, 0.1f, 4, true, 0.8},
      {1.0f, 2.0f, false, 0.1f, 5, false, 0},
      {0.5f, 1.0f, false, 1 / 60.0f, 29, true, 29 / 60.0},
      {0.5f, 1.0f, false, 1 / 60.0f, 30, false, 0},
      {0.3f, 1.0f, false, 0.1f, 3, false, 0},  // three 0.1f frames fall a hair short of 0.3f: still the end
      {0.0f, 1.0f, false, 0.1f, 0, true, 0},   // an empty clip plays until the next frame
      {0.0f, 1.0f, false, 0.1f, 1, false, 0},
      {0.25f, 0.0f, false, 0.1f, 100, true, 0},   // pitch 0 holds the sound
      {0.25f, -1.0f, false, 0.1f, 100, true, 0},  // so does a negative pitch
      {1.0f, 1.0f, true, 0.1f, 25, true, 0.5},
      {1.0f, 0.5f, true, 0.1f, 25, true, 0.25},
      {0.3f, 2.0f, true, 0.1f, 7, true, 0.2},
      {0.0f, 1.0f, true, 0.1f, 5, true, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << "length " << c.length << " pitch " << c.pitch << " loop " << c.loop << " frames "
                                      << c.frames);
    AudioSource* s = Source(AudioClip::CreateSilent("clip", c.length), c.pitch, c.loop);
    s->Play();
    e.StepFrames(c.frames, c.frame);
    EXPECT_EQ(s->IsPlaying(), c.playing);
    EXPECT_NEAR(s->PlaybackTime(), c.time, 1e-5);
    e.Destroy(&s->GetObject());
    e.Step(0);
  }
}

TEST_F(AudioSourceTest, ClipsWithSamplesEndAtTheirSampleLength) {
  auto clip = AudioClip::Create("tone", std::vector<int16_t>(2205, 100), 1, 22050, e.Log());  // 0.1 s
  AudioSource* s = Source(clip);
  s->Play();
  e.StepFrames(5, 0.02f);
  EXPECT_FALSE(s->IsPlaying());
}

// Audio runs on unscaled time: a paused game (time scale 0) keeps its music and effects going.
TEST_F(AudioSourceTest, TimeScaleZeroDoesNotStopAudioTime) {
  AudioSource* s = Source(AudioClip::CreateSilent("clip", 2.0f));
  s->Play();
  e.SetTimeScale(0);
  e.StepFrames(10, 0.1f);
  EXPECT_EQ(e.GetTime().time, 0.0);
  EXPECT_NEAR(s->PlaybackTime(), 1.0, 1e-5);
  e.StepFrames(10, 0.1f);
  EXPECT_FALSE(s->IsPlaying());
}

TEST_F(AudioSourceTest, StopPauseAndPlayAgain) {
  AudioSource* s = Source(AudioClip::CreateSilent("clip", 1.0f));
  s->Play();
  e.StepFrames(3, 0.1f);
  s->Pause();
  EXPECT_FALSE(s->IsPlaying());
  e.StepFrames(5, 0.1f);
  EXPECT_NEAR(s->PlaybackTime(), 0.3, 1e-5);
  s->UnPause();
  e.StepFrames(2, 0.1f);
  EXPECT_NEAR(s->PlaybackTime(), 0.5, 1e-5);
  EXPECT_TRUE(s->IsPlaying());

  s->Play();  // starts over
  EXPECT_EQ(s->PlaybackTime(), 0.0);
  e.StepFrames(2, 0.1f);
  EXPECT_NEAR(s->PlaybackTime(), 0.2, 1e-5);

  s->Stop();
  EXPECT_FALSE(s->IsPlaying());
  EXPECT_EQ(s->PlaybackTime(), 0.0);
  e.StepFrames(20, 0.1f);
  EXPECT_FALSE(s->IsPlaying());
}

TEST_F(AudioSourceTest, NullClipPlaysNothingQuietly) {
  AudioSource* s = Source(nullptr);
  s->Play();
  EXPECT_FALSE(s->IsPlaying());
  s->PlayOneShot(nullptr);
  EXPECT_FALSE(s->IsPlaying());
  e.Step(0.1f);
  EXPECT_TRUE(e.Service<AudioMixer>().Voices().empty());
  EXPECT_FALSE(e.Log().Contains("", engine::LogLevel::Warning));
  EXPECT_FALSE(e.Log().Contains("", engine::LogLevel::Error));
}

TEST_F(AudioSourceTest, DisablingStopsAndPlayOnAwakeStartsOnEnable) {
  AudioSource* s = Source(AudioClip::CreateSilent("clip", 5.0f));
  s->Play();
  e.Step(0.1f);
  s->GetObject().SetActive(false);
  EXPECT_FALSE(s->IsPlaying());
  s->Play();
  EXPECT_FALSE(s->IsPlaying());
  EXPECT_TRUE(e.Log().Contains("disabled", engine::LogLevel::Warning));
  EXPECT_EQ(e.Service<AudioMixer>().SourceCount(), 0u);

  s->playOnAwake = true;
  s->GetObject().SetActive(true);
  EXPECT_TRUE(s->IsPlaying());
  EXPECT_EQ(s->PlaybackTime(), 0.0);

  s->playOnAwake = false;
  s->SetEnabled(false);
  s->SetEnabled(true);
  EXPECT_FALSE(s->IsPlaying());
}

TEST_F(AudioSourceTest, LoadedSourcePlaysOnAwakeWithItsFields) {
  AudioSource* s;
  {
    Engine::ConstructionScope scope(e);
    s = e.CreateObject("music")->AddComponent<AudioSource>();
    s->clip = AudioClip::CreateSilent("loop", 1.0f);
    s->loop = true;
  }
  EXPECT_TRUE(s->IsPlaying());
  e.StepFrames(15, 0.1f);
  EXPECT_NEAR(s->PlaybackTime(), 0.5, 1e-5);
}

// A source instantiated from an Awake is not woken until the loader's scope closes; a Play
// on it then still sounds, and one destroyed before it ever woke leaves the mixer.
TEST_F(AudioSourceTest, PlayBeforeWakingStillPlays) {
  AudioSource* kept;
  AudioSource* dropped;
  {
    Engine::ConstructionScope scope(e);
    kept = e.CreateObject("kept")->AddComponent<AudioSource>();
    kept->playOnAwake = false;
    kept->clip = AudioClip::CreateSilent("c", 0.3f);
    kept->Play();
    EXPECT_TRUE(kept->IsPlaying());
    dropped = e.CreateObject("dropped")->AddComponent<AudioSource>();
    dropped->clip = kept->clip;
    dropped->PlayOneShot(kept->clip);
    e.Destroy(dropped);
  }
  EXPECT_TRUE(kept->IsPlaying());
  e.StepFrames(2, 0.1f);
  EXPECT_EQ(e.Service<AudioMixer>().SourceCount(), 1u);
  EXPECT_EQ(e.Service<AudioMixer>().Voices().size(), 1u);
  e.Step(0.1f);
  EXPECT_FALSE(kept->IsPlaying());
}

TEST_F(AudioSourceTest, OneShotsOverlapAndEndOnTheirOwn) {
  auto longClip = AudioClip::CreateSilent("long", 1.0f);
  auto shortClip = AudioClip::CreateSilent("short", 0.2f);
  AudioSource* s = Source(nullptr);
  s->volume = 0.5f;
  s->PlayOneShot(longClip, 0.5f);
  s->PlayOneShot(shortClip);
  e.Step(0.1f);
  ASSERT_EQ(e.Service<AudioMixer>().Voices().size(), 2u);
  EXPECT_FLOAT_EQ(e.Service<AudioMixer>().Voices()[0].volume, 0.25f);
  EXPECT_FLOAT_EQ(e.Service<AudioMixer>().Voices()[1].volume, 0.5f);
  e.Step(0.1f);
  EXPECT_EQ(e.Service<AudioMixer>().Voices().size(), 1u);
  EXPECT_TRUE(s->IsPlaying());
  EXPECT_EQ(s->PlaybackTime(), 0.0);  // the time is the Play sound's, and none plays
  e.StepFrames(8, 0.1f);
  EXPECT_FALSE(s->IsPlaying());

  s->PlayOneShot(longClip);
  s->Stop();
  EXPECT_FALSE(s->IsPlaying());
}

TEST_F(AudioSourceTest, TheBackendHearsMuteVolumePitchAndPauseAsTheyAreNow) {
  AudioSource* s = Source(AudioClip::CreateSilent("clip", 10.0f), 0.5f, true);
  s->volume = 3;  // clamped to 1
  s->Play();
  e.Step(0.1f);
  const auto& voices = e.Service<AudioMixer>().Voices();
  ASSERT_EQ(voices.size(), 1u);
  const uint64_t id = voices[0].id;
  EXPECT_FLOAT_EQ(voices[0].volume, 1.0f);
  EXPECT_FLOAT_EQ(voices[0].pitch, 0.5f);
  EXPECT_TRUE(voices[0].loop);
  EXPECT_NEAR(voices[0].position, 0.05, 1e-6);

  s->mute = true;
  s->pitch = 100;
  s->Pause();
  e.Step(0.1f);
  ASSERT_NE(VoiceOf(id), nullptr);
  EXPECT_EQ(VoiceOf(id)->volume, 0.0f);
  EXPECT_EQ(VoiceOf(id)->pitch, engine::kMaxAudioPitch);
  EXPECT_TRUE(VoiceOf(id)->paused);

  const uint32_t seek = VoiceOf(id)->seek;
  s->SetPlaybackTime(12.5);  // a loop wraps
  e.Step(0);
  EXPECT_NEAR(VoiceOf(id)->position, 2.5, 1e-6);
  EXPECT_NE(VoiceOf(id)->seek, seek);

  s->Play();  // a new sound: a new voice
  e.Step(0);
  EXPECT_EQ(VoiceOf(id), nullptr);
  EXPECT_EQ(e.Service<AudioMixer>().Voices().size(), 1u);
}

TEST_F(AudioSourceTest, ChangingTheClipLeavesTheSoundPlaying) {
  auto first = AudioClip::CreateSilent("first", 1.0f);
  AudioSource* s = Source(first);
  s->Play();
  s->clip = AudioClip::CreateSilent("second", 5.0f);
  EXPECT_EQ(s->PlayingClip(), first);
  e.StepFrames(10, 0.1f);
  EXPECT_FALSE(s->IsPlaying());  // the first clip's length still rules
  s->Play();
  EXPECT_EQ(s->PlayingClip()->Name(), "second");
}

TEST_F(AudioSourceTest, SeekingClampsToTheClip) {
  AudioSource* s = Source(AudioClip::CreateSilent("clip", 1.0f));
  s->SetPlaybackTime(0.5);  // not playing: nothing to move
  EXPECT_EQ(s->PlaybackTime(), 0.0);
  s->Play();
  s->SetPlaybackTime(-4);
  EXPECT_EQ(s->PlaybackTime(), 0.0);
  s->SetPlaybackTime(0.75);
  e.StepFrames(2, 0.1f);
  EXPECT_NEAR(s->PlaybackTime(), 0.95, 1e-5);
  s->SetPlaybackTime(7);
  e.Step(0.01f);
  EXPECT_FALSE(s->IsPlaying());
}

TEST_F(AudioSourceTest, DestroyedSourcesLeaveTheMixer) {
  AudioSource* a = Source(AudioClip::CreateSilent("a", 5.0f));
  AudioSource* b = Source(AudioClip::CreateSilent("b", 5.0f));
  a->Play();
  b->Play();
  e.Step(0.1f);
  EXPECT_EQ(e.Service<AudioMixer>().Voices().size(), 2u);
  e.Destroy(&a->GetObject());
  e.Step(0.1f);
  EXPECT_EQ(e.Service<AudioMixer>().SourceCount(), 1u);
  e.Step(0.1f);
  ASSERT_EQ(e.Service<AudioMixer>().Voices().size(), 1u);
  EXPECT_EQ(e.Service<AudioMixer>().Voices()[0].clip->Name(), "b");
}

}  // namespace
