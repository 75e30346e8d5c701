#pragma once
// The publisher kit's settings: which services run, their keys, consent, the intro's logo.
// One designer-authored file, resource "TirnSDK/Settings". The shipped file holds no secret:
// keys and tokens are empty, apart from the local ad service's placeholder key (no secret).
// Nothing here is ever logged or shown.

#include <cstdint>
#include <memory>
#include <string>

#include "engine/Fields.h"
#include "engine/render/Sprite.h"

namespace engine {
class Engine;
}

namespace game {

class TirnSDKSettings : public engine::Asset {
  ENGINE_ASSET(TirnSDKSettings)
 public:
  static constexpr const char* kResourcePath = "TirnSDK/Settings";

  bool Analytics = false;
  double int_grace_time = 0;  ///< seconds; remote default
  int64_t int_grace_level = 0;
  double cooldown_between_INTs = 0;  ///< seconds; remote default
  double cooldown_after_RVs = 0;     ///< seconds; remote default
  bool show_int_if_fail = false;
  bool int_in_stage = false;
  bool DesignAnalytics = false;
  std::string designAnalyticsIosGameKey, designAnalyticsIosSecretKey, designAnalyticsAndroidGameKey,
      designAnalyticsAndroidSecretKey;
  bool SocialSdk = false;
  std::string socialAppId, socialClientId;
  bool Attribution = false;
  std::string attributionAppToken;
  std::string attributionTestEventToken;
  bool Mediation = false;
  std::string mediationIOSAppKey, mediationAndroidAppKey;
  bool AdNetwork = false;
  std::string adNetworkIOSAppKey, adNetworkAndroidAppKey;
  bool AlternateMediation = false;
  std::string alternateSdkKey, alternateInterstitialAndroidAdUnit, alternateRewardedVideoAndroidAdUnit,
      alternateBannerAndroidAdUnit, alternateInterstitialIOSAdUnit, alternateRewardedVideoIOSAdUnit,
      alternateBannerIOSAdUnit;
  bool GDPR = false;
  std::shared_ptr<engine::Sprite> appIcon;
  bool StudioLogo = false;
  std::shared_ptr<engine::Sprite> studioLogoSprite;
  bool rateUsScreen = false;
  std::string androidStoreLink, appStoreLink;

  // Where the kit's stand-ins reach out; empty: that service is not asked (it fails at once).
  std::string connectivityProbeUrl;  ///< a plain GET whose success means the internet answers
  std::string ipCountryUrl;          ///< answers a two-letter country code as text
  std::string remoteConfigUrl;       ///< answers the remote values; empty: the data folder's file
  float webTimeoutSeconds = 1.5f;    ///< each GET of the start-up; short enough for the 4 s intro
  std::string productName = "Boltyard";

  /// The settings record, loaded anew; the built-in values (every service off) when the
  /// resource is missing (an error).
  static std::shared_ptr<TirnSDKSettings> Load(engine::Engine& engine);

  void Fields(engine::FieldVisitor& v) override;
};

}  // namespace game
