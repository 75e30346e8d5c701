/*
 * Records attribution events and ad revenue twice: as a JSON line and as an in-memory entry.
 * TrackEvent and TrackAdRevenue tidy their input, fill an Entry, build the JSON body from it and
 * hand both to Log. Log stamps the time, writes the line and stores the entry.
 */
#include "engine/analytics/AttributionService.h"

#include <cmath>

#include "engine/Engine.h"

namespace engine {

AttributionService::AttributionService(Engine& engine)
    : engine_(engine), file_(engine.Log(), engine.Options().dataDir, "attribution.jsonl") {}

void AttributionService::TrackEvent(std::string_view token, const AnalyticsParams& params) {
  Entry e;
  e.kind = "event";
  e.token = std::string(token);
  e.params = params;
  // Merged before the body is built, so the line and the record hold the same parameters.
  if (!MakeKeysUnique(e.params)) {
    engine_.Log().Warning("attribution: event \"" + e.token + "\" repeats a parameter; the last value is kept");
  }
  Json body = Json::MakeObject();
  body.Set("token", Json(e.token));
  body.Set("params", ParamsToJson(e.params));
  Log(std::move(e), std::move(body));
}

void AttributionService::TrackAdRevenue(std::string_view source, double revenue, std::string_view currency,
                                        std::string_view network, std::string_view adUnit, std::string_view placement) {
  // JSON has no NaN or infinity: the line would say null where the record says a number.
  if (!std::isfinite(revenue)) {
    engine_.Log().Warning("attribution: ad revenue is not a finite number; recorded as 0");
    revenue = 0;
  }
  Entry e;
  e.kind = "adRevenue";
  e.source = std::string(source);
  e.revenue = revenue;
  e.currency = std::string(currency);
  e.network = std::string(network);
  e.adUnit = std::string(adUnit);
  e.placement = std::string(placement);
  Json body = Json::MakeObject();
  body.Set("source", Json(e.source));
  body.Set("revenue", Json(e.revenue));
  body.Set("currency", Json(e.currency));
  body.Set("network", Json(e.network));
  body.Set("adUnit", Json(e.adUnit));
  body.Set("placement", Json(e.placement));
  Log(std::move(e), std::move(body));
}

// `body` holds the kind's own members.
void AttributionService::Log(Entry entry, Json body) {
  // One reading of the clock serves both the line and the record. The entry is moved into record_
  // last, because the calls before that still read its kind.
  entry.t = engine_.GetTime().unscaledTime;
  file_.AppendKind(entry.t, entry.kind, std::move(body));
  engine_.Log().Debug("attribution: " + entry.kind);
  record_.push_back(std::move(entry));
}

}  // namespace engine
