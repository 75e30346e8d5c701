#pragma once
// The error sink of one file being loaded: every error goes to the file's report and to the
// engine's log, prefixed with the file.

#include <string>

#include "engine/content/LoadReport.h"

namespace engine {

class Logger;

class ContentErrors {
 public:
  ContentErrors(LoadReport& report, Logger& log) : report_(report), log_(log) {}
  /// Adds "content: <file>: <text>".
  void Add(const std::string& text);
  const std::string& File() const { return report_.file; }
  Logger& Log() const { return log_; }

 private:
  LoadReport& report_;
  Logger& log_;
};

}  // namespace engine
