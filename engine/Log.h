#pragma once
// Per-engine logger: levels, a stderr sink and an optional file sink (log.txt in the data folder).
// Tests can keep the lines in memory and read them back.

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Debug = 0, Info = 1, Warning = 2, Error = 3, Off = 4 };

class Logger {
 public:
  Logger();
  ~Logger();
  Logger(const Logger&) = delete;
  Logger& operator=(const Logger&) = delete;

  void Debug(std::string_view text) { Write(LogLevel::Debug, text); }
  void Info(std::string_view text) { Write(LogLevel::Info, text); }
  void Warning(std::string_view text) { Write(LogLevel::Warning, text); }
  void Error(std::string_view text) { Write(LogLevel::Error, text); }
  void Write(LogLevel level, std::string_view text);

  /// Lines at or above this level go to stderr (default Warning, so test output stays quiet).
  void SetStderrLevel(LogLevel level) { stderrLevel_ = level; }
  /// Appends every line at or above Info to `path`; false (and a stderr note) when it cannot open.
  bool OpenFile(const std::string& path);
  /// Keeps every line in memory (for tests).
  void SetCapture(bool on) { capture_ = on; }

  struct Line {
    LogLevel level;
    std::string text;
  };
  const std::vector<Line>& Captured() const { return captured_; }
  /// True when a captured line at `level` (any level when Off) contains `needle`.
  bool Contains(std::string_view needle, LogLevel level = LogLevel::Off) const;
  void ClearCaptured() { captured_.clear(); }

 private:
  LogLevel stderrLevel_ = LogLevel::Warning;
  std::FILE* file_ = nullptr;
  bool capture_ = false;
  std::vector<Line> captured_;
};

const char* LogLevelName(LogLevel level);

}  // namespace engine
