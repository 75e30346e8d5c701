// The effect player: its pool of tagged sources, the record's switches and volumes, clip
// choice, and the effect table the hub resource ships with.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <set>

#include "SoundTestRig.h"
#include "engine/content/Resources.h"
#include "game/core/GiveMeTheMusicGorvane.h"
#include "game/core/MakeNoiseGorvane.h"
#include "game/core/PlayerVoiceGorvane.h"

namespace {

using game::AudioClipsGorvane;
using game::MakeNoiseGorvane;

// Builds one row of the effect table. The defaults are neutral (volume 1, pitch 1, no loop), so a
// test spells out just what it varies. Clips are shared pointers, which lets a test compare a
// source's playing clip with the one it passed in. An empty clip list is allowed and is used on
// purpose below.
AudioClipsGorvane Entry(int id, std::vector<std::shared_ptr<engine::AudioClip>> clips, float volume = 1,
                        float pitch = 1, bool loop = false) {
  AudioClipsGorvane a;
  a.name = "effect " + std::to_string(id);
  a.id = id;
  a.volume = volume;
  a.pitch = pitch;
  a.loop = loop;
  a.clip = std::move(clips);
  return a;
}

// Sets up eleven effects against a pool of ten sources, one more than fits, so a test can force a
// source to be taken over. The clip for an id sits at index id - 1, an order that Plays relies on.
class SoundEffectsTest : public ::testing::Test {
 protected:
  SoundEffectsTest() {
    // Ids 1 … 11, each with a clip of its own, long enough to outlast every test.
    for (int id = 1; id <= 11; ++id) {
      clips.push_back(soundtest::Rig::Clip("clip" + std::to_string(id), 30));
      table.push_back(Entry(id, {clips.back()}));
    }
    // The table is filled in the setup callback because AddUnderHub wakes the component after that
    // callback has run, so the player already has its effects when it wakes.
    noise = rig.AddUnderHub<MakeNoiseGorvane>("Sounds", [&](MakeNoiseGorvane& m) { m.AudioList = table; });
  }
  engine::AudioSource& Source(int i) { return *noise->_sources.at(static_cast<size_t>(i)); }
  int Tag(int i) { return noise->_audiotagss.at(static_cast<size_t>(i))->_id; }
  // Checks the clip as well as the playing state, since a busy source alone doesn't tell which
  // effect holds it. For id 1 it expects clips[0]. It suits ids 1 to 11 while the fixture's own
  // table is in use; tests that replace AudioList compare clips directly.
  bool Plays(int i, int id) {
    return Source(i).IsPlaying() && Source(i).PlayingClip() == clips.at(static_cast<size_t>(id - 1));
  }

  soundtest::Rig rig;
  std::vector<std::shared_ptr<engine::AudioClip>> clips;
  std::vector<AudioClipsGorvane> table;
  // Not owned here: the component lives on an object in the rig's engine, so the pointer is good
  // only as long as the rig is.
  MakeNoiseGorvane* noise = nullptr;
};

TEST_F(SoundEffectsTest, BuildsAPoolOfTaggedSourcesUnderItself) {
  // These are ASSERTs so that a pool of the wrong size ends the test before the loop indexes ten
  // entries.
  ASSERT_EQ(noise->_sources.size(), 10u);
  ASSERT_EQ(noise->_audiotagss.size(), 10u);
  EXPECT_EQ(noise->_zefkoPrefab.Get(), rig.hub);
  for (int i = 0; i < 10; ++i) {
    EXPECT_EQ(Source(i).GetObject().GetTransform().Parent(), &noise->GetTransform());
    // A tag of -1 marks a source that no effect holds.
    EXPECT_EQ(Tag(i), -1);
    EXPECT_FALSE(Source(i).IsPlaying()) << "pool sources wait for an effect";
  }
}

TEST_F(SoundEffectsTest, SoundOffPlaysNothingAndSilencesPlayingEffectsWithinAFrame) {
  noise->PlaySFX(1);
  noise->PlaySFX(2);
  rig.e->Step(1 / 60.0f);
  ASSERT_TRUE(Plays(0, 1));
  rig.Record().soundOn = false;
  // The flag is just a value in the record, so the player needs a frame to notice it and stop what
  // is already playing. The later PlaySFX(3) covers the other half, a new effect requested while
  // sound is off.
  rig.e->Step(1 / 60.0f);
  for (int i = 0; i < 10; ++i) EXPECT_FALSE(Source(i).IsPlaying()) << "source " << i;
  noise->PlaySFX(3);
  for (int i = 0; i < 10; ++i) EXPECT_FALSE(Source(i).IsPlaying()) << "source " << i;
}

TEST_F(SoundEffectsTest, TheFirstFreeOrSameIdSourceIsChosenAndTagsFreeAfterPlayback) {
  noise->PlaySFX(1);
  noise->PlaySFX(2);
  // Enough frames to carry playback past the 0.4 seconds asserted below, so that a restart at 0.0
  // can be told from an effect that simply played on.
  rig.e->StepFrames(30);
  EXPECT_TRUE(Plays(0, 1));
  EXPECT_TRUE(Plays(1, 2));
  EXPECT_EQ(Tag(0), 1);
  EXPECT_EQ(Tag(1), 2);

  // Id 2 again: no source before its own is free, so it restarts where it plays.
  const double before = Source(1).PlaybackTime();
  ASSERT_GT(before, 0.4);
  noise->PlaySFX(2);
  EXPECT_EQ(Source(1).PlaybackTime(), 0.0);
  EXPECT_FALSE(Source(2).IsPlaying());

  // Once id 1 has stopped, source 0 comes first: id 2 plays there as well, the first copy on.
  noise->StopSound(1);
  rig.e->Step(1 / 60.0f);
  EXPECT_EQ(Tag(0), -1) << "a stopped source is free again the next frame";
  noise->PlaySFX(2);
  EXPECT_TRUE(Plays(0, 2));
  EXPECT_TRUE(Plays(1, 2));
}

TEST_F(SoundEffectsTest, AnEleventhIdTakesSourceZeroAndCanStillBeStopped) {
  // Ids 1 to 10 fill sources 0 to 9 in order, so source i holds id i + 1 and nothing is free when
  // id 11 arrives.
  for (int id = 1; id <= 10; ++id) noise->PlaySFX(id);
  rig.e->Step(1 / 60.0f);
  noise->PlaySFX(11);
  EXPECT_TRUE(Plays(0, 11)) << "source 0 is cut for the newcomer";
  EXPECT_EQ(Tag(0), 11);
  for (int i = 1; i < 10; ++i) EXPECT_TRUE(Plays(i, i + 1));

  noise->StopSound(1);
  EXPECT_TRUE(Source(0).IsPlaying()) << "the cut effect's id no longer names source 0";
  noise->StopSound(11);
  EXPECT_FALSE(Source(0).IsPlaying());
  EXPECT_TRUE(Source(1).IsPlaying());
  noise->StopAllSounds();
  for (int i = 0; i < 10; ++i) EXPECT_FALSE(Source(i).IsPlaying());
}

TEST_F(SoundEffectsTest, VolumePitchAndLoopFollowTheEntryThePlayerAndTheRecord) {
  // One row of the pitch table. An empty overridePitch sends the row through PlaySFX, a set one
  // through PlaySFXPitchOverride.
  struct Case {
    const char* what;
    float entryPitch;
    std::optional<float> overridePitch;
    bool slowMotion;
    float wantPitch;
  };
  // The last row shows which pitch gets halved: the override gives 2.0 * 0.5 = 1.0, whereas the
  // entry's 1.5 would give 0.75.
  const Case cases[] = {
      {"the entry's pitch", 1.5f, std::nullopt, false, 1.5f},
      {"a pitch below 0.1 plays at 1", 0.05f, std::nullopt, false, 1.0f},
      {"slow motion halves it", 1.5f, std::nullopt, true, 0.75f},
      {"an override replaces it", 1.5f, 2.0f, false, 2.0f},
      {"an override is halved in slow motion too", 1.5f, 2.0f, true, 1.0f},
  };
  noise->sfxVolume = 0.8f;
  rig.Record().soundFXVolume = 0.5f;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    noise->AudioList = {Entry(7, {clips[0]}, 0.5f, c.entryPitch, true)};
    rig.hub->slowMotionEffect = c.slowMotion;
    // The entry loops, so the effect from the previous row would still be playing. Stopping it and
    // stepping a frame gives each row an idle pool, and the IsPlaying check then speaks for that
    // row's own play.
    noise->StopAllSounds();
    rig.e->Step(1 / 60.0f);
    if (c.overridePitch) {
      noise->PlaySFXPitchOverride(7, *c.overridePitch);
    } else {
      noise->PlaySFX(7);
    }
    EXPECT_FLOAT_EQ(Source(0).pitch, c.wantPitch);
    // The entry's, the player's and the record's volumes multiply: 0.5 * 0.8 * 0.5 = 0.2.
    EXPECT_FLOAT_EQ(Source(0).volume, 0.5f * 0.8f * 0.5f);
    EXPECT_TRUE(Source(0).loop);
    EXPECT_TRUE(Source(0).IsPlaying());
  }
}

TEST_F(SoundEffectsTest, ClipChoiceNeverRepeatsAndEmptyEntriesCutNothing) {
  auto a = soundtest::Rig::Clip("a", 30);
  auto b = soundtest::Rig::Clip("b", 30);
  auto c = soundtest::Rig::Clip("c", 30);
  // The clip counts pick the cases: with two clips, never repeating means strict alternation; a
  // single clip has no alternative and must repeat; three leave two candidates after each play;
  // none leaves nothing to play.
  noise->AudioList = {Entry(5, {a, b}), Entry(6, {a}), Entry(8, {a, b, c}), Entry(9, {})};
  std::shared_ptr<const engine::AudioClip> last;
  std::set<const engine::AudioClip*> seen;
  // Replaying the same id reuses its source, so reading source 0 is enough throughout. The first
  // pass can't fail, because last is still null.
  for (int n = 0; n < 1000; ++n) {
    noise->PlaySFX(5);
    auto now = Source(0).PlayingClip();
    ASSERT_NE(now, last) << "play " << n;
    seen.insert(now.get());
    last = now;
  }
  EXPECT_EQ(seen.size(), 2u);
  noise->StopAllSounds();  // source 0 is free again for the next id
  for (int n = 0; n < 20; ++n) {
    noise->PlaySFX(6);
    EXPECT_EQ(Source(0).PlayingClip(), a);
  }
  seen.clear();
  // Id 8 shares clips a and b with id 5, so its first play may rightly pick the clip that last
  // still holds from the first loop.
  last.reset();
  noise->StopAllSounds();
  for (int n = 0; n < 300; ++n) {
    noise->PlaySFX(8);
    auto now = Source(0).PlayingClip();
    ASSERT_NE(now, last);
    seen.insert(now.get());
    last = now;
  }
  EXPECT_EQ(seen.size(), 3u) << "every other clip stays possible";

  noise->PlaySFX(9);
  EXPECT_EQ(Source(0).PlayingClip(), last) << "an entry without clips neither plays nor cuts";
  // Source 0 is still busy with id 8, so an effect started by mistake would take source 1, the
  // next free one.
  noise->PlaySFX(0);
  noise->PlaySFX(42);
  EXPECT_FALSE(Source(1).IsPlaying()) << "id 0 and unknown ids play nothing";
}

// Builds the engine by hand because the rig always creates a hub. The player still makes its ten
// sources without one, but the play request is refused and an error is logged.
TEST(SoundEffectsWithoutHub, StaySilentAndSaySo) {
  engine::EngineOptions o;
  o.contentDir = BOLTYARD_CONTENT_DIR;
  engine::Engine e(o);
  e.Log().SetStderrLevel(engine::LogLevel::Off);
  e.Log().SetCapture(true);
  game::RegisterGameTypes(e);
  auto* noise = e.CreateObject("Sounds")->AddComponent<MakeNoiseGorvane>();
  noise->AudioList = {Entry(1, {soundtest::Rig::Clip("x", 1)})};
  noise->PlaySFX(1);
  e.StepFrames(3);
  ASSERT_EQ(noise->_sources.size(), 10u);
  EXPECT_FALSE(noise->_sources[0]->IsPlaying());
  EXPECT_TRUE(e.Log().Contains("no hub object", engine::LogLevel::Error));
}

// The hub resource carries the players, and their tables cover every id the game passes.
TEST(HubResource, CarriesHapticsSlowMotionAndThePlayersWithAuthoredTables) {
  soundtest::Rig rig;
  auto& resources = rig.e->Service<engine::Resources>();
  // The instantiated hub joins the rig's bare one in the same engine, so the player has two hubs
  // it could bind to, and the check on _zefkoPrefab tells them apart.
  engine::Object* made = resources.Instantiate(resources.Load("ZefkoPrefabGorvane"));
  ASSERT_NE(made, nullptr);
  auto* hub = made->GetComponent<game::ZefkoPrefabGorvane>();
  ASSERT_NE(hub, nullptr);
  EXPECT_EQ(hub->vibrationController.Get(), made->GetComponent<game::VibrationController>());
  EXPECT_EQ(hub->slowMotion.Get(), made->GetComponent<game::CamSlowMotionDelay>());
  ASSERT_TRUE(hub->vibrationController);
  ASSERT_TRUE(hub->slowMotion);

  auto* noise = made->GetComponentInChildren<MakeNoiseGorvane>();
  ASSERT_NE(noise, nullptr);
  EXPECT_EQ(noise->_zefkoPrefab.Get(), hub) << "its own hub, not the rig's";
  EXPECT_EQ(noise->_sources.size(), 10u);
  // The list is kept by hand: an id that the game starts to pass later is covered only once it is
  // added here.
  const int passed[] = {2, 3, 4, 5, 6, 102, 20, 21, 23, 24, 26, 34, 40, 41, 43, 44, 37,
                        25, 38, 39, 50, 100, 101, 33, 35, 28, 7, 27, 42};
  for (int id : passed) {
    auto it = std::find_if(noise->AudioList.begin(), noise->AudioList.end(),
                           [id](const AudioClipsGorvane& a) { return a.id == id; });
    ASSERT_NE(it, noise->AudioList.end()) << "no effect " << id;
    ASSERT_FALSE(it->clip.empty()) << "effect " << id;
    for (auto& c : it->clip) EXPECT_TRUE(c && c->Length() > 0) << "effect " << id;
  }
  // A looping effect doesn't end by itself, so losing the loop flag in the resource would cut
  // these short while they are meant to be held.
  for (int id : {28, 37}) {
    auto it = std::find_if(noise->AudioList.begin(), noise->AudioList.end(),
                           [id](const AudioClipsGorvane& a) { return a.id == id; });
    EXPECT_TRUE(it->loop) << "effect " << id << " is held until stopped";
  }

  auto* music = made->GetComponentInChildren<game::GiveMeTheMusicGorvane>();
  ASSERT_NE(music, nullptr);
  ASSERT_EQ(music->stageMusics.size(), 2u);
  EXPECT_EQ(music->stageMusics[0].music.clip, resources.LoadAsset<engine::AudioClip>("Audio/StageMusic"));
  EXPECT_EQ(music->stageMusics[1].music.clip, resources.LoadAsset<engine::AudioClip>("Audio/BonusMusic"));
  ASSERT_NE(made->GetComponentInChildren<game::PlayerVoiceGorvane>(), nullptr);
  // One step lets first-frame work run, so that errors it logs are seen by the check below as
  // well.
  rig.e->Step(1 / 60.0f);
  EXPECT_FALSE(rig.e->Log().Contains("", engine::LogLevel::Error)) << "no errors building the hub";
}

}  // namespace
