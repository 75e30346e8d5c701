// Haptics through the hub's service, the two forwarders, and the slow-motion helper.
#include <gtest/gtest.h>

#include "SoundTestRig.h"
#include "engine/haptics/Haptics.h"
#include "game/core/CamSlowMotionDelay.h"
#include "game/core/MakeNoiseGorvane.h"
#include "game/core/PlaySoundGorvane.h"
#include "game/core/VibrateGorvane.h"
#include "game/core/VibrationController.h"

namespace {

using engine::HapticPreset;
using Kind = engine::Haptics::Kind;

// Both components sit on the rig's hub object, so destroying that object takes the slow-motion
// helper with it; the last test relies on this.
class HapticsTest : public ::testing::Test {
 protected:
  HapticsTest() {
    vibration = rig.hubObject->AddComponent<game::VibrationController>();
    slow = rig.hubObject->AddComponent<game::CamSlowMotionDelay>();
  }
  engine::Haptics& Haptics() { return rig.e->Service<engine::Haptics>(); }

  soundtest::Rig rig;
  game::VibrationController* vibration = nullptr;
  game::CamSlowMotionDelay* slow = nullptr;
};

TEST_F(HapticsTest, PresetsGoToTheHapticsServiceWhileItsSwitchIsOn) {
  EXPECT_EQ(game::VibrationController::instance(*rig.e), vibration);
  EXPECT_TRUE(Haptics().IsInitialised());
  for (HapticPreset p : {HapticPreset::Success, HapticPreset::Warning, HapticPreset::LightImpact,
                         HapticPreset::HeavyImpact, HapticPreset::SoftImpact}) {
    // Cleared for each preset, so a record of size 1 means this one call made exactly one entry.
    Haptics().ClearRecord();
    vibration->Vibrate(p);
    ASSERT_EQ(Haptics().Record().size(), 1u);
    EXPECT_EQ(Haptics().Record()[0].kind, Kind::Preset);
    EXPECT_EQ(Haptics().Record()[0].preset, static_cast<int>(p));
  }
  Haptics().ClearRecord();
  vibration->Vibrate(0.3f, 0.3f);
  vibration->Vibrate(0.3f, 0.3f, 30);
  EXPECT_TRUE(Haptics().Record().empty()) << "the intensity forms play nothing";

  // The record is still empty here, because the intensity forms above added nothing. Both calls
  // below would leave an entry with the switch on.
  Haptics().SetHapticsActive(false);
  vibration->Vibrate(HapticPreset::HeavyImpact);
  vibration->ContinuousHaptics(0.5f, 0.5f, 1);
  EXPECT_TRUE(Haptics().Record().empty()) << "the global switch is off";
}

TEST_F(HapticsTest, ContinuousHapticsPlayUntilStoppedOrStopWhenMarkedActive) {
  vibration->ContinuousHaptics(0.4f, 0.6f, 2);
  ASSERT_EQ(Haptics().Record().size(), 1u);
  // c refers into the service's record, so it is read in full before StopContinuousHaptic adds
  // another entry.
  const auto& c = Haptics().Record()[0];
  EXPECT_EQ(c.kind, Kind::Continuous);
  EXPECT_FLOAT_EQ(c.amplitude, 0.4f);
  EXPECT_FLOAT_EQ(c.frequency, 0.6f);
  EXPECT_FLOAT_EQ(c.duration, 2);
  EXPECT_EQ(c.preset, static_cast<int>(HapticPreset::LightImpact));
  EXPECT_TRUE(Haptics().IsContinuousPlaying());
  vibration->StopContinuousHaptic();
  EXPECT_FALSE(Haptics().IsContinuousPlaying());
  EXPECT_EQ(Haptics().Record().back().kind, Kind::Stop);

  // With the flag set by hand, the same call that started a haptic above now ends in a Stop entry
  // and nothing keeps playing.
  vibration->_continuousActive = true;
  vibration->ContinuousHaptics(0.4f, 0.6f, 2);
  EXPECT_EQ(Haptics().Record().back().kind, Kind::Stop);
  EXPECT_FALSE(Haptics().IsContinuousPlaying());
}

// Neither forwarder is given its target. Each finds it on use and keeps it, which the checks on
// makeNoise and vibrationController confirm.
TEST_F(HapticsTest, ForwardersFindTheirServiceByTypeWhenNotSet) {
  auto* noise = rig.AddUnderHub<game::MakeNoiseGorvane>("Sounds", [](game::MakeNoiseGorvane& m) {
    game::AudioClipsGorvane a;
    a.id = 21;
    a.clip = {soundtest::Rig::Clip("box", 1)};
    m.AudioList = {a};
  });
  auto* button = rig.e->CreateObject("Button");
  auto* sound = button->AddComponent<game::PlaySoundGorvane>();
  auto* buzz = button->AddComponent<game::VibrateGorvane>();

  sound->PlayMySound();
  EXPECT_FALSE(noise->_sources[0]->IsPlaying()) << "soundInd 0 plays nothing";
  sound->soundInd = 21;
  sound->PlayMySound();
  EXPECT_EQ(sound->makeNoise.Get(), noise);
  EXPECT_TRUE(noise->_sources[0]->IsPlaying());
  // Silences the source first, so that the next check proves PlaySoundFX itself started it. That
  // call takes the id as an argument, while PlayMySound reads soundInd.
  noise->StopAllSounds();
  sound->PlaySoundFX(21);
  EXPECT_TRUE(noise->_sources[0]->IsPlaying());

  buzz->myHapticType = HapticPreset::Warning;
  buzz->VibrateMyHapticType();
  buzz->VibrateMe(HapticPreset::SoftImpact);
  EXPECT_EQ(buzz->vibrationController.Get(), vibration);
  ASSERT_EQ(Haptics().Record().size(), 2u);
  EXPECT_EQ(Haptics().Record()[0].preset, static_cast<int>(HapticPreset::Warning));
  EXPECT_EQ(Haptics().Record()[1].preset, static_cast<int>(HapticPreset::SoftImpact));
}

TEST_F(HapticsTest, TheFirstControllerStaysTheInstanceUntilItIsDestroyed) {
  auto* other = rig.e->CreateObject("Other")->AddComponent<game::VibrationController>();
  EXPECT_EQ(game::VibrationController::instance(*rig.e), vibration);
  // Destroys the component alone and leaves the hub object in place. The other controller, created
  // while this one held the instance, does not inherit it.
  rig.e->Destroy(vibration);
  rig.e->Step(1 / 60.0f);
  EXPECT_EQ(game::VibrationController::instance(*rig.e), nullptr);
  (void)other;
}

// The second start comes at 0.9 s. Another 0.5 s makes 1.4 s since the first start, so the first 1
// s wait must have been dropped; 0.55 s more makes 1.05 s since the restart and normal time is
// back. On a clock slowed to 0.2 those 1.05 s would count as just 0.21 s.
TEST_F(HapticsTest, SlowMotionHoldsForRealSecondsThenReturnsToNormalTime) {
  slow->StartSlowMotionDelay(1);
  EXPECT_FLOAT_EQ(rig.e->TimeScale(), 0.2f);
  rig.e->StepSeconds(0.9f);
  EXPECT_FLOAT_EQ(rig.e->TimeScale(), 0.2f) << "the wait is real time, not the slowed clock";
  slow->StartSlowMotionDelay(1);  // starts the wait over
  rig.e->StepSeconds(0.5f);
  EXPECT_FLOAT_EQ(rig.e->TimeScale(), 0.2f);
  rig.e->StepSeconds(0.55f);
  EXPECT_FLOAT_EQ(rig.e->TimeScale(), 1.0f);

  // The helper goes with its level mid-way: normal time comes back with it.
  slow->slowMotionTimeScale = 0.5f;
  slow->StartSlowMotionDelay(5);
  EXPECT_FLOAT_EQ(rig.e->TimeScale(), 0.5f);
  // One frame is far less than the 5 s wait, so the return to 1.0 comes from the helper's removal
  // and not from the wait running out.
  rig.e->Destroy(rig.hubObject);
  rig.e->Step(1 / 60.0f);
  EXPECT_FLOAT_EQ(rig.e->TimeScale(), 1.0f);
}

}  // namespace
