/*
 * Turns one rewarded-video offer into a show and its reporting: an ad that is not ready ends in
 * notReady, a ready one goes to the advert manager with four callbacks. Where a stage has a panel
 * callback, its events are sent first and the callback runs last, so the report does not depend on
 * what the panel then does.
 */
#include "game/screens/RewardedVideo.h"

#include <memory>

#include "engine/Engine.h"
#include "game/services/AdvertisementManager.h"
#include "game/services/AnalyticsEvents.h"

namespace game {

namespace {
constexpr const char* kRewardedType = "RewardedVideo";

// Suffixed event first, then the general one: RewardedAdClosed with place Shop sends
// RewardedAdClosed_Shop, then RewardedAdClosed.
void Family(engine::Engine& engine, const RewardedVideo& v, const std::string& event, const std::string& place) {
  AnalyticsEvents::Send(engine, event + "_" + place, v.placeParams);
  AnalyticsEvents::Send(engine, event, v.generalParams);
}
}  // namespace

void RewardedVideo::Show(engine::Engine& engine, const engine::Tracked* owner) const {
  auto& ads = engine.Service<AdvertisementManager>();
  if (!ads.IsRewardedAdReady()) {
    AnalyticsEvents::SendAdEvent(engine, "FailedShow", kRewardedType, placement);
    Family(engine, *this, "RewardedAdNotReady", place);
    if (notReady) notReady();
    return;
  }
  AnalyticsEvents::SendAdEvent(engine, "Loaded", kRewardedType, placement);
  Family(engine, *this, "RewardedAdReady", place);
  // A copy travels with the show, so a later click cannot redirect its callbacks.
  auto self = std::make_shared<RewardedVideo>(*this);
  // The callbacks may run after Show has returned, so they hold the engine's address; the engine
  // must outlive them.
  engine::Engine* e = &engine;
  ads.ShowRewardedAd(
      [self, e] {
        AnalyticsEvents::SendAdEvent(*e, "Show", kRewardedType, self->placement);
        Family(*e, *self, "RewardedAdStarted", self->place);
        if (self->started) self->started();
      },
      [self, e] {
        AnalyticsEvents::SendAdEvent(*e, self->closedAction, kRewardedType, self->placement);
        Family(*e, *self, "RewardedAdClosed", self->place);
        if (self->closed) self->closed();
      },
      [self, e] {
        AnalyticsEvents::SendAdEvent(*e, "FailedShow", kRewardedType, self->placement);
        Family(*e, *self, "RewardedAdFailed", self->place);
        if (self->failed) self->failed();
      },
      [self, e] {
        AnalyticsEvents::SendAdEvent(*e, "RewardReceived", kRewardedType, self->placement);
        // Success alone can carry another suffix; an empty finishedPlace falls back to place.
        Family(*e, *self, "RewardedAdFinished", self->finishedPlace.empty() ? self->place : self->finishedPlace);
        if (self->rewarded) self->rewarded();
      },
      owner, placement);
}

}  // namespace game
