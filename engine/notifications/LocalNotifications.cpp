/*
 * Keeps notification channels and scheduled notifications in two vectors and mirrors them to one
 * JSON file. The constructor settles the path and loads what an earlier run left; after that each
 * change edits a vector and then rewrites the whole file. When the data directory is empty the
 * path stays empty too, loading and saving return at once, and the schedule lives in memory only.
 * The id counter is stored beside the lists, so numbering carries on in the next run.
 */
#include "engine/notifications/LocalNotifications.h"

#include <algorithm>
#include <climits>
#include <fstream>
#include <iomanip>
#include <sstream>

#include "engine/Engine.h"
#include "engine/json/Json.h"
#include "engine/storage/FileWrites.h"

namespace engine {

namespace {

std::string LocalTimeText(std::time_t t) {
  std::tm tm{};
  ::localtime_r(&t, &tm);
  std::ostringstream out;
  out << std::put_time(&tm, "%Y-%m-%dT%H:%M:%S");
  return out.str();
}

std::time_t ParseLocalTime(const std::string& text) {
  std::tm tm{};
  std::istringstream in(text);
  in >> std::get_time(&tm, "%Y-%m-%dT%H:%M:%S");
  // Text that does not match the format gives 0, the epoch; Load still keeps such an entry.
  if (in.fail()) return 0;
  // The text carries no daylight-saving mark, so mktime is told to work it out. The 0 left by tm{}
  // would claim standard time and shift summer times.
  tm.tm_isdst = -1;
  return std::mktime(&tm);
}

}  // namespace

LocalNotifications::LocalNotifications(Engine& engine) : engine_(engine) {
  if (!engine_.Options().dataDir.empty()) path_ = engine_.Options().dataDir + "/notifications.json";
  Load();
}

void LocalNotifications::Load() {
  if (path_.empty()) return;
  std::ifstream in(path_);
  if (!in) return;
  std::stringstream ss;
  ss << in.rdbuf();
  JsonParseResult parsed = Json::Parse(ss.str());
  if (!parsed || !parsed.value.IsObject()) {
    engine_.Log().Warning("Notifications: " + path_ + " cannot be read; the schedule starts empty");
    return;
  }
  const Json& j = parsed.value;
  // The upper bound is one past INT_MAX, the value that tells TakeId every id has been given out;
  // it is built in 64 bits because the sum overflows an int.
  nextId_ = std::clamp<int64_t>(j["nextId"].AsInt(1), 1, int64_t{INT_MAX} + 1);
  for (const Json& c : j["channels"].Items()) {
    channels_.push_back({c["id"].AsString(), c["name"].AsString(), c["description"].AsString(),
                         static_cast<int>(c["importance"].AsInt())});
  }
  for (const Json& n : j["notifications"].Items()) {
    ScheduledNotification s;
    s.id = static_cast<int>(std::clamp<int64_t>(n["id"].AsInt(), 0, INT_MAX));
    s.channel = n["channel"].AsString();
    s.title = n["title"].AsString();
    s.text = n["text"].AsString();
    s.smallIcon = n["smallIcon"].AsString();
    s.largeIcon = n["largeIcon"].AsString();
    s.fireTime = ParseLocalTime(n["fireTime"].AsString());
    // The counter must stay above every loaded id: with nextId 3 and an entry of id 7 it becomes
    // 8.
    nextId_ = std::max<int64_t>(nextId_, int64_t{s.id} + 1);
    scheduled_.push_back(std::move(s));
  }
}

void LocalNotifications::Save() {
  if (path_.empty()) return;
  Json j = Json::MakeObject();
  j.Set("nextId", nextId_);
  Json channels = Json::MakeArray();
  for (const auto& c : channels_) {
    Json o = Json::MakeObject();
    o.Set("id", c.id);
    o.Set("name", c.name);
    o.Set("description", c.description);
    o.Set("importance", c.importance);
    channels.Push(std::move(o));
  }
  j.Set("channels", std::move(channels));
  Json list = Json::MakeArray();
  for (const auto& s : scheduled_) {
    Json o = Json::MakeObject();
    o.Set("id", s.id);
    o.Set("channel", s.channel);
    o.Set("title", s.title);
    o.Set("text", s.text);
    o.Set("smallIcon", s.smallIcon);
    o.Set("largeIcon", s.largeIcon);
    o.Set("fireTime", LocalTimeText(s.fireTime));
    list.Push(std::move(o));
  }
  j.Set("notifications", std::move(list));
  std::string error;
  if (!WriteFileAtomically(path_, j.Dump(2) + "\n", error)) {
    // Every change rewrites the file: one line says it, not one per change.
    if (!isWriteFailing_) engine_.Log().Error("Notifications: cannot write " + path_ + ": " + error + " (said once)");
    isWriteFailing_ = true;
    return;
  }
  if (isWriteFailing_) engine_.Log().Info("Notifications: " + path_ + " is written again");
  isWriteFailing_ = false;
}

int LocalNotifications::TakeId() {
  if (nextId_ <= INT_MAX) return static_cast<int>(nextId_++);
  std::vector<int> used;
  for (const auto& s : scheduled_) used.push_back(s.id);
  std::sort(used.begin(), used.end());
  // Finds the lowest gap in the sorted ids: for 0, 1, 1, 2, 4 the candidate goes from 1 to 2 to 3,
  // then 4 ends the loop and 3 is returned. Zeros and duplicates match neither test.
  int id = 1;
  for (int u : used) {
    if (u > id) break;
    if (u == id) ++id;
  }
  return id;
}

void LocalNotifications::RegisterChannel(const NotificationChannel& channel) {
  auto it = std::find_if(channels_.begin(), channels_.end(), [&](const auto& c) { return c.id == channel.id; });
  if (it != channels_.end()) *it = channel;
  else channels_.push_back(channel);
  Save();
}

int LocalNotifications::Schedule(ScheduledNotification notification) {
  // Whatever id the caller filled in is overwritten.
  notification.id = TakeId();
  scheduled_.push_back(std::move(notification));
  Save();
  // Read from the stored entry, since the parameter has been moved from.
  return scheduled_.back().id;
}

bool LocalNotifications::Cancel(int id) {
  auto it = std::find_if(scheduled_.begin(), scheduled_.end(), [&](const auto& s) { return s.id == id; });
  if (it == scheduled_.end()) return false;
  scheduled_.erase(it);
  Save();
  return true;
}

}  // namespace engine
