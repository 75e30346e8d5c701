#pragma once
// The second analytics service, standing in locally: design events, level progression and
// ad events. Nothing leaves the machine. Each event is one line of
// `<dataDir>/analytics/second.jsonl`, one of
//
//   {"t": T, "kind": "design", "name": NAME, "fields": {KEY: TEXT, ...}}
//   {"t": T, "kind": "progression", "status": "Start"|"Complete"|"Fail", "level": "7"}
//   {"t": T, "kind": "ad", "action": ACTION, "adType": TYPE, "network": NAME, "placement": PLACEMENT}
//
// (`t`: the engine's unscaled seconds since the run started; fields in the order sent), and an
// entry of the in-memory record that tests read. With no data folder, the record only. A file
// that cannot be written is one logged error; the record still fills.
//
//   engine.Service<engine::SecondAnalytics>()

#include <string>
#include <string_view>
#include <vector>

#include "engine/analytics/AnalyticsParams.h"
#include "engine/analytics/JsonLinesFile.h"

namespace engine {

class Engine;

enum class ProgressionStatus { Start, Complete, Fail };

/// "Start", "Complete" or "Fail".
const char* ProgressionStatusName(ProgressionStatus status);

class SecondAnalytics {
 public:
  explicit SecondAnalytics(Engine& engine);
  SecondAnalytics(const SecondAnalytics&) = delete;
  SecondAnalytics& operator=(const SecondAnalytics&) = delete;

  /// A design event. A repeated field is written once, at its first place with its last
  /// value (a warning).
  void DesignEvent(std::string_view name, const AnalyticsParams& fields = {});
  void ProgressionEvent(ProgressionStatus status, std::string_view level);
  void AdEvent(std::string_view action, std::string_view adType, std::string_view network, std::string_view placement);

  struct Entry {
    double t = 0;
    /// "design" | "progression" | "ad"
    std::string kind;
    /// Design events.
    std::string name;
    AnalyticsParams fields;
    /// Progression events ("Start", "Complete", "Fail").
    std::string status, level;
    /// Ad events.
    std::string action, adType, network, placement;
  };
  /// Every event since the start (or the last ClearRecord), oldest first.
  const std::vector<Entry>& Record() const { return record_; }
  void ClearRecord() { record_.clear(); }

  /// Whether the service is started at all (the kit's switch for it). Off, events are
  /// neither written nor recorded. On at start.
  void SetServiceOn(bool on) { isServiceOn_ = on; }
  bool IsServiceOn() const { return isServiceOn_; }

 private:
  void Log(Entry entry, Json line);

  Engine& engine_;
  JsonLinesFile file_;
  std::vector<Entry> record_;
  bool isServiceOn_ = true;
};

}  // namespace engine
