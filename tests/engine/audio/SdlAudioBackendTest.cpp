// SDL output on a machine without a sound card: the dummy-driver fallback must open, run its
// audio thread against live voices and shut down cleanly, with one engine or two; ALSA's
// account of the failed open goes to the log, not to stderr.
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <optional>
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

/// Everything written to file descriptor 2 (where ALSA prints) while it is alive.
class StderrCapture {
 public:
  StderrCapture() : file_(std::tmpfile()) {
    std::fflush(stderr);
    saved_ = dup(2);
    if (file_) dup2(fileno(file_), 2);
  }
  ~StderrCapture() {
    Stop();
    if (file_) std::fclose(file_);
  }
  StderrCapture(const StderrCapture&) = delete;
  StderrCapture& operator=(const StderrCapture&) = delete;

  /// Puts stderr back and returns what was written to it.
  std::string Stop() {
    if (saved_ >= 0) {
      std::fflush(stderr);
      dup2(saved_, 2);
      close(saved_);
      saved_ = -1;
      if (file_) {
        std::rewind(file_);
        char buffer[4096];
        size_t n = 0;
        while ((n = std::fread(buffer, 1, sizeof buffer, file_)) > 0) text_.append(buffer, n);
      }
    }
    return text_;
  }

 private:
  std::FILE* file_;
  int saved_ = -1;
  std::string text_;
};

/// Sets an environment variable for the scope and puts the old value back.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, const char* value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    setenv(name, value, 1);
  }
  ~ScopedEnv() {
    if (old_) {
      setenv(name_, old_->c_str(), 1);
    } else {
      unsetenv(name_);
    }
  }
  ScopedEnv(const ScopedEnv&) = delete;
  ScopedEnv& operator=(const ScopedEnv&) = delete;

 private:
  const char* name_;
  std::optional<std::string> old_;
};

// Without a sound card ALSA explains the failed open in eight lines of its own. They belong in
// the log, not on stderr ahead of the one warning that says what it means for the game; and
// what ALSA reports after the open must still reach stderr as it always did.
TEST(AudioSdl, AlsaExplainsAFailedOpenInTheLogWhileLaterReportsStillPrint) {
  // Kept loaded for the rest of the process (no dlclose): SDL shares this copy, so the check
  // after the open runs against the very library whose hook the backend borrowed.
  void* alsa = dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL);
  if (!alsa) GTEST_SKIP() << "no ALSA library on this machine";
  using PcmOpen = int (*)(void** pcm, const char* name, int stream, int mode);
  auto pcmOpen = reinterpret_cast<PcmOpen>(dlsym(alsa, "snd_pcm_open"));
  ASSERT_NE(pcmOpen, nullptr);

  engine::Logger log;
  log.SetStderrLevel(engine::LogLevel::Off);
  log.SetCapture(true);
  std::string printed;
  {
    ScopedEnv onlyAlsa("SDL_AUDIODRIVER", "alsa");
    StderrCapture during;
    auto backend = SdlAudioBackend::Open(log);
    backend.reset();
    printed = during.Stop();
  }
  EXPECT_EQ(printed.find("ALSA lib"), std::string::npos) << printed;
  if (log.Contains("no sound device on driver alsa", engine::LogLevel::Warning)) {
    EXPECT_TRUE(log.Contains("(ALSA's own account follows in the log)", engine::LogLevel::Warning));
    EXPECT_TRUE(log.Contains("audio: ALSA: ", engine::LogLevel::Info)) << "ALSA's account of the failed open is lost";
  }

  StderrCapture after;
  void* pcm = nullptr;
  EXPECT_NE(pcmOpen(&pcm, "boltyard-no-such-device", /*playback*/ 0, 0), 0);
  EXPECT_NE(after.Stop().find("ALSA lib"), std::string::npos) << "ALSA's own reports stay hidden after the open";
}

}  // namespace
