#pragma once
// Local notifications, standing in locally: nothing is delivered; the schedule is kept in
// `<dataDir>/notifications.json` (rewritten atomically after every change) so a tester can read
// what the game asked for:
//
//   {"nextId": 11, "channels": [{"id": "retDay1", "name": ..., "description": ..., "importance": 4}],
//    "notifications": [{"id": 1, "channel": "retDay1", "title": ..., "text": ...,
//                       "smallIcon": ..., "largeIcon": ..., "fireTime": "2024-05-02T12:41:00"}]}
//
// (`fireTime`: local time). Ids are not reused, across runs too, until the last int has been
// given out; then the lowest id no scheduled notification holds is taken. A file that cannot
// be read is one warning and an empty schedule; one that cannot be written is one error until
// a write succeeds again.
//
//   engine.Service<engine::LocalNotifications>()

#include <cstdint>
#include <ctime>
#include <string>
#include <vector>

namespace engine {

class Engine;

struct ScheduledNotification {
  int id = 0;
  std::string channel, title, text, smallIcon, largeIcon;
  std::time_t fireTime = 0;  ///< seconds since the epoch
};

struct NotificationChannel {
  std::string id, name, description;
  int importance = 0;
};

class LocalNotifications {
 public:
  explicit LocalNotifications(Engine& engine);
  LocalNotifications(const LocalNotifications&) = delete;
  LocalNotifications& operator=(const LocalNotifications&) = delete;

  /// Adds or replaces the channel of that id.
  void RegisterChannel(const NotificationChannel& channel);
  /// Schedules one notification; its id.
  int Schedule(ScheduledNotification notification);
  /// Removes the one of that id; false when there is none.
  bool Cancel(int id);

  const std::vector<ScheduledNotification>& Scheduled() const { return scheduled_; }
  const std::vector<NotificationChannel>& Channels() const { return channels_; }
  const std::string& FilePath() const { return path_; }

 private:
  void Load();
  void Save();
  int TakeId();

  Engine& engine_;
  std::string path_;
  int64_t nextId_ = 1;  ///< past INT_MAX once every id has been given out
  bool isWriteFailing_ = false;
  std::vector<NotificationChannel> channels_;
  std::vector<ScheduledNotification> scheduled_;
};

}  // namespace engine
