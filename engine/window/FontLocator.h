#pragma once
// Where the interface font lives. Candidates, in order:
//   1. the path the window settings give (empty: skipped)
//   2. the environment variable BOLTYARD_FONT
//   3. fontconfig's answer for "DejaVuSans", from `fc-match` run with an argument vector (no
//      shell), given at most two seconds
//   4. Debian's usual place for it, /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf
// Only existing regular files are returned; the caller tries them in order until one loads.

#include <string>
#include <vector>

namespace engine {

class FontLocator {
 public:
  static constexpr const char* kEnvironmentVariable = "BOLTYARD_FONT";
  static constexpr const char* kFamily = "DejaVuSans";
  static constexpr const char* kDebianPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

  /// The existing candidates, best first, without repeats.
  static std::vector<std::string> Candidates(const std::string& configuredPath);
  /// fontconfig's file for `family`; empty when fc-match is missing, fails or takes too long.
  static std::string AskFontconfig(const std::string& family);
};

}  // namespace engine
