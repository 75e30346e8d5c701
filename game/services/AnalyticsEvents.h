#pragma once
// How the game sends its events: to the first analytics service first, then the same name and
// keys to the second as a design event. "levelId" is the level index padded with "0" to at
// least two digits.

#include <string>
#include <string_view>

#include "engine/analytics/AnalyticsParams.h"

namespace engine {
class Engine;
}

namespace game {

class AnalyticsEvents {
 public:
  /// "01", "07", "10", "123".
  static std::string LevelIdText(int levelIndex);
  /// The event to both services with the same keys and values.
  static void Send(engine::Engine& engine, std::string_view name, const engine::AnalyticsParams& params);
  /// A one-parameter event: the first service's single-parameter form carries "LevelId", the
  /// second service's design event "levelId".
  static void SendLevelId(engine::Engine& engine, std::string_view name, const std::string& levelId);
  /// The first service only, without parameters.
  static void SendFirstOnly(engine::Engine& engine, std::string_view name);
  /// The second service's advert event, with the one network name every advert event carries.
  static void SendAdEvent(engine::Engine& engine, std::string_view action, std::string_view adType,
                          std::string_view placement);
  /// The network name of every advert event.
  static constexpr std::string_view kAdNetwork = "LocalMediation";
};

}  // namespace game
