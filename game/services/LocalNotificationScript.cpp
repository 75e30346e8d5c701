/*
 * Schedules the retention notifications and keeps the platform's id for each in the preferences,
 * so that a later start can cancel the old one before it schedules the new one. The loop hands
 * each text to SetNotification, and the ids are saved together once it ends. ExitScript toggles
 * its panel on Escape and also takes button calls, which it matches by method name.
 */
#include "game/services/LocalNotificationScript.h"

#include <charconv>

#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "engine/notifications/LocalNotifications.h"
#include "engine/storage/Preferences.h"

namespace game {

namespace {
struct Retention {
  const char* title;
  const char* text;
};
// The position decides the day: entry 0 is sent as "retDay1", entry 9 as "retDay10". The loop
// below relies on there being exactly ten.
constexpr Retention kRetention[10] = {
    {"The Robots are invading!", "The Robots are invading your city!"},
    {"Your hands are ready!", "Your hands are powerful enough!"},
    {"Ready to show robots who's the boss?", "Show these guys who's the boss, come on!"},
    {"Is it time to destroy some robots yet?", "I mean you've been gone for a while now."},
    {"Lots of bolts, waiting to be collected!", "Just saying, there're lots of things to do."},
    {"Don't chicken out!", "Are you really scared of robots? Pfft!"},
    {"The Robots are taking your crush!", "Come quick! They were about to confess to you!"},
    {"Hey! Did you forget about the robots?!", "They're still here, laying disaster!"},
    {"New hands and amazing oppurtunities!", "Come and collect some bolts to unlock them!"},
    {"Deadly robots and amazing rewards! Just a click away!", "So what are you waiting for? Click already!"},
};
}  // namespace

void LocalNotificationScript::SetRetentionNotifications() {
  // With no game data or with notifications off, nothing is scheduled, cancelled or saved.
  if (!gameData || !gameData->notification) return;
  const std::time_t now = Now();
  std::tm local{};
  ::localtime_r(&now, &local);
  // Minutes from the current hour to hour 12 of tomorrow. At 15:20 this is (36 - 15) * 60 = 1260,
  // which lands on 12:20 tomorrow; k = 1 adds 1440 and gives 12:20 the day after. These are
  // elapsed minutes, so a daylight-saving change in between shifts the local hour.
  const int base = (36 - local.tm_hour) * 60;
  for (int k = 1; k <= 10; ++k) {
    SetNotification(kRetention[k - 1].title, kRetention[k - 1].text, base + 1440 * k, "", "retDay" + std::to_string(k));
  }
  // The schedule is on disk already; the ids that cancel it next time must be too, or a start
  // that ends without a save leaves two sets behind.
  if (!GetEngine().Service<engine::Preferences>().Save()) {
    Log().Error("LocalNotificationScript: the notification ids could not be saved; the next start may schedule twice");
  }
}

// The fourth argument is ignored; the icons are fixed below. Only the preference value is set
// here, so a caller other than SetRetentionNotifications has to save the preferences itself.
void LocalNotificationScript::SetNotification(const std::string& title, const std::string& message, int minutes,
                                              const std::string&, const std::string& id) {
  auto& engine = GetEngine();
  auto& prefs = engine.Service<engine::Preferences>();
  auto& notifications = engine.Service<engine::LocalNotifications>();
  if (prefs.HasKey(id)) {
    const std::string stored = prefs.GetString(id);
    int oldId = 0;
    // std::from_chars stops at the first character that is no digit and still reports success, so
    // the end is checked too: "12ab" would otherwise cancel notification 12.
    auto [end, ec] = std::from_chars(stored.data(), stored.data() + stored.size(), oldId);
    // A stored id that is not a number cancels nothing (and is replaced below).
    if (ec == std::errc() && end == stored.data() + stored.size()) notifications.Cancel(oldId);
    else engine.Log().Warning("LocalNotificationScript: the id stored under " + id + " is not a number");
  }
  // The notification names its channel by this id, so the channel is registered before anything is
  // scheduled on it.
  notifications.RegisterChannel({id, id + "Channel", id + "ChannelDescription", 4});
  engine::ScheduledNotification n;
  n.channel = id;
  n.title = title;
  n.text = message;
  n.smallIcon = "small_many_robots";
  n.largeIcon = "large_many_robots";
  // Widened to time_t before the multiplication, so the seconds are not computed in int.
  n.fireTime = Now() + static_cast<std::time_t>(minutes) * 60;
  const int platformId = notifications.Schedule(std::move(n));
  // Stored only once the new id is known, replacing the id cancelled above.
  prefs.SetString(id, std::to_string(platformId));
}

void ExitScript::Awake() {
  if (exitPanel) exitPanel->SetActive(false);
}

void ExitScript::Update() {
  if (GetEngine().Service<engine::Input>().GetKeyDown(engine::Key::Escape)) OpenClosePanel();
}

void ExitScript::OpenClosePanel() {
  Log().Info("asd2");
  if (exitPanel) exitPanel->SetActive(!exitPanel->ActiveSelf());
}

void ExitScript::ExitTheGame() {
  Log().Info("asd");
  // The host loop's quit runs every component's quit callback, and the record loader saves.
  GetEngine().RequestQuit();
}

}  // namespace game

namespace game {

// The names must match the strings set on the buttons exactly. False tells the caller that the
// call was not handled here.
bool ExitScript::OnButtonCall(const engine::ui::ButtonCall& call) {
  if (call.method == "ExitTheGame") {
    ExitTheGame();
  } else if (call.method == "OpenClosePanel") {
    OpenClosePanel();
  } else {
    return false;
  }
  return true;
}

}  // namespace game
