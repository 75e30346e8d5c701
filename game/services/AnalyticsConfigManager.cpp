/*
 * Starts the game's reporting services according to the switches in TirnSDKSettings; a component
 * whose switch is off destroys itself. The main path is the remote configuration:
 * AnalyticsConfigManager sets defaults, fetches, copies the result into the engine's
 * RemoteConfigValues and then raises an event shared through the engine, to which its own test
 * report also subscribes. Advert revenue takes a separate path, a function that needs no component
 * and sends one impression to up to two services.
 */
#include "game/services/AnalyticsConfigManager.h"

#include "engine/Engine.h"
#include "engine/analytics/AttributionService.h"
#include "engine/analytics/FirstAnalytics.h"
#include "engine/analytics/SecondAnalytics.h"
#include "engine/remote/RemoteConfig.h"
#include "game/core/RemoteConfigValues.h"
#include "game/services/TirnSDKSettings.h"

namespace game {

namespace {
// Gives the event a type of its own to be looked up by as an engine service, so listeners can
// subscribe without finding the component that raises it.
struct RemoteConfigArrival {
  engine::Event received;
};
}  // namespace

engine::Event& AnalyticsConfigManager::OnRemoteConfigValuesReceived(engine::Engine& engine) {
  return engine.Service<RemoteConfigArrival>().received;
}

// The keys must match, letter for letter, those read in CopyRemoteValues and
// SendAttributionTestEvent. Four pacing values come from the settings; the others are fixed here.
engine::Json AnalyticsConfigManager::KitDefaults(const TirnSDKSettings& s) {
  engine::Json d = engine::Json::MakeObject();
  d.Set("int_grace_time", s.int_grace_time);
  d.Set("int_grace_level", s.int_grace_level);
  d.Set("cooldown_between_INTs", s.cooldown_between_INTs);
  d.Set("cooldown_after_RVs", s.cooldown_after_RVs);
  for (const char* key : {"show_int_if_fail", "int_in_stage", "InternetCheck", "InternetCheckNew", "INTAfterRV",
                          "ShowLevelEndMultiplier"}) {
    d.Set(key, false);
  }
  d.Set("INT_StartLevel", 0);
  for (const char* key : {"ShowBonusLevelInFirst5Levels", "OfferAllTurrets", "ShowINTInGame", "ShowGoldenDroneInGame"}) {
    d.Set(key, true);
  }
  d.Set("RateUsPopupShowLevels", "7,14");
  d.Set("Barems", ".20,.20,.20,.20,.20,.20,.20,.20");
  d.Set("ChestBaremRange", ".08,.12");
  // From here on the keys serve only the attribution test event, which reads them straight from
  // RemoteConfig; they have no field in RemoteConfigValues.
  d.Set("analytics_test", "analytics_test");
  d.Set("test_name", "value");
  d.Set("test_id", "value");
  d.Set("test_parameter", "grace");
  d.Set("is_baseline", true);
  d.Set("test_value", 120);
  return d;
}

void AnalyticsConfigManager::CopyRemoteValues(engine::Engine& engine) {
  const auto& rc = engine.Service<engine::RemoteConfig>();
  RemoteConfigValues& v = RemoteConfigValues::Of(engine);
  // Built whole, then assigned: no reader can see half the set.
  RemoteConfigValues n = v;
  n.int_grace_time = rc.GetDouble("int_grace_time");
  n.int_grace_level = rc.GetLong("int_grace_level");
  n.cooldown_between_INTs = rc.GetDouble("cooldown_between_INTs");
  n.cooldown_after_RVs = rc.GetDouble("cooldown_after_RVs");
  n.show_int_if_fail = rc.GetBool("show_int_if_fail");
  n.int_in_stage = rc.GetBool("int_in_stage");
  n.InternetCheck = rc.GetBool("InternetCheck");
  n.InternetCheckNew = rc.GetBool("InternetCheckNew");
  n.INTAfterRV = rc.GetBool("INTAfterRV");
  n.INT_StartLevel = rc.GetLong("INT_StartLevel");
  n.TurretBonusFirst = rc.GetBool("TurretBonusFirst");
  n.ShowBonusLevelInFirst5Levels = rc.GetBool("ShowBonusLevelInFirst5Levels");
  n.OfferAllTurrets = rc.GetBool("OfferAllTurrets");
  n.RateUsPopupShowLevels = rc.GetString("RateUsPopupShowLevels");
  n.ShowLevelEndMultiplier = rc.GetBool("ShowLevelEndMultiplier");
  n.Barems = rc.GetString("Barems");
  n.ChestBaremRange = rc.GetString("ChestBaremRange");
  n.ShowINTInGame = rc.GetBool("ShowINTInGame");
  n.ShowGoldenDroneInGame = rc.GetBool("ShowGoldenDroneInGame");
  v = n;
}

void AnalyticsConfigManager::Start() {
  auto& engine = GetEngine();
  settings_ = TirnSDKSettings::Load(engine);
  // The test sender is bound to this component: once it is gone, so is the subscription.
  std::shared_ptr<TirnSDKSettings> settings = settings_;
  // Subscribed before the fetch is requested, so the test event cannot miss the arrival. The
  // lambda holds its own share of the settings.
  OnRemoteConfigValuesReceived(engine).Add(this, [this, settings] { SendAttributionTestEvent(GetEngine(), *settings); });
  if (!settings_->Analytics) {
    // The service this switch starts is never started: the game's events go nowhere.
    engine.Service<engine::FirstAnalytics>().SetServiceOn(false);
    // Leaving here skips both the defaults and the fetch, so with analytics off this component
    // never raises the arrival event and RemoteConfigValues is not written from here.
    engine.Destroy(this);
    return;
  }
  // The stand-in's dependencies are always there.
  auto& rc = engine.Service<engine::RemoteConfig>();
  rc.SetDefaults(KitDefaults(*settings_));
  // The answer may come after this component is destroyed. The reference then yields null, and
  // nothing is copied or raised.
  engine::Ref<AnalyticsConfigManager> self(this);
  // The callback ignores its success flag: after a failed fetch the values RemoteConfig holds are
  // still copied and the listeners still run, so nobody waits forever on a missing network.
  rc.FetchAndActivate(settings_->remoteConfigUrl, settings_->webTimeoutSeconds, [self](bool) {
    AnalyticsConfigManager* me = self.Get();
    if (!me) return;
    auto& e = me->GetEngine();
    // The copy and isDone_ come before the event, so listeners already find the new values in
    // RemoteConfigValues.
    CopyRemoteValues(e);
    me->isDone_ = true;
    engine::Event& event = OnRemoteConfigValuesReceived(e);
    event.Invoke();
    // Each listener is dropped after one call. One that subscribes later is not called for this
    // arrival and has to read the values directly.
    event.Clear();
  });
}

void AnalyticsConfigManager::SendAttributionTestEvent(engine::Engine& engine, const TirnSDKSettings& settings) {
  // An empty token switches the test event off.
  if (settings.attributionTestEventToken.empty()) return;
  const auto& rc = engine.Service<engine::RemoteConfig>();
  const double value = rc.GetDouble("test_value");
  std::string valueText = engine::Json(value).Dump();
  // A whole number is sent without a fraction: 120.0 equals its truncation 120 and becomes "120",
  // while 0.5 differs from 0 and keeps its JSON text.
  if (value == static_cast<double>(static_cast<int64_t>(value))) valueText = std::to_string(static_cast<int64_t>(value));
  engine.Service<engine::AttributionService>().TrackEvent(
      settings.attributionTestEventToken, {{"analytics_test", rc.GetString("analytics_test")},
                                           {"test_name", rc.GetString("test_name")},
                                           {"test_id", rc.GetString("test_id")},
                                           {"test_parameter", rc.GetString("test_parameter")},
                                           {"is_baseline", rc.GetBool("is_baseline") ? "True" : "False"},
                                           {"test_value", valueText}});
  engine.Log().Info("Attribution test event sent");
}

// The two switches are independent, so one impression can reach both services, one or neither. The
// amount is labelled USD without conversion, so it must already be in dollars. Only the
// attribution service is given the placement.
void AnalyticsConfigManager::ReportAdRevenue(engine::Engine& engine, const TirnSDKSettings& settings,
                                             const std::string& platform, const engine::AdImpression& impression,
                                             bool hasRevenue) {
  if (!hasRevenue) return;
  const std::string format = engine::AdKindName(impression.kind);
  if (settings.Analytics) {
    engine.Service<engine::FirstAnalytics>().LogAdImpression({{"ad_platform", platform},
                                                              {"ad_source", impression.network},
                                                              {"ad_format", format},
                                                              {"ad_unit_name", impression.adUnit},
                                                              {"currency", "USD"}},
                                                             impression.revenue);
  }
  if (settings.Attribution) {
    engine.Service<engine::AttributionService>().TrackAdRevenue(platform, impression.revenue, "USD", impression.network,
                                                               impression.adUnit, impression.placement);
  }
}

// Ensures a single DesignAnalyticsService. If none is found, one is created on an object marked
// keep-alive; otherwise the first found is kept and its object renamed.
void DesignAnalyticsManager::Start() {
  auto& engine = GetEngine();
  auto settings = TirnSDKSettings::Load(engine);
  if (!settings->DesignAnalytics) {
    engine.Service<engine::SecondAnalytics>().SetServiceOn(false);
    engine.Destroy(this);
    return;
  }
  auto existing = engine.FindObjectsOfType<DesignAnalyticsService>(true);
  if (existing.empty()) {
    engine::Object* o = engine.CreateObject("DesignAnalytics");
    o->SetKeepAlive(true);
    o->AddComponent<DesignAnalyticsService>();
  } else {
    existing.front()->GetObject().SetName("DesignAnalytics");
    // Starts at 1 to spare the one kept: of three found, the second and third are destroyed. Only
    // the component is passed to Destroy, not the object carrying it.
    for (size_t i = 1; i < existing.size(); ++i) engine.Destroy(existing[i]);
  }
}

// With the switch on, the component stays but does no more than log the warning.
void SocialSdkManager::Awake() {
  auto& engine = GetEngine();
  if (!TirnSDKSettings::Load(engine)->SocialSdk) {
    engine.Destroy(this);
    return;
  }
  engine.Log().Warning("SocialSdkManager: no social SDK on this platform; nothing is reported");
}

}  // namespace game
