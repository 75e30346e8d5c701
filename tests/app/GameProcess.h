#pragma once
// Runs the shipped executable as a player's start would: its own process on a data folder,
// with what it printed, how it ended and how much memory it took at most.
#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace apptest {

namespace fs = std::filesystem;

inline fs::path FreshDir(const std::string& tag) {
  std::random_device rd;
  fs::path dir = fs::temp_directory_path() / ("boltyard-app-" + tag + "-" + std::to_string(rd()));
  fs::create_directories(dir);
  return dir;
}

inline std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

struct GameRun {
  bool exited = false;  ///< ended by itself (else by a signal)
  int status = -1;      ///< exit status, or the signal
  long maxRssMiB = 0;
  std::string out, err;
};

/// Runs the game with `args` in `locale` (the C locale: no consent panel). `killAfter`: SIGKILL once
/// that much real time has passed, or as soon as `killWhen` holds (checked every 10 ms).
inline GameRun RunGame(const std::vector<std::string>& args, const fs::path& outDir,
                       std::optional<std::chrono::milliseconds> killAfter = std::nullopt,
                       const std::function<bool()>& killWhen = {}, const char* locale = "C") {
  const std::string outPath = (outDir / "stdout.txt").string();
  const std::string errPath = (outDir / "stderr.txt").string();
  const pid_t pid = ::fork();
  if (pid == 0) {
    ::unsetenv("LC_ALL");
    ::unsetenv("LC_MESSAGES");
    ::setenv("LANG", locale, 1);
#if !defined(__SANITIZE_ADDRESS__)
    // A start that allocates in proportion to a saved number fails here instead of taking the
    // machine's memory.
    const rlimit limit{rlim_t{3} << 30, rlim_t{3} << 30};
    ::setrlimit(RLIMIT_AS, &limit);
#endif
    const int out = ::open(outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    const int err = ::open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    ::dup2(out, 1);
    ::dup2(err, 2);
    std::vector<char*> argv;
    std::string exe = BOLTYARD_EXE;
    argv.push_back(exe.data());
    std::vector<std::string> copy = args;
    for (std::string& a : copy) argv.push_back(a.data());
    argv.push_back(nullptr);
    ::execv(exe.c_str(), argv.data());
    ::_exit(127);
  }
  GameRun r;
  if (pid < 0) return r;
  int status = 0;
  rusage usage{};
  const auto start = std::chrono::steady_clock::now();
  if (killAfter || killWhen) {
    for (;;) {
      const pid_t done = ::wait4(pid, &status, WNOHANG, &usage);
      if (done == pid) break;
      const bool late = killAfter && std::chrono::steady_clock::now() - start >= *killAfter;
      if (late || (killWhen && killWhen())) {
        ::kill(pid, SIGKILL);
        ::wait4(pid, &status, 0, &usage);
        break;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
  } else {
    ::wait4(pid, &status, 0, &usage);
  }
  r.exited = WIFEXITED(status);
  r.status = r.exited ? WEXITSTATUS(status) : WTERMSIG(status);
  r.maxRssMiB = usage.ru_maxrss / 1024;
  r.out = ReadFile(outPath);
  r.err = ReadFile(errPath);
  return r;
}

}  // namespace apptest
