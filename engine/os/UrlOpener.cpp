/*
 * Checks an address, then starts the opener program on it without waiting. Open applies
 * IsOpenableAddress, then the headless shortcut, and only then spawns. A started process is
 * counted in running_, and a detached thread waits for it and takes the count down again.
 */
#include "engine/os/UrlOpener.h"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <thread>

#include "engine/Engine.h"

extern char** environ;

namespace engine {

UrlOpener::UrlOpener(Engine& engine) : engine_(engine) {
  const char* fromEnv = std::getenv("BOLTYARD_URL_OPENER");
  program_ = fromEnv && *fromEnv ? fromEnv : "xdg-open";
}

bool UrlOpener::IsOpenableAddress(const std::string& url) {
  std::string lower = url.substr(0, 8);
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  size_t hostAt = 0;
  if (lower.rfind("https://", 0) == 0) {
    hostAt = 8;
  } else if (lower.rfind("http://", 0) == 0) {
    hostAt = 7;
  } else {
    return false;
  }
  if (url.size() <= hostAt || url[hostAt] == '/') return false;
  return std::all_of(url.begin(), url.end(), [](unsigned char c) { return c > 0x20 && c < 0x7f; });
}

bool UrlOpener::Open(const std::string& url) {
  if (!IsOpenableAddress(url)) {
    engine_.Log().Warning("UrlOpener: refused to open an address that is not http or https");
    return false;
  }
  if (engine_.Options().headless && !opensWhenHeadless_) {
    engine_.Log().Info("UrlOpener: would open " + url);
    return true;
  }
  std::string program = program_;
  std::string arg = url;
  char* argv[] = {program.data(), arg.data(), nullptr};
  pid_t pid = 0;
  // The error number is the return value here, not errno.
  const int error = ::posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv, environ);
  if (error != 0) {
    engine_.Log().Warning("UrlOpener: cannot start " + program_ + ": " + std::strerror(error));
    return false;
  }
  *running_ += 1;
  std::thread([pid, running = running_] {
    int status = 0;
    // A signal can interrupt the wait, so EINTR tries again.
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    *running -= 1;
  }).detach();
  return true;
}

}  // namespace engine
