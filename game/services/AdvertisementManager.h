#pragma once
// The advertising facade, one per engine (`engine.Service<AdvertisementManager>()`). Until
// the local advertising service exists nothing is ever ready, which every caller handles:
// an interstitial that is not ready lets the flow go on at once.

namespace engine {
class Engine;
}

namespace game {

class AdvertisementManager {
 public:
  explicit AdvertisementManager(engine::Engine&) {}
  bool IsInterstitialdAdReady() const { return false; }
  bool IsRewardedAdReady() const { return false; }
  void ShowBanner() { isBannerShown = true; }
  void HideBanner() { isBannerShown = false; }
  bool isBannerShown = false;
};

}  // namespace game
