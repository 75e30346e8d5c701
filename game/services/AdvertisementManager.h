#pragma once
// The advertising facade, one per engine (`engine.Service<AdvertisementManager>()`). Every
// advert of the game goes through it: the live mediation adapter (MediationManager or
// AlternateMediationManager, on the kit's root) registers its four show handlers when it
// starts, and the facade paces interstitials with one countdown.
//
// Contract towards callers (all callbacks may be empty):
//   started  - the video is about to show (at once, before the show request);
//   closed   - a shown video was closed;
//   failed   - nothing was shown (not ready, refused by the pacing, or accepted and then not
//              shown); at most once per show, and after it nothing else of that show runs;
//   rewarded - the reward is granted (rewarded videos only; at most once).
// The order of closed and rewarded is the advertising service's. A show with an `owner`
// (the screen that asked) drops its callbacks once that owner is destroyed. A show's
// `placement` travels to the advertising service, so its revenue reports name the offer.
//
// Pacing: `InterstitialTimer` starts at 0, becomes `int_grace_time` when the remote values
// arrive, `cooldown_between_INTs` after an interstitial closes and `cooldown_after_RVs` after a
// rewarded video closes. It counts down in scaled frame time once per frame however many
// adapters run, and interstitials are refused while it is above 0.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Ref.h"

namespace engine {
class Engine;
}

namespace game {

class TirnSDKSettings;

class AdvertisementManager {
 public:
  using Callback = std::function<void()>;
  /// One show's callbacks, as the adapter sees them: each runs at most once; Failed drops the
  /// rest; once the owner is gone none runs.
  class ShowCallbacks {
   public:
    ShowCallbacks(const engine::Tracked* owner, Callback started, Callback closed, Callback failed, Callback rewarded);
    void Started();
    void Closed();
    void Failed();
    void Rewarded();
    const std::string& Placement() const { return placement_; }
    void SetPlacement(std::string placement) { placement_ = std::move(placement); }

   private:
    bool Live() const;
    engine::OwnerToken owner_;
    Callback started_, closed_, failed_, rewarded_;
    std::string placement_;
    bool isOver_ = false;
  };
  using ShowPtr = std::shared_ptr<ShowCallbacks>;
  using InterstitialHandler = std::function<void(ShowPtr)>;
  using RewardedHandler = std::function<void(ShowPtr)>;
  using ReadyQuery = std::function<bool()>;

  explicit AdvertisementManager(engine::Engine& engine);

  /// True when a registered adapter has a rewarded video loaded.
  bool IsRewardedAdReady() const;
  /// True when a registered adapter has an interstitial loaded.
  bool IsInterstitialdAdReady() const;
  /// Runs the registered rewarded handler; with none registered does nothing.
  void ShowRewardedAd(Callback started, Callback closed, Callback failed, Callback rewarded,
                      const engine::Tracked* owner = nullptr, const std::string& placement = "");
  /// Runs the registered interstitial handler; with none registered does nothing.
  void ShowInterstitial(Callback started, Callback closed, Callback failed, const engine::Tracked* owner = nullptr,
                        const std::string& placement = "");
  void ShowBanner();
  void HideBanner();

  void SetInterstitialTimer(double seconds) { interstitialTimer_ = seconds; }
  double InterstitialTimer() const { return interstitialTimer_; }
  void SetIsBannerActive(bool isActive) { isBannerActive_ = isActive; }
  bool IsBannerActive() const { return isBannerActive_; }
  bool IsCanShowInterstital() const { return isCanShowInterstital_; }
  /// One pacing step for this frame; later calls in the same frame do nothing.
  void Tick();
  /// 64 decimal digits, each uniform in 0..9.
  std::string GenerateUserID();

  /// The adapter's registration; `owner` is the adapter. The registration of the lowest
  /// `rank` is the live one (the main adapter, 0, before the alternate one, whatever their
  /// start order); among equal ranks the later one. Unregistering the live one hands over to
  /// the next; Unregister by an owner that never registered does nothing.
  struct Handlers {
    InterstitialHandler showInterstitial;
    RewardedHandler showRewarded;
    Callback showBanner, hideBanner;
    ReadyQuery isInterstitialReady, isRewardedReady;
  };
  void Register(const void* owner, Handlers handlers, int rank = 0);
  void Unregister(const void* owner);
  bool HasHandlers() const { return owner_ != nullptr; }

 private:
  engine::Engine& engine_;
  struct Registration {
    const void* owner;
    int rank;
    Handlers handlers;
  };
  void ChooseLive();
  std::vector<Registration> registrations_;
  const void* owner_ = nullptr;  ///< the live registration's
  Handlers handlers_;
  double interstitialTimer_ = 0;
  bool isCanShowInterstital_ = true;
  bool isBannerActive_ = false;
  int64_t lastTickFrame_ = -1;
};

}  // namespace game
