#pragma once
// The first analytics service, standing in locally: named events with text parameters.
// Nothing leaves the machine. Each event is one line of `<dataDir>/analytics/first.jsonl`,
//
//   {"t": 12.5, "name": "level_start", "params": {"level": "7"}}
//
// (`t`: the engine's unscaled seconds since the run started; `params` in the order sent,
// `{}` without parameters; values are text, except the ad-impression event's "value", a
// number), and an entry of the in-memory record that tests read. With no data folder, the
// record only. A file that cannot be written is one logged error; the record still fills.
//
//   engine.Service<engine::FirstAnalytics>()

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/analytics/AnalyticsParams.h"
#include "engine/analytics/JsonLinesFile.h"

namespace engine {

class Engine;

class FirstAnalytics {
 public:
  /// The name of the standard ad-impression event.
  static constexpr std::string_view kAdImpressionEvent = "ad_impression";

  explicit FirstAnalytics(Engine& engine);
  FirstAnalytics(const FirstAnalytics&) = delete;
  FirstAnalytics& operator=(const FirstAnalytics&) = delete;

  /// An event without parameters.
  void LogEvent(std::string_view name);
  /// An event with one parameter.
  void LogEvent(std::string_view name, std::string_view key, std::string_view value);
  /// An event with parameters. A repeated key is written once, at its first place with its
  /// last value (a warning: a JSON object holds each key once).
  void LogEvent(std::string_view name, const AnalyticsParams& params);
  /// The standard ad-impression event: text params plus the numeric "value" (written last).
  /// A text parameter named "value" gives way to the number; a value that is not finite is
  /// recorded as 0, with a warning.
  void LogAdImpression(const AnalyticsParams& params, double value);

  struct Entry {
    double t = 0;
    std::string name;
    AnalyticsParams params;
    /// Only for the ad-impression event.
    std::optional<double> value;
  };
  /// Every event since the start (or the last ClearRecord), oldest first.
  const std::vector<Entry>& Record() const { return record_; }
  void ClearRecord() { record_.clear(); }

 private:
  void Log(Entry entry);

  Engine& engine_;
  JsonLinesFile file_;
  std::vector<Entry> record_;
};

}  // namespace engine
