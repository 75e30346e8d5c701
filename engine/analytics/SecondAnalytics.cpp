/*
 * Turns three kinds of analytics call into one shared path. Each public event method fills an
 * `Entry` for memory and a matching Json body for the file, then passes both to `Log`, which
 * stamps the time, writes the line and keeps the entry.
 */
#include "engine/analytics/SecondAnalytics.h"

#include "engine/Engine.h"

namespace engine {

const char* ProgressionStatusName(ProgressionStatus status) {
  switch (status) {
    case ProgressionStatus::Start: return "Start";
    case ProgressionStatus::Complete: return "Complete";
    case ProgressionStatus::Fail: return "Fail";
  }
  // Reached only by a value outside the enum, such as a cast integer.
  return "Start";
}

SecondAnalytics::SecondAnalytics(Engine& engine)
    : engine_(engine), file_(engine.Log(), engine.Options().dataDir, "second.jsonl") {}

void SecondAnalytics::DesignEvent(std::string_view name, const AnalyticsParams& fields) {
  Entry e;
  e.kind = "design";
  e.name = std::string(name);
  e.fields = fields;
  // Works on the entry's own copy, so the caller's list is untouched, and the file line and the
  // record are both built from the cleaned fields.
  if (!MakeKeysUnique(e.fields)) {
    engine_.Log().Warning("second analytics: design event \"" + e.name + "\" repeats a field; the last value is kept");
  }
  Json line = Json::MakeObject();
  line.Set("name", Json(e.name));
  line.Set("fields", ParamsToJson(e.fields));
  Log(std::move(e), std::move(line));
}

void SecondAnalytics::ProgressionEvent(ProgressionStatus status, std::string_view level) {
  Entry e;
  e.kind = "progression";
  e.status = ProgressionStatusName(status);
  e.level = std::string(level);
  Json line = Json::MakeObject();
  line.Set("status", Json(e.status));
  line.Set("level", Json(e.level));
  Log(std::move(e), std::move(line));
}

void SecondAnalytics::AdEvent(std::string_view action, std::string_view adType, std::string_view network,
                              std::string_view placement) {
  Entry e;
  e.kind = "ad";
  e.action = std::string(action);
  e.adType = std::string(adType);
  e.network = std::string(network);
  e.placement = std::string(placement);
  Json line = Json::MakeObject();
  line.Set("action", Json(e.action));
  line.Set("adType", Json(e.adType));
  line.Set("network", Json(e.network));
  line.Set("placement", Json(e.placement));
  Log(std::move(e), std::move(line));
}

// `body` holds the kind's own members.
void SecondAnalytics::Log(Entry entry, Json body) {
  // This one test covers both outputs, so the file and the record skip the same events.
  if (!isServiceOn_) return;
  entry.t = engine_.GetTime().unscaledTime;
  file_.AppendKind(entry.t, entry.kind, std::move(body));
  engine_.Log().Debug("second analytics: " + entry.kind + " event");
  // Must come last: the move empties the entry whose time and kind the lines above still read.
  record_.push_back(std::move(entry));
}

}  // namespace engine
