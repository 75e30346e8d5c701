/*
 * Connects the advert facade, AdvertisementManager, to the local advert service. Start checks the
 * adapter's switch and key, initialises the service, begins loading and registers handlers,
 * through which the facade then shows, hides and queries adverts. A show reports its outcome
 * through the ShowPtr it came with, and the adapter loads the next advert afterwards. Failed loads
 * are tried again by countdowns that Update runs, and OnDestroy takes the handlers back.
 */
#include "game/services/MediationManager.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/storage/Preferences.h"
#include "game/core/RemoteConfigValues.h"
#include "game/services/AnalyticsConfigManager.h"
#include "game/services/CheckGDPRCountry.h"
#include "game/services/TirnSDKSettings.h"

namespace game {

// Doubles with each failure: attempt 1 waits 2 s, attempt 2 waits 4 s, and from attempt 6 on it
// stays at 64 s. The clamp also keeps the shift count valid for negative or very large attempts.
float MediationAdapter::RetryDelaySeconds(int attempt) {
  return static_cast<float>(1 << std::clamp(attempt, 0, 6));
}

engine::LocalAdService& MediationAdapter::Service() { return GetEngine().Service<engine::LocalAdService>(); }

bool MediationAdapter::HasConsent() const {
  auto& engine = const_cast<MediationAdapter*>(this)->GetEngine();
  // A missing "GDPR" entry reads as 0, meaning no consent. The region then decides: outside the
  // consent countries, or still unknown, the answer is true.
  return engine.Service<engine::Preferences>().GetInt("GDPR", 0) > 0 || !CheckGDPRCountry::IsConsentRegion(engine);
}


void MediationAdapter::Awake() {
  // Loaded here because Start dereferences the settings without a test.
  settings = TirnSDKSettings::Load(GetEngine());
  // The grace time starts when the remote values arrive; bound to this adapter's life.
  AnalyticsConfigManager::OnRemoteConfigValuesReceived(GetEngine()).Add(this, [this] {
    // The grace time is read when the event is raised, not when the handler is added, so it is the
    // value copied from the remote configuration.
    GetEngine().Service<AdvertisementManager>().SetInterstitialTimer(RemoteConfigValues::Of(GetEngine()).int_grace_time);
  });
}

void MediationAdapter::Start() {
  auto& engine = GetEngine();
  if (!IsSwitchedOn(*settings)) {
    engine.Destroy(this);
    return;
  }
  // Registering handlers of an adapter that is about to go would leave the facade calling
  // into a destroyed component; with no key nothing starts and nothing registers.
  if (AppKey(*settings).empty()) {
    engine.Log().Warning(std::string(TypeName()) + ": no application key; adverts are off");
    engine.Destroy(this);
    return;
  }
  auto& ads = engine.Service<AdvertisementManager>();
  engine::LocalAdService& service = Service();
  const std::string userId = ads.GenerateUserID();
  (void)userId;  // the local service keeps no user; a real one would take it here
  // If this fails the component stays but registers nothing, and since isRegistered_ remains false
  // OnDestroy has nothing to take back.
  if (!service.Initialize(AppKey(*settings))) return;
  engine.Log().Info(std::string(TypeName()) + ": consent " + (HasConsent() ? "given or not needed" : "not given"));
  LoadInterstitial();
  if (LoadsRewarded()) LoadRewarded();

  AdvertisementManager::Handlers h;
  // The handlers capture a plain this, so they must not outlive the adapter; Unregister in
  // OnDestroy ensures that.
  h.showInterstitial = [this](AdvertisementManager::ShowPtr show) { ShowInterstitialHandler(std::move(show)); };
  h.showRewarded = [this](AdvertisementManager::ShowPtr show) { ShowRewardedHandler(std::move(show)); };
  h.showBanner = [this] {
    auto& facade = GetEngine().Service<AdvertisementManager>();
    // The facade's flag makes a repeated request harmless. It is set only when the service
    // accepted the banner, so a refused one can be asked for again.
    if (facade.IsBannerActive()) return;
    if (Service().ShowBanner([this](const engine::AdImpression& i) { ReportRevenue(i); })) facade.SetIsBannerActive(true);
  };
  h.hideBanner = [this] {
    auto& facade = GetEngine().Service<AdvertisementManager>();
    if (!facade.IsBannerActive()) return;
    Service().HideBanner();
    facade.SetIsBannerActive(false);
  };
  h.isInterstitialReady = [this] { return Service().IsReady(engine::AdKind::Interstitial); };
  h.isRewardedReady = [this] { return Service().IsReady(engine::AdKind::Rewarded); };
  ads.Register(this, std::move(h), FacadeRank());
  isRegistered_ = true;
  if (!LoadsRewarded()) {
    // The main service keeps rewarded videos loaded by itself.
    Service().Load(engine::AdKind::Rewarded, nullptr);
  }
}

void MediationAdapter::Update() {
  auto& engine = GetEngine();
  engine.Service<AdvertisementManager>().Tick();
  const float dt = engine.GetTime().deltaTime;
  // 0 means no countdown is running, and the time is subtracted only while one is. A 2 s delay
  // with frames of 0.5 s fires on the fourth update.
  if (interstitialRetryIn_ > 0 && (interstitialRetryIn_ -= dt) <= 0) {
    // Cleared before loading: if the load fails at once, its callback sets a new delay that
    // clearing afterwards would erase.
    interstitialRetryIn_ = 0;
    LoadInterstitial();
  }
  if (rewardedRetryIn_ > 0 && (rewardedRetryIn_ -= dt) <= 0) {
    rewardedRetryIn_ = 0;
    LoadRewarded();
  }
}

void MediationAdapter::OnDestroy() {
  if (isRegistered_) GetEngine().Service<AdvertisementManager>().Unregister(this);
  isRegistered_ = false;
}

void MediationAdapter::OnApplicationPause(bool paused) {
  GetEngine().Log().Info(std::string(TypeName()) + (paused ? ": paused" : ": resumed"));
}

void MediationAdapter::LoadInterstitial() {
  // The load can finish after the adapter is gone, so the callback holds a Ref and does nothing
  // once it is empty.
  engine::Ref<MediationAdapter> self(this);
  Service().Load(engine::AdKind::Interstitial, [self](bool ok, int code) {
    MediationAdapter* me = self.Get();
    if (!me) return;
    if (ok) {
      me->interstitialRetryAttempt = 0;
      return;
    }
    // Counted before the delay is worked out, so the first failure waits 2 s, not 1. A successful
    // load resets the count and the next failure starts at 2 s again.
    me->interstitialRetryAttempt += 1;
    me->interstitialRetryIn_ = RetryDelaySeconds(me->interstitialRetryAttempt);
    me->GetEngine().Log().Info("Load failed: " + std::to_string(code) + "\nRetrying in " +
                               std::to_string(static_cast<int>(me->interstitialRetryIn_)) + "s...");
  });
}

// Works like LoadInterstitial but with its own count and countdown, so trouble with one kind of
// advert does not slow down the other.
void MediationAdapter::LoadRewarded() {
  engine::Ref<MediationAdapter> self(this);
  Service().Load(engine::AdKind::Rewarded, [self](bool ok, int code) {
    MediationAdapter* me = self.Get();
    if (!me) return;
    if (ok) {
      me->rewardedRetryAttempt = 0;
      return;
    }
    me->rewardedRetryAttempt += 1;
    me->rewardedRetryIn_ = RetryDelaySeconds(me->rewardedRetryAttempt);
    me->GetEngine().Log().Info("Rewarded ad failed to load with error code: " + std::to_string(code));
  });
}

void MediationAdapter::ShowInterstitialHandler(AdvertisementManager::ShowPtr show) {
  auto& engine = GetEngine();
  auto& facade = engine.Service<AdvertisementManager>();
  const bool ready = Service().IsReady(engine::AdKind::Interstitial);
  // The facade must allow interstitials and its timer must have run out. The grace time and the
  // cooldowns set below all feed that one timer.
  const bool canShow = facade.IsCanShowInterstital() && facade.InterstitialTimer() <= 0;
  engine.Log().Info(std::string("Is Interstitial ready - ") + (ready ? "True" : "False"));
  engine.Log().Info(std::string("is CanShow Interstital - ") + (canShow ? "True" : "False"));
  if (!ready || !canShow) {
    show->Failed();
    return;
  }
  // Reported before Show, so it precedes whatever the listener reports.
  show->Started();
  engine::Ref<MediationAdapter> self(this);
  engine::AdShowListener l;
  // The show is told first and without regard to the adapter, so whoever asked still gets the
  // outcome if the adapter was destroyed meanwhile. Only the cooldown and the next load need the
  // adapter.
  l.onClosed = [self, show] {
    show->Closed();
    if (MediationAdapter* me = self.Get()) {
      me->GetEngine().Log().Info("Interstitial dismissed");
      me->GetEngine().Service<AdvertisementManager>().SetInterstitialTimer(
          RemoteConfigValues::Of(me->GetEngine()).cooldown_between_INTs);
      me->LoadInterstitial();
    }
  };
  // A failed display leaves the interstitial timer as it was and only loads a replacement.
  l.onDisplayFailed = [self, show](int code) {
    show->Failed();
    if (MediationAdapter* me = self.Get()) {
      me->GetEngine().Log().Warning("Interstitial failed to show with error code: " + std::to_string(code));
      me->LoadInterstitial();
    }
  };
  l.onImpression = [self](const engine::AdImpression& i) {
    if (MediationAdapter* me = self.Get()) me->ReportRevenue(i);
  };
  const std::string placement = show->Placement();
  if (!Service().Show(engine::AdKind::Interstitial, placement, std::move(l))) show->Failed();
}

// Needs only a loaded advert: neither the facade's interstitial permission nor its timer holds
// back a rewarded video.
void MediationAdapter::ShowRewardedHandler(AdvertisementManager::ShowPtr show) {
  if (!Service().IsReady(engine::AdKind::Rewarded)) {
    show->Failed();
    return;
  }
  show->Started();
  engine::Ref<MediationAdapter> self(this);
  engine::AdShowListener l;
  // The reward and the closing are separate reports, so a video closed without a reward produces
  // Closed alone.
  l.onReward = [show] { show->Rewarded(); };
  l.onClosed = [self, show] {
    show->Closed();
    if (MediationAdapter* me = self.Get()) {
      me->GetEngine().Log().Info("Rewarded ad dismissed");
      // Watching a rewarded video also postpones the next interstitial, with its own cooldown
      // value.
      me->GetEngine().Service<AdvertisementManager>().SetInterstitialTimer(
          RemoteConfigValues::Of(me->GetEngine()).cooldown_after_RVs);
      if (me->LoadsRewarded()) me->LoadRewarded();
    }
  };
  l.onDisplayFailed = [self, show](int code) {
    show->Failed();
    if (MediationAdapter* me = self.Get()) {
      me->GetEngine().Log().Warning("Rewarded ad failed to show with error code: " + std::to_string(code));
      if (me->LoadsRewarded()) me->LoadRewarded();
    }
  };
  l.onImpression = [self](const engine::AdImpression& i) {
    if (MediationAdapter* me = self.Get()) me->ReportRevenue(i);
  };
  const std::string placement = show->Placement();
  if (!Service().Show(engine::AdKind::Rewarded, placement, std::move(l))) show->Failed();
}

// Shared by banner, interstitial and rewarded impressions; the platform name tells the adapters
// apart in the reports.
void MediationAdapter::ReportRevenue(const engine::AdImpression& impression) {
  AnalyticsConfigManager::ReportAdRevenue(GetEngine(), *settings, PlatformName(), impression);
}

// These overrides choose the settings fields each adapter reads. Start asks for the switch first
// and the key second, so a key alone does not turn an adapter on.
bool MediationManager::IsSwitchedOn(const TirnSDKSettings& s) const { return s.Mediation; }
std::string MediationManager::AppKey(const TirnSDKSettings& s) const { return s.mediationAndroidAppKey; }
bool AlternateMediationManager::IsSwitchedOn(const TirnSDKSettings& s) const { return s.AlternateMediation; }
std::string AlternateMediationManager::AppKey(const TirnSDKSettings& s) const { return s.alternateSdkKey; }

}  // namespace game
