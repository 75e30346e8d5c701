#pragma once
// The attribution service, standing in locally: events by token and ad revenue. Nothing
// leaves the machine. Each call is one line of `<dataDir>/analytics/attribution.jsonl`,
//
//   {"t": T, "kind": "event", "token": TOKEN, "params": {KEY: TEXT, ...}}
//   {"t": T, "kind": "adRevenue", "source": S, "revenue": 0.0125, "currency": "USD",
//    "network": N, "adUnit": U, "placement": P}
//
// (`t`: the engine's unscaled seconds since the run started; params in the order sent), and an
// entry of the in-memory record that tests read. With no data folder, the record only. A file
// that cannot be written is one logged error; the record still fills.
//
//   engine.Service<engine::AttributionService>()

#include <string>
#include <string_view>
#include <vector>

#include "engine/analytics/AnalyticsParams.h"
#include "engine/analytics/JsonLinesFile.h"

namespace engine {

class Engine;

class AttributionService {
 public:
  explicit AttributionService(Engine& engine);
  AttributionService(const AttributionService&) = delete;
  AttributionService& operator=(const AttributionService&) = delete;

  /// An event by its token. A repeated key is written once, at its first place with its last
  /// value (a warning).
  void TrackEvent(std::string_view token, const AnalyticsParams& params);
  /// Revenue of one ad. A revenue that is not finite is recorded as 0, with a warning.
  void TrackAdRevenue(std::string_view source, double revenue, std::string_view currency, std::string_view network,
                      std::string_view adUnit, std::string_view placement);

  struct Entry {
    double t = 0;
    /// "event" | "adRevenue"
    std::string kind;
    /// Events.
    std::string token;
    AnalyticsParams params;
    /// Ad revenue.
    std::string source;
    double revenue = 0;
    std::string currency, network, adUnit, placement;
  };
  /// Every call since the start (or the last ClearRecord), oldest first.
  const std::vector<Entry>& Record() const { return record_; }
  void ClearRecord() { record_.clear(); }

 private:
  void Log(Entry entry, Json body);

  Engine& engine_;
  JsonLinesFile file_;
  std::vector<Entry> record_;
};

}  // namespace engine
