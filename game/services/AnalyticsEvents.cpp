/*
 * Keeps no state: a call looks the services up on the engine and forwards its arguments at once,
 * so the order of lines in a helper is the order in which the services see the event.
 */
#include "game/services/AnalyticsEvents.h"

#include "engine/Engine.h"
#include "engine/analytics/FirstAnalytics.h"
#include "engine/analytics/SecondAnalytics.h"

namespace game {

std::string AnalyticsEvents::LevelIdText(int levelIndex) {
  std::string text = std::to_string(levelIndex);
  // Pads by characters: 7 is one character, so one "0" goes in front and gives "07", while 123
  // stays as it is. The size test also guards the subtraction, which is unsigned and would wrap to
  // a huge count for three characters or more.
  if (text.size() < 2) text.insert(0, 2 - text.size(), '0');
  return text;
}

void AnalyticsEvents::Send(engine::Engine& engine, std::string_view name, const engine::AnalyticsParams& params) {
  engine.Service<engine::FirstAnalytics>().LogEvent(name, params);
  engine.Service<engine::SecondAnalytics>().DesignEvent(name, params);
}

void AnalyticsEvents::SendLevelId(engine::Engine& engine, std::string_view name, const std::string& levelId) {
  engine.Service<engine::FirstAnalytics>().LogEvent(name, "LevelId", levelId);
  engine.Service<engine::SecondAnalytics>().DesignEvent(name, {{"levelId", levelId}});
}

void AnalyticsEvents::SendFirstOnly(engine::Engine& engine, std::string_view name) {
  engine.Service<engine::FirstAnalytics>().LogEvent(name);
}

void AnalyticsEvents::SendAdEvent(engine::Engine& engine, std::string_view action, std::string_view adType,
                                std::string_view placement) {
  engine.Service<engine::SecondAnalytics>().AdEvent(action, adType, kAdNetwork, placement);
}

}  // namespace game
