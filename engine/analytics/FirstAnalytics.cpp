/*
 * Records named events and service settings, each as a JSON line and as an in-memory entry. The
 * LogEvent overloads and LogAdImpression fill an Entry and pass it to Log; the setters pass a
 * Setting to WriteSetting. Both do nothing while the service is off, and Log also drops events
 * while collection is off. Settings and events share the file but go to separate lists.
 */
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
    // Log puts the number into the same JSON object under "value", so a text parameter of that
    // name is left out here.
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

void FirstAnalytics::SetAnalyticsCollectionEnabled(bool enabled) {
  // WriteSetting does not look at this flag, so switching collection off is itself written.
  isCollectionEnabled_ = enabled;
  WriteSetting({0, "collectionEnabled", "", enabled ? "true" : "false"}, Json(enabled));
}

void FirstAnalytics::SetUserProperty(std::string_view name, std::string_view value) {
  if (name.empty()) {
    engine_.Log().Warning("first analytics: a user property needs a name; ignored");
    return;
  }
  WriteSetting({0, "userProperty", std::string(name), std::string(value)}, Json(std::string(value)));
}

void FirstAnalytics::SetUserId(std::string_view id) {
  // Kept even while the service is off, when WriteSetting writes nothing; a user property set then
  // is lost, as it lives only in settings_.
  userId_ = std::string(id);
  WriteSetting({0, "userId", "", userId_}, Json(userId_));
}

void FirstAnalytics::SetSessionTimeoutDuration(double seconds) {
  if (!std::isfinite(seconds) || seconds < 0) {
    engine_.Log().Warning("first analytics: a session time-out must be a number of seconds, 0 or more; ignored");
    return;
  }
  sessionTimeoutSeconds_ = seconds;
  // The record's text has six decimals, "1800.000000" for 1800, while the line gets the number
  // itself.
  WriteSetting({0, "sessionTimeout", "", std::to_string(seconds)}, Json(seconds));
}

std::string FirstAnalytics::UserProperty(std::string_view name) const {
  // Searched from the newest, since each accepted call adds an entry: after "guest" then "email"
  // for one name, "email" is returned.
  for (auto it = settings_.rbegin(); it != settings_.rend(); ++it) {
    if (it->setting == "userProperty" && it->property == name) return it->value;
  }
  return {};
}

void FirstAnalytics::WriteSetting(Setting setting, Json value) {
  if (!isServiceOn_) return;
  setting.t = engine_.GetTime().unscaledTime;
  Json line = Json::MakeObject();
  line.Set("t", Json(setting.t));
  line.Set("setting", Json(setting.setting));
  if (!setting.property.empty()) line.Set("property", Json(setting.property));
  line.Set("value", std::move(value));
  file_.Append(line);
  settings_.push_back(std::move(setting));
}

void FirstAnalytics::Log(Entry entry) {
  if (!isServiceOn_) return;
  // Off means nothing is collected at all, not even locally.
  if (!isCollectionEnabled_) {
    engine_.Log().Debug("first analytics: collection is off; dropped " + entry.name);
    return;
  }
  entry.t = engine_.GetTime().unscaledTime;
  if (!MakeKeysUnique(entry.params)) {
    engine_.Log().Warning("first analytics: event \"" + entry.name + "\" repeats a parameter; the last value is kept");
  }
  Json params = ParamsToJson(entry.params);
  // Added after the merge and only when the optional is set, so an ordinary event gets no numeric
  // "value".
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
