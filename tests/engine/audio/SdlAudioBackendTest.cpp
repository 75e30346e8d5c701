// SDL output on a machine without a sound card: the dummy-driver fallback must open, run its
// audio thread against live voices and shut down cleanly, with one engine or two.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>

#include "engine/Engine.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/SdlAudioBackend.h"

namespace {

using engine::AudioClip;
using engine::AudioMixer;
using engine::AudioSource;
using engine::SdlAudioBackend;

constexpr const char* kCannotRun = "does not start on the dummy driver";

/// Gives the audio thread a chance to run a few buffers (no assertion on how many: timing is
/// the machine's business).
void LetTheAudioThreadRun(const SdlAudioBackend& b) {
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(2);
  while (b.CallbackCount() < 3 && std::chrono::steady_clock::now() < until) std::this_thread::sleep_for(std::chrono::milliseconds(5));
}

TEST(AudioSdl, OpensWithTheDummyFallbackAndMixesLiveVoices) {
  engine::Logger log;
  log.SetStderrLevel(engine::LogLevel::Off);
  log.SetCapture(true);
  auto backend = SdlAudioBackend::Open(log);
  if (!backend && log.Contains(kCannotRun)) GTEST_SKIP() << "SDL audio cannot start on this machine at all";
  ASSERT_TRUE(backend) << "SDL audio starts, yet no device opened, the dummy one included";
  EXPECT_EQ(std::string(backend->Name()), "sdl:" + backend->DriverName());
  EXPECT_GT(backend->OutputRate(), 0);
  const char* chosen = std::getenv("SDL_AUDIODRIVER");
  if (backend->IsDummy() && !(chosen && std::string(chosen) == "dummy")) {
    EXPECT_TRUE(log.Contains("audio: ", engine::LogLevel::Warning));  // why the real driver failed
  }

  auto clip = AudioClip::Create("tone", std::vector<int16_t>(22050, 1000), 1, 22050, log);
  std::vector<engine::AudioVoice> voices(2);
  voices[0].id = 1;
  voices[0].clip = clip;
  voices[0].loop = true;
  voices[1].id = 2;
  voices[1].clip = AudioClip::CreateSilent("quiet", 1);
  backend->Submit(voices);
  LetTheAudioThreadRun(*backend);
  voices.pop_back();
  backend->Submit(voices);
  clip.reset();  // the audio thread may now hold the last reference
  voices.clear();
  LetTheAudioThreadRun(*backend);
  backend.reset();  // joins the audio thread while it may be mid-buffer
}

// A windowed engine plays through SDL; a second one at the same time may find the (single)
// dummy device taken and goes on silently; once both are gone, output opens again.
TEST(AudioSdl, WindowedEnginesOpenOutputOrGoOnSilently) {
  engine::EngineOptions windowed;
  windowed.headless = false;
  auto first = std::make_unique<engine::Engine>(windowed);
  auto second = std::make_unique<engine::Engine>(windowed);
  for (engine::Engine* e : {first.get(), second.get()}) {
    e->Log().SetStderrLevel(engine::LogLevel::Off);
    e->Log().SetCapture(true);
  }
  const std::string name = first->Service<AudioMixer>().BackendName();
  if (name == "null" && first->Log().Contains(kCannotRun)) GTEST_SKIP() << "SDL audio cannot start on this machine at all";
  EXPECT_EQ(name.rfind("sdl:", 0), 0u);
  second->Service<AudioMixer>();

  for (engine::Engine* e : {first.get(), second.get()}) {
    auto* s = e->CreateObject("speaker")->AddComponent<AudioSource>();
    s->clip = AudioClip::CreateSilent("c", 0.5f);
    s->Play();
    e->StepFrames(4, 0.1f);
    EXPECT_TRUE(s->IsPlaying());
    e->StepFrames(1, 0.1f);
    EXPECT_FALSE(s->IsPlaying());  // the simulation, not the device, decides the end
  }
  first.reset();
  second.reset();

  engine::Engine third(windowed);
  third.Log().SetStderrLevel(engine::LogLevel::Off);
  EXPECT_EQ(std::string(third.Service<AudioMixer>().BackendName()), name);
}

}  // namespace
