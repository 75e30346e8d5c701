#pragma once
// The advertising service, standing in locally: interstitials, rewarded videos and a banner.
// Nothing leaves the machine. What it does is steered by `<dataDir>/ads.json`:
//
//   {"interstitial": "ready", "rewarded": "ready", "banner": "ready",
//    "videoSeconds": 3, "rewardBeforeClose": true, "revenue": 0.002}
//
// Each kind is "ready" (loads at once), "unavailable" (every load fails), "fail-show" (loads,
// accepts a show, then reports a display failure); the rewarded kind may also be
// "closed-early" (shows, then closes without a reward). `rewardBeforeClose` picks the order of
// a rewarded video's reward and close reports; `revenue` is the value of every impression (no
// key: impressions carry no revenue). No file: everything ready. A file that cannot be read or
// parsed, or a bad value, is one warning and the defaults (for that value).
//
// Every report reaches its listener on the main loop, in the frame's first step, never from
// inside the call that asked. A shown video plays for `videoSeconds` of real (unscaled) time.
// In a window it is a full-screen overlay with a countdown and a close button (an early close
// gives no reward), and the banner is a strip at the bottom; headless the video ends by itself.
//
//   engine.Service<engine::LocalAdService>()

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Ref.h"
#include "engine/System.h"

namespace engine {

class Engine;
class Object;

enum class AdKind { Interstitial, Rewarded, Banner };
/// "interstitial", "rewarded", "banner".
const char* AdKindName(AdKind kind);

/// What one impression earned (reported only when the service is set up with a revenue).
struct AdImpression {
  AdKind kind = AdKind::Interstitial;
  std::string network;   ///< the ad network that served it
  std::string adUnit;    ///< the ad unit's name
  std::string placement;
  double revenue = 0;    ///< USD
};

/// The reports of one show. Each runs at most once; after a display failure nothing else runs.
struct AdShowListener {
  std::function<void()> onDisplayed;
  std::function<void(int errorCode)> onDisplayFailed;
  std::function<void()> onReward;  ///< rewarded videos only
  std::function<void()> onClosed;
  std::function<void(const AdImpression&)> onImpression;
};

class LocalAdService final : public System {
 public:
  enum class Mode { Ready, Unavailable, FailShow, ClosedEarly };
  struct Settings {
    Mode interstitial = Mode::Ready;
    Mode rewarded = Mode::Ready;
    Mode banner = Mode::Ready;
    float videoSeconds = 3;  ///< real seconds a video plays
    bool rewardBeforeClose = true;
    std::optional<double> revenue;
  };
  /// The error code of a load that found nothing and of a display failure.
  static constexpr int kNoFill = 204;
  static constexpr int kDisplayFailed = 500;

  /// Reads `<dataDir>/ads.json`.
  explicit LocalAdService(Engine& engine);
  ~LocalAdService() override;
  LocalAdService(const LocalAdService&) = delete;
  LocalAdService& operator=(const LocalAdService&) = delete;

  /// Reads the file again (tests write it, then call this).
  void Reload();
  const Settings& GetSettings() const { return settings_; }
  void SetSettings(const Settings& s) { settings_ = s; }
  /// `<dataDir>/ads.json`, or "" with no data folder.
  const std::string& FilePath() const { return path_; }

  /// Starts the service with an application key; false (and nothing started) for an empty key.
  /// The key is never logged.
  bool Initialize(const std::string& appKey);
  bool IsInitialized() const { return isInitialized_; }

  /// Asks for an ad of `kind` (interstitial or rewarded); `done(true, 0)` once it is loaded,
  /// `done(false, code)` when none could be had. A kind already loaded answers true.
  void Load(AdKind kind, std::function<void(bool isLoaded, int errorCode)> done);
  bool IsReady(AdKind kind) const;
  /// Shows the loaded ad of `kind` for `placement`; false (and no report) when none is loaded
  /// or another video is playing. Showing uses the loaded ad up.
  bool Show(AdKind kind, const std::string& placement, AdShowListener listener);
  /// A video is on the screen (from the accepted show to its close or failure).
  bool IsShowing() const { return current_ != nullptr; }
  /// Real seconds left of the video on the screen (0 with none).
  float RemainingSeconds() const;
  /// The player closes the video now: a close without a reward.
  void CloseEarly();

  /// The banner at the bottom; a second show keeps the one banner. An "unavailable" banner
  /// shows nothing. `onImpression` gets the banner's impression.
  bool ShowBanner(std::function<void(const AdImpression&)> onImpression = nullptr);
  void HideBanner();
  bool IsBannerShown() const { return isBannerShown_; }
  /// Banners shown so far (a test reads that a second show adds none).
  int BannerShowCount() const { return bannerShowCount_; }

  /// Delivers due reports, advances the video on the screen.
  void BeginFrame() override;

 private:
  struct Playing;
  struct PendingLoad {
    AdKind kind;
    std::function<void(bool, int)> done;
  };
  void UpdateOverlay();
  void DestroyOverlay();
  void Finish(bool rewarded);

  Engine& engine_;
  std::string path_;
  Settings settings_;
  bool isInitialized_ = false;
  bool isInterstitialLoaded_ = false;
  bool isRewardedLoaded_ = false;
  bool isBannerShown_ = false;
  int bannerShowCount_ = 0;
  std::vector<PendingLoad> loads_;
  std::unique_ptr<Playing> current_;
  Ref<Object> overlay_;
  Ref<Object> countdown_;
  Ref<Object> bannerStrip_;
};

}  // namespace engine
