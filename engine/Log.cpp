/*
 * Sends a line to up to three sinks (stderr, an append-mode file, an in-memory list), each with
 * its own test in Write, so one line may reach several or none.
 */
#include "engine/Log.h"

namespace engine {

const char* LogLevelName(LogLevel level) {
  switch (level) {
    case LogLevel::Debug: return "debug";
    case LogLevel::Info: return "info";
    case LogLevel::Warning: return "warning";
    case LogLevel::Error: return "error";
    case LogLevel::Off: break;
  }
  return "off";
}

Logger::Logger() = default;

Logger::~Logger() {
  if (file_) std::fclose(file_);
}

// The old file is closed before the new one is opened, so a failed open leaves the logger with no
// file sink.
bool Logger::OpenFile(const std::string& path) {
  if (file_) std::fclose(file_);
  file_ = std::fopen(path.c_str(), "a");
  if (!file_) {
    std::fprintf(stderr, "[warning] cannot open log file %s\n", path.c_str());
    return false;
  }
  return true;
}

void Logger::Write(LogLevel level, std::string_view text) {
  if (level >= stderrLevel_ && level != LogLevel::Off) {
    // A string_view need not end in a null, so its length is passed as the precision.
    std::fprintf(stderr, "[%s] %.*s\n", LogLevelName(level), static_cast<int>(text.size()), text.data());
  }
  if (file_ && level >= LogLevel::Info) {
    std::fprintf(file_, "[%s] %.*s\n", LogLevelName(level), static_cast<int>(text.size()), text.data());
    // Flushed per line: the file is most useful right after a crash.
    std::fflush(file_);
  }
  if (capture_) captured_.push_back({level, std::string(text)});
}

bool Logger::Contains(std::string_view needle, LogLevel level) const {
  for (const auto& l : captured_) {
    if ((level == LogLevel::Off || l.level == level) && l.text.find(needle) != std::string::npos) return true;
  }
  return false;
}

}  // namespace engine
