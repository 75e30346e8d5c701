/*
 * Turns a time point into local-time text by scanning the pattern left to right, replacing each
 * known token and copying other characters one at a time.
 */
#include "engine/Clock.h"

#include <algorithm>
#include <ctime>

namespace engine {

std::string Clock::FormatLocal(TimePoint t, std::string_view pattern) {
  std::time_t tt = std::chrono::system_clock::to_time_t(t);
  std::tm tm{};
  localtime_r(&tt, &tm);
  auto two = [](int v) {
    std::string s = std::to_string(v);
    return s.size() < 2 ? "0" + s : s;
  };
  std::string out;
  for (size_t i = 0; i < pattern.size();) {
    // Case matters: MM is the month, mm the minute. Near the pattern's end substr returns a
    // shorter piece, which matches no token.
    auto at = [&](std::string_view token) { return pattern.substr(i, token.size()) == token; };
    if (at("yyyy")) {
      std::string y = std::to_string(tm.tm_year + 1900);
      // Pads to four digits: year 987 gives 0987, and a longer year stays whole.
      out += std::string(4 - std::min<size_t>(4, y.size()), '0') + y;
      i += 4;
    } else if (at("MM")) {
      out += two(tm.tm_mon + 1);
      i += 2;
    } else if (at("dd")) {
      out += two(tm.tm_mday);
      i += 2;
    } else if (at("HH")) {
      out += two(tm.tm_hour);
      i += 2;
    } else if (at("mm")) {
      out += two(tm.tm_min);
      i += 2;
    } else if (at("ss")) {
      out += two(tm.tm_sec);
      i += 2;
    } else {
      out += pattern[i++];
    }
  }
  return out;
}

}  // namespace engine
