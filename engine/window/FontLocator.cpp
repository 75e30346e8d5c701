/*
 * Builds the list of font files to try by putting each possible source through one filter that
 * drops missing files and repeats. One source is a child process, whose output is read through a
 * pipe under a deadline and a size cap. If that fails it yields an empty string, which the same
 * filter drops.
 */
#include "engine/window/FontLocator.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <system_error>

extern char** environ;

namespace engine {

namespace {

constexpr int kFontconfigTimeoutMs = 2000;
constexpr size_t kMaxAnswer = 4096;

bool IsRegularFile(const std::string& path) {
  std::error_code ec;
  return !path.empty() && std::filesystem::is_regular_file(path, ec);
}

void WaitFor(pid_t pid) {
  int status = 0;
  while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
}

}  // namespace

std::string FontLocator::AskFontconfig(const std::string& family) {
  int fds[2];
  if (pipe2(fds, O_CLOEXEC) != 0) return {};
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  std::string a0 = "fc-match", a1 = "-f", a2 = "%{file}", a3 = family;
  char* argv[] = {a0.data(), a1.data(), a2.data(), a3.data(), nullptr};
  pid_t pid = -1;
  const int spawned = posix_spawnp(&pid, "fc-match", &actions, nullptr, argv, environ);
  posix_spawn_file_actions_destroy(&actions);
  // The parent's copy of the write end must go, or read would not report end of file once the
  // child exits.
  close(fds[1]);
  if (spawned != 0) {
    close(fds[0]);
    return {};
  }
  std::string answer;
  bool complete = false;
  // One deadline covers the whole answer, so output that trickles in cannot stretch the wait with
  // every read.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(kFontconfigTimeoutMs);
  while (answer.size() < kMaxAnswer) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now()).count();
    if (left <= 0) break;
    pollfd p{fds[0], POLLIN, 0};
    const int ready = poll(&p, 1, static_cast<int>(left));
    if (ready < 0 && errno == EINTR) continue;
    if (ready <= 0) break;
    char buf[512];
    const ssize_t n = read(fds[0], buf, sizeof buf);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      // End of file is the one sign of a whole answer; a timeout, a read error or a full buffer
      // leaves this false, and the partial text is thrown away.
      complete = n == 0;
      break;
    }
    answer.append(buf, static_cast<size_t>(n));
  }
  close(fds[0]);
  if (!complete) kill(pid, SIGKILL);  // hung or babbling: it gets no more time
  WaitFor(pid);
  if (!complete) return {};
  while (!answer.empty() && (answer.back() == '\n' || answer.back() == '\r')) answer.pop_back();
  return answer;
}

std::vector<std::string> FontLocator::Candidates(const std::string& configuredPath) {
  std::vector<std::string> out;
  auto add = [&out](const std::string& p) {
    if (IsRegularFile(p) && std::find(out.begin(), out.end(), p) == out.end()) out.push_back(p);
  };
  add(configuredPath);
  if (const char* env = std::getenv(kEnvironmentVariable)) add(env);
  // Runs even when an earlier candidate exists, so each call pays for a child process.
  add(AskFontconfig(kFamily));
  add(kDebianPath);
  return out;
}

}  // namespace engine
