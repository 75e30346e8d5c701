#pragma once
// The calendar clock: the local date and time of the machine, for stamps that leave the
// simulation (first-run dates, login times). The simulation itself never reads it. Tests set
// `now` to a fixed instant.

#include <chrono>
#include <functional>
#include <string>
#include <string_view>

namespace engine {

class Clock {
 public:
  using TimePoint = std::chrono::system_clock::time_point;
  std::function<TimePoint()> now = [] { return std::chrono::system_clock::now(); };

  /// Formats the local time of `t` with the letters yyyy MM dd HH mm ss (anything else is
  /// copied), e.g. "yyyyMMddHHmmss" → "20261226103000".
  static std::string FormatLocal(TimePoint t, std::string_view pattern);
  std::string NowLocal(std::string_view pattern) const { return FormatLocal(now(), pattern); }
};

}  // namespace engine
