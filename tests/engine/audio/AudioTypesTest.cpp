// Clips and sources from designer files, through the content registry.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <unistd.h>

#include "engine/Engine.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioTypes.h"
#include "engine/audio/WavFile.h"
#include "engine/content/ComponentRegistry.h"
#include "engine/content/Resources.h"

namespace {

using engine::AudioClip;
using engine::AudioSource;
using engine::Resources;
namespace fs = std::filesystem;

// Loads audio clips and sources from JSON resources and checks what reaches the game objects.
// WithContent points an Engine at a content folder and Register adds the audio types to its
// ComponentRegistry, after which Resources turns a path into a clip or a prefab. One test uses the
// shipped folder; the fixture's tests write their own JSON beside a generated WAV.
engine::EngineOptions WithContent(const std::string& dir) {
  engine::EngineOptions o;
  o.contentDir = dir;
  return o;
}

// Call it before loading anything: capture has to be on for the log checks, and the audio types
// have to be registered for the JSON to name them.
void Register(engine::Engine& e) {
  e.Log().SetCapture(true);
  e.Log().SetStderrLevel(engine::LogLevel::Off);
  engine::RegisterAudioTypes(e.Service<engine::ComponentRegistry>(), e);
}

TEST(AudioTypes, ShippedClipResourcesLoadTheirWavs) {
  engine::Engine e(WithContent(BOLTYARD_CONTENT_DIR));
  Register(e);
  for (const char* path : {"Audio/Punch", "Audio/StageMusic"}) {
    SCOPED_TRACE(path);
    auto clip = e.Service<Resources>().LoadAsset<AudioClip>(path);
    ASSERT_TRUE(clip);
    EXPECT_TRUE(clip->HasSamples());
    EXPECT_EQ(clip->Frequency(), 22050);
    EXPECT_FLOAT_EQ(clip->Length(), static_cast<float>(clip->SampleFrames()) / 22050.0f);
    // The clip is named after the last part of the resource path: "Audio/Punch" gives "Punch".
    EXPECT_EQ(clip->Name(), fs::path(path).filename().string());
  }
  EXPECT_TRUE(e.Log().Captured().empty() || !e.Log().Contains("", engine::LogLevel::Error));
}

class AudioTypesFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    root_ = fs::temp_directory_path() / ("boltyard-audiotypes-" + std::to_string(::getpid()) + "-" +
                                         ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(root_ / "Resources" / "Sfx");
    engine::WavFile wav;
    wav.sampleRate = 1000;
    // 250 samples at 1000 Hz make a 0.25 s clip, the length the tests below count on.
    wav.samples.assign(250, 100);
    std::string error;
    ASSERT_TRUE(wav.Write((root_ / "Resources" / "Sfx" / "Beep.wav").string(), error)) << error;
  }
  void TearDown() override { fs::remove_all(root_); }
  // Paths are relative to Resources, and the folder must already exist, since opening an ofstream
  // does not create one. SetUp makes Sfx.
  void Put(const std::string& path, const std::string& text) { std::ofstream(root_ / "Resources" / path) << text; }
  fs::path root_;
};

TEST_F(AudioTypesFiles, ABadFileLeavesASilentClipAndAnError) {
  Put("Sfx/Beep.json", R"({"asset": "AudioClip", "fields": {"file": "Beep.wav"}})");
  // The length given here is what the clip falls back to when its WAV cannot be loaded, so code
  // timing itself by the clip still gets 0.5 s.
  Put("Sfx/Gone.json", R"({"asset": "AudioClip", "fields": {"file": "Gone.wav", "length": 0.5}})");
  // "file" is resolved from the folder of the JSON, so two steps up from Sfx leave Resources. Such
  // a path is reported and yields a silent clip, not null.
  Put("Sfx/Escape.json", R"({"asset": "AudioClip", "fields": {"file": "../../secret.wav"}})");
  engine::Engine e(WithContent(root_.string()));
  Register(e);
  auto& res = e.Service<Resources>();

  auto beep = res.LoadAsset<AudioClip>("Sfx/Beep");
  ASSERT_TRUE(beep);
  EXPECT_FLOAT_EQ(beep->Length(), 0.25f);
  // Has to come before the next load: the log accumulates, and the missing file adds an error that
  // would fail this check.
  EXPECT_FALSE(e.Log().Contains("", engine::LogLevel::Error));

  auto gone = res.LoadAsset<AudioClip>("Sfx/Gone");
  ASSERT_TRUE(gone);
  EXPECT_FALSE(gone->HasSamples());
  EXPECT_FLOAT_EQ(gone->Length(), 0.5f);
  EXPECT_TRUE(e.Log().Contains("Gone.wav", engine::LogLevel::Error));

  auto escape = res.LoadAsset<AudioClip>("Sfx/Escape");
  ASSERT_TRUE(escape);
  EXPECT_FALSE(escape->HasSamples());
  EXPECT_TRUE(e.Log().Contains("relative path inside the content folder", engine::LogLevel::Error));
}

TEST_F(AudioTypesFiles, APrefabSourcePlaysItsClip) {
  Put("Sfx/Beep.json", R"({"asset": "AudioClip", "fields": {"file": "Beep.wav"}})");
  Put("Speaker.json", R"({"name": "Speaker", "components": [
      {"type": "AudioSource", "fields": {"clip": {"resource": "Sfx/Beep"}, "volume": 0.5, "pitch": 0.5,
                                         "loop": false, "playOnAwake": true, "mute": false}}]})");
  engine::Engine e(WithContent(root_.string()));
  Register(e);
  auto& res = e.Service<Resources>();
  engine::Object* copy = res.Instantiate(res.Load("Speaker"));
  ASSERT_TRUE(copy);
  auto* s = copy->GetComponent<AudioSource>();
  ASSERT_TRUE(s);
  // No Play call is made; playOnAwake in the prefab starts the sound during Instantiate, before
  // any frame is stepped.
  EXPECT_TRUE(s->IsPlaying());
  EXPECT_FLOAT_EQ(s->volume, 0.5f);
  e.StepFrames(4, 0.1f);  // a 0.25 s clip at half speed lasts 0.5 s
  EXPECT_TRUE(s->IsPlaying());
  e.Step(0.1f);
  EXPECT_FALSE(s->IsPlaying());
  EXPECT_FALSE(e.Log().Contains("", engine::LogLevel::Error));
}

}  // namespace
