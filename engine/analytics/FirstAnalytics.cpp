#include "engine/analytics/FirstAnalytics.h"

#include <cmath>

#include "engine/Engine.h"

namespace engine {

FirstAnalytics::FirstAnalytics(Engine& engine)
    : engine_(engine), file_(engine.Log(), engine.Options().dataDir, "first.jsonl") {}

void FirstAnalytics::LogEvent(std::string_view name) { LogEvent(name, AnalyticsParams{}); }

void FirstAnalytics::LogEvent(std::string_view name, std::string_view key, std::string_view value) {
  LogEvent(name, AnalyticsParams{{std::string(key), std::string(value)}});
}

void FirstAnalytics::LogEvent(std::string_view name, const AnalyticsParams& params) {
  Entry entry;
  entry.name = std::string(name);
  entry.params = params;
  Log(std::move(entry));
}

void FirstAnalytics::LogAdImpression(const AnalyticsParams& params, double value) {
  Entry entry;
  entry.name = std::string(kAdImpressionEvent);
  for (const auto& p : params) {
    if (p.first == "value") {
      engine_.Log().Warning("first analytics: the ad impression's text parameter \"value\" gives way to the number");
    } else {
      entry.params.push_back(p);
    }
  }
  // JSON has no NaN or infinity: the line would say null where the record says a number.
  if (!std::isfinite(value)) {
    engine_.Log().Warning("first analytics: the ad impression's value is not a finite number; recorded as 0");
    value = 0;
  }
  entry.value = value;
  Log(std::move(entry));
}

void FirstAnalytics::Log(Entry entry) {
  entry.t = engine_.GetTime().unscaledTime;
  if (!MakeKeysUnique(entry.params)) {
    engine_.Log().Warning("first analytics: event \"" + entry.name + "\" repeats a parameter; the last value is kept");
  }
  Json params = ParamsToJson(entry.params);
  if (entry.value) params.Set("value", Json(*entry.value));
  Json line = Json::MakeObject();
  line.Set("t", Json(entry.t));
  line.Set("name", Json(entry.name));
  line.Set("params", std::move(params));
  file_.Append(line);
  engine_.Log().Debug("first analytics: " + entry.name);
  record_.push_back(std::move(entry));
}

}  // namespace engine
