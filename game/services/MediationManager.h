#pragma once
// The mediation adapters, components of the kit's root: each one, when its switch in the kit
// settings is on and it has its key, starts the advertising service, registers its shows with
// the facade (AdvertisementManager) and keeps interstitials (and, for the alternate one,
// rewarded videos) loaded, retrying failed loads after 2, 4, 8 … 64 s of scaled time.
// With its switch off it removes itself; with an empty key it also registers nothing, so
// readiness reads false and shows do nothing. It unregisters when destroyed.

#include <memory>
#include <string>

#include "engine/Component.h"
#include "engine/ads/LocalAdService.h"
#include "game/services/AdvertisementManager.h"

namespace game {

class TirnSDKSettings;

class MediationAdapter : public engine::Component {
 public:
  int interstitialRetryAttempt = 0;
  int rewardedRetryAttempt = 0;

  /// Seconds before the retry after `attempt` consecutive failures: 2^min(6, attempt).
  static float RetryDelaySeconds(int attempt);
  /// Seconds until the next interstitial (rewarded) load retry; 0 when none is waiting.
  float InterstitialRetryIn() const { return interstitialRetryIn_; }
  float RewardedRetryIn() const { return rewardedRetryIn_; }
  bool IsRegistered() const { return isRegistered_; }

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;
  void OnApplicationPause(bool paused) override;

 protected:
  /// The settings switch, key and platform name this adapter answers to.
  virtual bool IsSwitchedOn(const TirnSDKSettings& s) const = 0;
  virtual std::string AppKey(const TirnSDKSettings& s) const = 0;
  virtual const char* PlatformName() const = 0;
  /// The alternate service reloads rewarded videos itself; the main one has them kept loaded.
  virtual bool LoadsRewarded() const = 0;
  /// With both switches on, the facade takes the adapter of the lowest rank.
  virtual int FacadeRank() const = 0;
  /// Whether the player agreed to personalised adverts, or needs no consent in this region.
  bool HasConsent() const;

  std::shared_ptr<TirnSDKSettings> settings;

 private:
  void LoadInterstitial();
  void LoadRewarded();
  void ShowInterstitialHandler(AdvertisementManager::ShowPtr show);
  void ShowRewardedHandler(AdvertisementManager::ShowPtr show);
  void ReportRevenue(const engine::AdImpression& impression);
  engine::LocalAdService& Service();

  bool isRegistered_ = false;
  float interstitialRetryIn_ = 0;
  float rewardedRetryIn_ = 0;
};

/// The main adapter (switch `Mediation`, key `mediationAndroidAppKey`).
class MediationManager : public MediationAdapter {
  ENGINE_COMPONENT(MediationManager)
 protected:
  bool IsSwitchedOn(const TirnSDKSettings& s) const override;
  std::string AppKey(const TirnSDKSettings& s) const override;
  const char* PlatformName() const override { return "LocalMediation"; }
  bool LoadsRewarded() const override { return false; }
  int FacadeRank() const override { return 0; }
};

/// The second mediation service's adapter (switch `AlternateMediation`, key `alternateSdkKey`).
class AlternateMediationManager : public MediationAdapter {
  ENGINE_COMPONENT(AlternateMediationManager)
 protected:
  bool IsSwitchedOn(const TirnSDKSettings& s) const override;
  std::string AppKey(const TirnSDKSettings& s) const override;
  const char* PlatformName() const override { return "LocalAlternateMediation"; }
  bool LoadsRewarded() const override { return true; }
  int FacadeRank() const override { return 1; }
};

}  // namespace game
