#include "engine/audio/SdlAudioBackend.h"

#include <SDL.h>
#include <dlfcn.h>

#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/audio/SoftwareMixer.h"

namespace engine {

namespace {

constexpr int kRequestedRate = 44100;
constexpr Uint16 kBufferFrames = 1024;

// ALSA prints its own account of a failed open straight to stderr (eight lines on a machine
// without a sound card, before our one-line warning). Its error hook, as alsa-lib declares it,
// lets the lines be kept instead. The library is SDL's business (SDL loads it at run time), so
// it is looked up, never linked.
using AlsaErrorHook = void (*)(const char* file, int line, const char* function, int err, const char* fmt, ...);
using AlsaSetErrorHook = int (*)(AlsaErrorHook);

std::mutex alsaLinesMutex;
std::vector<std::string>* alsaLines = nullptr;  // guarded by alsaLinesMutex; set while a capture is alive

__attribute__((format(printf, 5, 6))) void KeepAlsaLine(const char* file, int line, const char* function, int err, const char* fmt,
                                                       ...) {
  char text[512];
  va_list args;
  va_start(args, fmt);
  std::vsnprintf(text, sizeof text, fmt, args);
  va_end(args);
  std::string kept = std::string(file ? file : "?") + ":" + std::to_string(line) + " (" + (function ? function : "?") + ") " + text;
  if (err != 0) kept += std::string(": ") + std::strerror(err < 0 ? -err : err);
  std::lock_guard<std::mutex> guard(alsaLinesMutex);
  if (alsaLines) alsaLines->push_back(std::move(kept));
}

// While alive, what ALSA reports is appended to `lines` instead of printed. Only when SDL has
// already loaded ALSA: the capture never loads it itself. ALSA's own printing comes back when
// the capture ends, so whatever it reports later (while sound plays) is seen as before. One
// capture at a time: the hook is process-wide.
class AlsaCapture {
 public:
  explicit AlsaCapture(std::vector<std::string>& lines) {
    library_ = dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL | RTLD_NOLOAD);
    if (!library_) return;
    setHook_ = reinterpret_cast<AlsaSetErrorHook>(dlsym(library_, "snd_lib_error_set_handler"));
    if (!setHook_) return;
    {
      std::lock_guard<std::mutex> guard(alsaLinesMutex);
      alsaLines = &lines;
    }
    setHook_(&KeepAlsaLine);
  }
  ~AlsaCapture() {
    if (setHook_) {
      setHook_(nullptr);  // ALSA's default: print to stderr
      std::lock_guard<std::mutex> guard(alsaLinesMutex);
      alsaLines = nullptr;
    }
    if (library_) dlclose(library_);
  }
  AlsaCapture(const AlsaCapture&) = delete;
  AlsaCapture& operator=(const AlsaCapture&) = delete;

 private:
  void* library_ = nullptr;
  AlsaSetErrorHook setHook_ = nullptr;
};

std::mutex openMutex;  // one AlsaCapture at a time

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
  std::lock_guard<std::mutex> opening(openMutex);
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
    std::vector<std::string> alsaSaid;
    {
      AlsaCapture alsa(alsaSaid);
      // No allowed changes: SDL converts to what the device takes, so the callback always
      // gets the format asked for.
      impl.device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    }
    const char* driver = SDL_GetCurrentAudioDriver();
    const std::string driverName = driver ? driver : which;
    if (impl.device == 0) {
      std::string why = SDL_GetError();
      if (!alsaSaid.empty()) why += " (ALSA's own account follows in the log)";
      log.Warning("audio: no sound device on driver " + driverName + ": " + why);
    }
    // Not an error of ours: the warning above says what it means for the game. The lines stay
    // in the log file for whoever looks into the sound setup.
    for (const std::string& line : alsaSaid) log.Info("audio: ALSA: " + line);
    if (impl.device == 0) {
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
