// The chest room's sound player: a cap of plays at once per sound, held for 0.7 × the clip's
// length of scaled time.
#include <gtest/gtest.h>

#include <algorithm>

#include "SoundTestRig.h"
#include "engine/audio/AudioMixer.h"
#include "game/core/SoundManager.h"

namespace {

using game::SoundManager;

// Every test gets its own rig, and so its own engine, which keeps slot counts and the instance
// from carrying over. The manager takes its audio source in Start, so the source has to be on the
// object before the constructor's one step.
class ChestRoomSoundTest : public ::testing::Test {
 protected:
  ChestRoomSoundTest() {
    auto* room = rig.e->CreateObject("ChestRoom");
    room->AddComponent<engine::AudioSource>()->playOnAwake = false;
    sounds = room->AddComponent<SoundManager>();
    sounds->KeyCollect.clip = soundtest::Rig::Clip("key", 1);
    rig.e->Step(1 / 60.0f);  // Start takes the audio source
  }
  // Counts voices in the mixer that carry the key clip, so the tests compare what really sounds
  // with the manager's own simultaneousPlayCount.
  long Heard() {
    const auto& voices = rig.e->Service<engine::AudioMixer>().Voices();
    return std::count_if(voices.begin(), voices.end(),
                         [&](const engine::AudioVoice& v) { return v.clip == sounds->KeyCollect.clip; });
  }
  soundtest::Rig rig;
  SoundManager* sounds = nullptr;
};

// The key clip lasts 1 s, so a slot is held for 0.7 s of scaled time. The 2 s at time scale 0 add
// nothing; after 0.65 s more the slots are still taken, and 0.1 s later the 0.7 s are over.
TEST_F(ChestRoomSoundTest, EightRequestsInOneFramePlaySevenUntilTheirSlotsFree) {
  EXPECT_EQ(SoundManager::Instance(*rig.e), sounds);
  ASSERT_TRUE(sounds->audioSource);
  // All eight requests come before the next step, so no slot can free up between them and the
  // eighth is dropped.
  for (int i = 0; i < 8; ++i) sounds->PlaySound(sounds->KeyCollect);
  rig.e->Step(1 / 60.0f);
  EXPECT_EQ(Heard(), 7);
  EXPECT_EQ(sounds->KeyCollect.simultaneousPlayCount, 7);

  // Slots are held in scaled time: frozen time keeps them taken.
  rig.e->SetTimeScale(0);
  rig.e->StepSeconds(2);
  EXPECT_EQ(sounds->KeyCollect.simultaneousPlayCount, 7);
  rig.e->SetTimeScale(1);
  rig.e->StepSeconds(0.65f);
  EXPECT_EQ(sounds->KeyCollect.simultaneousPlayCount, 7);
  rig.e->StepSeconds(0.1f);
  EXPECT_EQ(sounds->KeyCollect.simultaneousPlayCount, 0) << "free after 0.7 of the clip's second";
  sounds->PlaySound(sounds->KeyCollect);
  EXPECT_EQ(sounds->KeyCollect.simultaneousPlayCount, 1);
}

TEST_F(ChestRoomSoundTest, FollowsTheRecordsSoundSwitchAndSkipsSoundsWithoutClips) {
  rig.Record().soundOn = false;
  sounds->PlaySound(sounds->KeyCollect);
  rig.e->Step(1 / 60.0f);
  EXPECT_EQ(Heard(), 0);
  EXPECT_EQ(sounds->KeyCollect.simultaneousPlayCount, 0);

  rig.Record().soundOn = true;
  rig.Record().soundFXVolume = 0.5f;
  sounds->PlaySound(sounds->KeyCollect);
  rig.e->Step(1 / 60.0f);
  // Stops the test if nothing sounds; otherwise the loop below would pass over an empty list.
  ASSERT_EQ(Heard(), 1);
  for (const auto& v : rig.e->Service<engine::AudioMixer>().Voices()) EXPECT_FLOAT_EQ(v.volume, 0.5f);

  sounds->PlaySound(sounds->chestLocked);  // no clip authored
  EXPECT_EQ(sounds->chestLocked.simultaneousPlayCount, 0);
  EXPECT_TRUE(rig.e->Log().Contains("a sound without a clip", engine::LogLevel::Error));
}

// A manager created while another holds the instance does not move up later: after the first is
// destroyed the instance is null although the second still lives, and the third claims it on
// creation.
TEST_F(ChestRoomSoundTest, TheFirstLiveManagerIsTheInstance) {
  auto* second = rig.e->CreateObject("Another")->AddComponent<SoundManager>();
  EXPECT_EQ(SoundManager::Instance(*rig.e), sounds);
  rig.e->Destroy(&sounds->GetObject());
  rig.e->Step(1 / 60.0f);
  EXPECT_EQ(SoundManager::Instance(*rig.e), nullptr) << "a destroyed instance counts as absent";
  auto* third = rig.e->CreateObject("Third")->AddComponent<SoundManager>();
  EXPECT_EQ(SoundManager::Instance(*rig.e), third);
  (void)second;
}

}  // namespace
