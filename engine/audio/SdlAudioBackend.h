#pragma once
// Sound output through SDL2. SDL calls the mixer on its own audio thread; the main thread
// only swaps in the frame's voice list under a lock held for a copy, so neither side waits
// on the other's work. When no device opens (no sound card), the audio subsystem is started
// again on SDL's dummy driver, which consumes samples at the device rate and plays nothing.

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/audio/AudioBackend.h"

namespace engine {

class Logger;

class SdlAudioBackend : public AudioBackend {
 public:
  /// Starts SDL audio and opens the default device (stereo float, 44.1 kHz, SDL converts),
  /// falling back to the dummy driver. Null, with an error logged, when neither opens (a
  /// warning before it says why: "does not start on the dummy driver" when SDL audio cannot
  /// run here at all). What ALSA itself reports while a device opens (it would print straight
  /// to stderr) is logged at Info instead; what it reports later still prints.
  /// SDL's driver choice is process-wide: while another user holds the audio subsystem the
  /// fallback cannot change the driver, and null is returned.
  static std::unique_ptr<SdlAudioBackend> Open(Logger& log);
  ~SdlAudioBackend() override;
  SdlAudioBackend(const SdlAudioBackend&) = delete;
  SdlAudioBackend& operator=(const SdlAudioBackend&) = delete;

  const char* Name() const override { return name_.c_str(); }
  void Submit(const std::vector<AudioVoice>& voices) override;

  /// SDL's driver ("alsa", "pulseaudio", "dummy").
  const std::string& DriverName() const { return driver_; }
  /// True when the real driver failed and the dummy one is in use.
  bool IsDummy() const { return isDummy_; }
  /// Device frames per second, Hz.
  int OutputRate() const;
  /// Buffers the audio thread has filled so far.
  uint64_t CallbackCount() const { return callbacks_.load(std::memory_order_relaxed); }

 private:
  struct Impl;
  SdlAudioBackend();
  static void Callback(void* user, uint8_t* stream, int bytes);

  std::unique_ptr<Impl> impl_;
  std::string driver_;
  std::string name_;
  bool isDummy_ = false;
  std::atomic<uint64_t> callbacks_{0};
};

}  // namespace engine
