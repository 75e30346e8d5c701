#pragma once
// One JSON object per line, appended to a file under `<dataDir>/analytics/`: the shared
// output of the analytics and attribution stand-ins.
//
// Each line is handed to the operating system as it is appended (one write, no user-space
// buffer), so a run that is killed keeps every line appended before the kill. A new run
// appends to what the last one left; a last line cut short by a kill is closed first, so the
// next line stays readable on its own.

#include <string>
#include <string_view>

#include "engine/json/Json.h"

namespace engine {

class Logger;

class JsonLinesFile {
 public:
  /// `<dataDir>/analytics/<fileName>`; with an empty `dataDir` nothing is ever written.
  /// The folder and file are made on the first `Append`.
  JsonLinesFile(Logger& log, const std::string& dataDir, std::string_view fileName);
  ~JsonLinesFile();
  JsonLinesFile(const JsonLinesFile&) = delete;
  JsonLinesFile& operator=(const JsonLinesFile&) = delete;

  /// Writes `line` compactly, then a newline. When the folder or file cannot be made or
  /// written, one error is logged and every later line is dropped from the file (the caller
  /// keeps its own record; play goes on).
  void Append(const Json& line);
  /// Appends `{"t": t, "kind": kind, …body's members}`: the line of a kind of event.
  void AppendKind(double t, const std::string& kind, Json body);

  /// The file's path, or "" when memory only.
  const std::string& Path() const { return path_; }
  /// True once writing failed (lines are no longer written).
  bool HasFailed() const { return isFailed_; }

 private:
  bool Open();
  void Fail(const std::string& what, int err);

  Logger& log_;
  std::string dir_;
  std::string path_;
  int fd_ = -1;
  bool isFailed_ = false;
};

}  // namespace engine
