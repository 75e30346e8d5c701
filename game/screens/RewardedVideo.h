#pragma once
// The common rewarded-video flow of the economy's panels: the ready and not-ready events, the
// show with its four callbacks bound to the panel (a video that ends after the level scene is
// gone reaches nothing), and each stage's events named for the offer's Place.
//
//   "RewardedAdReady_<Place>" {placeParams}   then   "RewardedAdReady" {generalParams}
//
// with the advert events ("Loaded", "FailedShow", "Show", "RewardReceived", closed's action)
// for the placement. The panel's own steps (toast, banner, reward) are its callbacks.

#include <functional>
#include <string>

#include "engine/analytics/AnalyticsParams.h"

namespace engine {
class Engine;
class Tracked;
}  // namespace engine

namespace game {

struct RewardedVideo {
  std::string placement;       ///< "R_..."
  std::string place;           ///< the events' suffix and "place" value
  std::string finishedPlace;   ///< the success event's suffix when it differs (else `place`)
  std::string closedAction = "Undefined";  ///< the closed step's advert action
  engine::AnalyticsParams placeParams;     ///< keys of the suffixed events
  engine::AnalyticsParams generalParams;   ///< keys of the general events (with "place")
  std::function<void()> notReady, started, failed, closed, rewarded;

  /// Runs the flow: not ready → the events and `notReady`; else the show.
  void Show(engine::Engine& engine, const engine::Tracked* owner) const;
  /// The general keys as most offers send them: levelId, then place.
  static engine::AnalyticsParams LevelAndPlace(const std::string& levelId, const std::string& place) {
    return {{"levelId", levelId}, {"place", place}};
  }
};

}  // namespace game
