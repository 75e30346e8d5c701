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
// The service's settings are lines of their own, without "name" or "kind", so readers of
// events pass them by:
//
//   {"t": 0.0, "setting": "collectionEnabled", "value": true}
//   {"t": 0.0, "setting": "userProperty", "property": "sign_up_method", "value": "guest"}
//   {"t": 0.0, "setting": "userId", "value": "4f…"}
//   {"t": 0.0, "setting": "sessionTimeout", "value": 1800.0}     (seconds)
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

  /// While collection is off, events are dropped (neither written nor recorded). On at start.
  void SetAnalyticsCollectionEnabled(bool enabled);
  /// Whether the service is started at all (the kit's switch for it). Off, it takes nothing:
  /// no event and no setting is written or recorded. On at start.
  void SetServiceOn(bool on) { isServiceOn_ = on; }
  bool IsServiceOn() const { return isServiceOn_; }
  bool IsCollectionEnabled() const { return isCollectionEnabled_; }
  /// A user property; an empty name is refused (a warning, nothing written).
  void SetUserProperty(std::string_view name, std::string_view value);
  /// The user id the events belong to.
  void SetUserId(std::string_view id);
  /// How long the app may sit in the background before a new session starts; a value that is
  /// negative or not finite is refused (a warning, nothing written).
  void SetSessionTimeoutDuration(double seconds);

  struct Setting {
    double t = 0;
    std::string setting;   // "collectionEnabled", "userProperty", "userId", "sessionTimeout"
    std::string property;  // the user property's name
    std::string value;     // text; "true"/"false" and seconds in decimal for the others
  };
  /// Every setting since the start, oldest first.
  const std::vector<Setting>& Settings() const { return settings_; }
  const std::string& UserId() const { return userId_; }
  /// The user property's value; empty when it was never set.
  std::string UserProperty(std::string_view name) const;
  double SessionTimeoutSeconds() const { return sessionTimeoutSeconds_; }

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
  void WriteSetting(Setting setting, Json value);

  Engine& engine_;
  JsonLinesFile file_;
  std::vector<Entry> record_;
  std::vector<Setting> settings_;
  bool isCollectionEnabled_ = true;
  bool isServiceOn_ = true;
  std::string userId_;
  double sessionTimeoutSeconds_ = 1800;
};

}  // namespace engine
