#pragma once
// The kit's analytics and remote-configuration manager (on the kit's root). When the kit's
// `Analytics` switch is on it registers the kit's remote defaults, fetches the remote values
// once, copies the 19 of them into RemoteConfigValues on the main loop, then raises
// OnRemoteConfigValuesReceived once and clears it. A failed fetch copies the kit defaults.
// It also sends the attribution test event, and the adapters report ad revenue through it.

#include <memory>
#include <string>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/ads/LocalAdService.h"
#include "engine/json/Json.h"

namespace game {

class TirnSDKSettings;

class AnalyticsConfigManager : public engine::Component {
  ENGINE_COMPONENT(AnalyticsConfigManager)
 public:
  /// The engine's event: raised once when the remote values have been copied, then cleared.
  static engine::Event& OnRemoteConfigValuesReceived(engine::Engine& engine);
  /// The kit defaults registered with the remote configuration.
  static engine::Json KitDefaults(const TirnSDKSettings& settings);
  /// Copies the 19 values from the remote configuration into the engine's RemoteConfigValues.
  static void CopyRemoteValues(engine::Engine& engine);
  /// One impression's revenue to the first analytics service and the attribution service, as
  /// the settings allow; nothing for an impression without revenue.
  static void ReportAdRevenue(engine::Engine& engine, const TirnSDKSettings& settings, const std::string& platform,
                              const engine::AdImpression& impression, bool hasRevenue = true);
  /// The attribution test event (nothing without a token; the token is never logged).
  static void SendAttributionTestEvent(engine::Engine& engine, const TirnSDKSettings& settings);

  /// The fetch is over and the values are copied.
  bool IsDone() const { return isDone_; }

  void Start() override;

 private:
  std::shared_ptr<TirnSDKSettings> settings_;
  bool isDone_ = false;
};

/// Starts the second analytics service: with `DesignAnalytics` on, exactly one object carries
/// its component; otherwise it removes itself.
class DesignAnalyticsManager : public engine::Component {
  ENGINE_COMPONENT(DesignAnalyticsManager)
 public:
  void Start() override;
};

/// The second analytics service's component (the stand-in needs no set-up of its own).
class DesignAnalyticsService : public engine::Component {
  ENGINE_COMPONENT(DesignAnalyticsService)
};

/// The social platform's SDK: there is none here, so with `SocialSdk` on it logs that and
/// otherwise removes itself. The time scale is never touched.
class SocialSdkManager : public engine::Component {
  ENGINE_COMPONENT(SocialSdkManager)
 public:
  void Awake() override;
};

}  // namespace game
