#include "engine/audio/SdlAudioBackend.h"

#include <SDL.h>

#include <mutex>
#include <vector>

#include "engine/Log.h"
#include "engine/audio/SoftwareMixer.h"

namespace engine {

namespace {

constexpr int kRequestedRate = 44100;
constexpr Uint16 kBufferFrames = 1024;

}  // namespace

struct SdlAudioBackend::Impl {
  SDL_AudioDeviceID device = 0;
  bool subsystemStarted = false;
  std::mutex lock;
  // Guarded by `lock`: the latest list from the main thread.
  std::vector<AudioVoice> pending;
  bool pendingDirty = false;
  // Audio thread only.
  std::vector<AudioVoice> incoming;
  std::unique_ptr<SoftwareMixer> mixer;
};

SdlAudioBackend::SdlAudioBackend() : impl_(std::make_unique<Impl>()) {}

std::unique_ptr<SdlAudioBackend> SdlAudioBackend::Open(Logger& log) {
  std::unique_ptr<SdlAudioBackend> b(new SdlAudioBackend());
  Impl& impl = *b->impl_;

  SDL_AudioSpec want{};
  want.freq = kRequestedRate;
  want.format = AUDIO_F32SYS;
  want.channels = 2;
  want.samples = kBufferFrames;
  want.callback = &SdlAudioBackend::Callback;
  want.userdata = b.get();
  SDL_AudioSpec have{};

  auto tryOpen = [&](const char* which) -> bool {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
      log.Warning(std::string("audio: SDL audio does not start on the ") + which + " driver: " + SDL_GetError());
      return false;
    }
    impl.subsystemStarted = true;
    // No allowed changes: SDL converts to what the device takes, so the callback always
    // gets the format asked for.
    impl.device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (impl.device == 0) {
      const char* driver = SDL_GetCurrentAudioDriver();
      log.Warning(std::string("audio: no sound device on driver ") + (driver ? driver : which) + ": " + SDL_GetError());
      SDL_QuitSubSystem(SDL_INIT_AUDIO);
      impl.subsystemStarted = false;
      return false;
    }
    return true;
  };

  if (!tryOpen("default")) {
    // The dummy driver is only ever chosen by name. The hint is raised above any environment
    // setting for this one start and then put back, so it does not outlive the fallback.
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    const bool opened = tryOpen("dummy");
    SDL_ResetHint(SDL_HINT_AUDIODRIVER);
    if (!opened) {
      log.Error("audio: SDL output unavailable, the dummy driver included; sound is off");
      return nullptr;
    }
    b->isDummy_ = true;
  }
  const char* driver = SDL_GetCurrentAudioDriver();
  b->driver_ = driver ? driver : "?";
  b->isDummy_ = b->isDummy_ || b->driver_ == "dummy";
  b->name_ = "sdl:" + b->driver_;
  impl.mixer = std::make_unique<SoftwareMixer>(want.freq);
  SDL_PauseAudioDevice(impl.device, 0);
  log.Info("audio: SDL output on " + b->driver_ + " at " + std::to_string(want.freq) + " Hz");
  return b;
}

SdlAudioBackend::~SdlAudioBackend() {
  // Closing joins SDL's audio thread, so no callback can run into a freed backend.
  if (impl_->device != 0) SDL_CloseAudioDevice(impl_->device);
  if (impl_->subsystemStarted) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

int SdlAudioBackend::OutputRate() const { return impl_->mixer ? impl_->mixer->OutputRate() : 0; }

void SdlAudioBackend::Submit(const std::vector<AudioVoice>& voices) {
  std::lock_guard<std::mutex> guard(impl_->lock);
  impl_->pending = voices;
  impl_->pendingDirty = true;
}

void SdlAudioBackend::Callback(void* user, uint8_t* stream, int bytes) {
  auto* self = static_cast<SdlAudioBackend*>(user);
  Impl& impl = *self->impl_;
  bool fresh = false;
  {
    std::lock_guard<std::mutex> guard(impl.lock);
    if (impl.pendingDirty) {
      impl.incoming.swap(impl.pending);
      impl.pendingDirty = false;
      fresh = true;
    }
  }
  if (fresh) impl.mixer->Sync(impl.incoming);
  impl.mixer->Mix(reinterpret_cast<float*>(stream), bytes / static_cast<int>(2 * sizeof(float)));
  self->callbacks_.fetch_add(1, std::memory_order_relaxed);
}

}  // namespace engine
