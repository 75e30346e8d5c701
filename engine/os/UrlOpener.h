#pragma once
// Opens web addresses in the desktop's browser.
//
//   engine.Service<engine::UrlOpener>().Open("https://example.org/page")
//
// Only http and https addresses with a host and no spaces or control characters are opened;
// anything else is refused with a warning. The address reaches the opener program as one
// argument of an argument vector: no shell ever reads it. Headless runs open nothing and log
// the address instead. Each opener process is reaped by a waiter thread of its own as soon as it
// ends, so none is left behind as a zombie and nothing waits for a browser that stays open
// (not even the game's exit). Main thread only.

#include <atomic>
#include <memory>
#include <string>

namespace engine {

class Engine;

class UrlOpener {
 public:
  explicit UrlOpener(Engine& engine);
  UrlOpener(const UrlOpener&) = delete;
  UrlOpener& operator=(const UrlOpener&) = delete;

  /// True when `url` is an address this service would open.
  static bool IsOpenableAddress(const std::string& url);
  /// Opens `url`; false when it is refused or the opener cannot be started.
  bool Open(const std::string& url);

  /// The program run with the address as its only argument (found on PATH); "xdg-open" unless
  /// the environment's BOLTYARD_URL_OPENER names another. Tests set their own.
  void SetOpenerProgram(std::string program) { program_ = std::move(program); }
  /// Opens for real even in a headless run (tests of the opener itself).
  void SetOpensWhenHeadless(bool opens) { opensWhenHeadless_ = opens; }
  /// Openers started and not yet reaped.
  int RunningOpeners() const { return *running_; }

 private:
  Engine& engine_;
  std::string program_;
  bool opensWhenHeadless_ = false;
  // Shared with the waiter threads, which may outlive the service.
  std::shared_ptr<std::atomic<int>> running_ = std::make_shared<std::atomic<int>>(0);
};

}  // namespace engine
