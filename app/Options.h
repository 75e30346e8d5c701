#pragma once
// The command line of `boltyard`.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace app {

struct Options {
  bool headless = false;
  std::optional<double> seconds;
  std::optional<int64_t> frames;
  std::string dataDir;  // empty: the XDG data home
  uint64_t seed = 0;
  bool seedGiven = false;
  std::string scriptPath;
  std::string screenshotPath;
  bool help = false;
};

struct ParseResult {
  Options options;
  std::string error;  // empty when the command line is valid
};

ParseResult ParseOptions(const std::vector<std::string>& args);
const char* Usage();

/// `$XDG_DATA_HOME/boltyard`, else `$HOME/.local/share/boltyard`, else `./boltyard-data`.
std::string DefaultDataDir();

}  // namespace app
