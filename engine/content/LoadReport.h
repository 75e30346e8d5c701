#pragma once
// What went wrong while loading one designer file. Every error is also written to the engine's
// log; the report lets a caller (or a content test) fail on them.

#include <string>
#include <vector>

namespace engine {

struct LoadReport {
  /// The file, relative to the content folder ("Resources/Levels/Level7.json").
  std::string file;
  /// One line per error, each naming the file, and the object path and field where known.
  std::vector<std::string> errors;
  /// False when the file could not be used at all (missing, malformed, wrong shape); the
  /// result is then empty. A loaded file may still have errors (skipped fields).
  bool loaded = false;

  bool Ok() const { return loaded && errors.empty(); }
};

}  // namespace engine
