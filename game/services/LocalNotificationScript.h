#pragma once
// Retention notifications: when it starts, and the player allows notifications, ten local
// notifications are scheduled, one a day from the day after tomorrow at 12 o'clock plus the
// current minute, each replacing the one an earlier start scheduled under the same key
// ("retDay1" … "retDay10", whose preference holds the platform's id as decimal text).
// ExitScript: the back key (Escape) opens and closes the exit panel; its button quits, and the
// quit goes through the application's quit path, which saves the record.

#include <ctime>
#include <memory>
#include <string>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/ui/ButtonCallReceiver.h"
#include "game/core/GameDatasGorvane.h"

namespace game {

class LocalNotificationScript : public engine::Component {
  ENGINE_COMPONENT(LocalNotificationScript)
 public:
  std::shared_ptr<GameDatasGorvane> gameData;
  /// Tests set the clock; 0 means now.
  std::time_t nowOverride = 0;

  void SetRetentionNotifications();
  void SetNotification(const std::string& title, const std::string& message, int minutes, const std::string& iconName,
                       const std::string& id);
  void SetSubscriptionNotifications(int, const std::string&) {}
  void SetCheckinNotifications(int, const std::string&) {}

  void Fields(engine::FieldVisitor& v) override { v.Field("gameData", gameData); }
  void Start() override { SetRetentionNotifications(); }

 private:
  std::time_t Now() const { return nowOverride ? nowOverride : std::time(nullptr); }
};

class ExitScript : public engine::Component, public engine::ui::ButtonCallReceiver {
  ENGINE_COMPONENT(ExitScript)
 public:
  engine::Ref<engine::Object> exitPanel;

  void OpenClosePanel();
  void ExitTheGame();

  void Fields(engine::FieldVisitor& v) override { v.Field("exitPanel", exitPanel); }
  void Awake() override;
  void Update() override;
  bool OnButtonCall(const engine::ui::ButtonCall& call) override;
};

/// Empty hooks of the rate-us flow and of the analytics start.
class RateUs : public engine::Component {
  ENGINE_COMPONENT(RateUs)
 public:
  void CallRateUs() {}
};
class AnalyticsStarterZefko : public engine::Component {
  ENGINE_COMPONENT(AnalyticsStarterZefko)
};

}  // namespace game
