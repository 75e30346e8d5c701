#include "engine/os/UrlOpener.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cctype>
#include <cstdio>

#include "engine/Engine.h"

extern char** environ;

namespace engine {

UrlOpener::UrlOpener(Engine& engine) : engine_(engine) {}

UrlOpener::~UrlOpener() { Reap(); }

void UrlOpener::Reap() {
  std::vector<int> still;
  for (int pid : running_) {
    int status = 0;
    if (waitpid(pid, &status, WNOHANG) == 0) still.push_back(pid);
  }
  running_.swap(still);
}

bool UrlOpener::IsWebAddress(std::string_view url) {
  auto startsWith = [&](std::string_view p) {
    if (url.size() < p.size()) return false;
    for (size_t i = 0; i < p.size(); ++i) {
      if (std::tolower(static_cast<unsigned char>(url[i])) != p[i]) return false;
    }
    return true;
  };
  size_t rest = 0;
  if (startsWith("https://")) {
    rest = 8;
  } else if (startsWith("http://")) {
    rest = 7;
  } else {
    return false;
  }
  for (char c : url) {
    const auto u = static_cast<unsigned char>(c);
    if (u <= 0x20 || u == 0x7F) return false;
  }
  // A host: something before the path, not starting with a separator.
  return rest < url.size() && url[rest] != '/' && url[rest] != '?' && url[rest] != '#';
}

std::string UrlOpener::EncodeQueryValue(std::string_view text) {
  std::string out;
  for (char c : text) {
    const auto u = static_cast<unsigned char>(c);
    if (std::isalnum(u) || c == '-' || c == '.' || c == '_' || c == '~') {
      out += c;
    } else {
      char buf[4];
      std::snprintf(buf, sizeof buf, "%%%02X", u);
      out += buf;
    }
  }
  return out;
}

bool UrlOpener::Open(const std::string& url) {
  if (!IsWebAddress(url)) {
    engine_.Log().Error("UrlOpener: not an http or https address, not opened: " + url);
    return false;
  }
  opened_.push_back(url);
  engine_.Log().Info("UrlOpener: opening " + url);
  if (engine_.Options().headless) return true;
  // The opener gets the address as its one argument: no shell parses it.
  std::string program = "xdg-open";
  std::string arg = url;
  char* argv[] = {program.data(), arg.data(), nullptr};
  pid_t pid = 0;
  if (posix_spawnp(&pid, "xdg-open", nullptr, nullptr, argv, environ) != 0) {
    engine_.Log().Warning("UrlOpener: no opener program could be started for " + url);
    return false;
  }
  // Reaped later, without blocking the frame (openers return at once on desktops).
  running_.push_back(static_cast<int>(pid));
  Reap();
  return true;
}

}  // namespace engine
