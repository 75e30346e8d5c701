/*
 * Supplies the kit's settings to its services and lists the fields that make up the record. Load
 * fetches the asset through Resources and hands each caller its own copy, or a default-built
 * record when the resource is missing, so callers use the result without a null check. Fields ties
 * each stored name to its member.
 */
#include "game/services/TirnSDKSettings.h"

#include "engine/Engine.h"
#include "engine/content/Resources.h"

namespace game {

std::shared_ptr<TirnSDKSettings> TirnSDKSettings::Load(engine::Engine& engine) {
  auto settings = engine.Service<engine::Resources>().LoadAsset<TirnSDKSettings>(kResourcePath);
  // Copies the record, so a caller that changes a flag or key does not alter the loaded asset or
  // another caller's settings. The sprites are shared pointers, so the copies still refer to the
  // same sprites.
  if (settings) return std::make_shared<TirnSDKSettings>(*settings);
  engine.Log().Error("TirnSDKSettings: no resource TirnSDK/Settings; every kit service is off");
  return std::make_shared<TirnSDKSettings>();
}

// The strings are the names a visitor sees, so renaming one cuts it off from values stored under
// the old name. A new member needs a line here too, or visitors pass it by.
void TirnSDKSettings::Fields(engine::FieldVisitor& v) {
  v.Field("Analytics", Analytics);
  v.Field("int_grace_time", int_grace_time);
  v.Field("int_grace_level", int_grace_level);
  v.Field("cooldown_between_INTs", cooldown_between_INTs);
  v.Field("cooldown_after_RVs", cooldown_after_RVs);
  v.Field("show_int_if_fail", show_int_if_fail);
  v.Field("int_in_stage", int_in_stage);
  v.Field("DesignAnalytics", DesignAnalytics);
  v.Field("designAnalyticsIosGameKey", designAnalyticsIosGameKey);
  v.Field("designAnalyticsIosSecretKey", designAnalyticsIosSecretKey);
  v.Field("designAnalyticsAndroidGameKey", designAnalyticsAndroidGameKey);
  v.Field("designAnalyticsAndroidSecretKey", designAnalyticsAndroidSecretKey);
  v.Field("SocialSdk", SocialSdk);
  v.Field("socialAppId", socialAppId);
  v.Field("socialClientId", socialClientId);
  v.Field("Attribution", Attribution);
  v.Field("attributionAppToken", attributionAppToken);
  v.Field("attributionTestEventToken", attributionTestEventToken);
  v.Field("Mediation", Mediation);
  v.Field("mediationIOSAppKey", mediationIOSAppKey);
  v.Field("mediationAndroidAppKey", mediationAndroidAppKey);
  v.Field("AdNetwork", AdNetwork);
  v.Field("adNetworkIOSAppKey", adNetworkIOSAppKey);
  v.Field("adNetworkAndroidAppKey", adNetworkAndroidAppKey);
  v.Field("AlternateMediation", AlternateMediation);
  v.Field("alternateSdkKey", alternateSdkKey);
  v.Field("alternateInterstitialAndroidAdUnit", alternateInterstitialAndroidAdUnit);
  v.Field("alternateRewardedVideoAndroidAdUnit", alternateRewardedVideoAndroidAdUnit);
  v.Field("alternateBannerAndroidAdUnit", alternateBannerAndroidAdUnit);
  v.Field("alternateInterstitialIOSAdUnit", alternateInterstitialIOSAdUnit);
  v.Field("alternateRewardedVideoIOSAdUnit", alternateRewardedVideoIOSAdUnit);
  v.Field("alternateBannerIOSAdUnit", alternateBannerIOSAdUnit);
  // Gates consent in both GDPR::Ask and the starter: when false, neither shows the panel, whatever
  // the region.
  v.Field("GDPR", GDPR);
  v.Field("appIcon", appIcon);
  v.Field("StudioLogo", StudioLogo);
  v.Field("studioLogoSprite", studioLogoSprite);
  v.Field("rateUsScreen", rateUsScreen);
  v.Field("androidStoreLink", androidStoreLink);
  v.Field("appStoreLink", appStoreLink);
  // Goes together with ipCountryUrl: if either is empty, RegionIdentifier sends neither request
  // and uses the system region.
  v.Field("connectivityProbeUrl", connectivityProbeUrl);
  v.Field("ipCountryUrl", ipCountryUrl);
  v.Field("remoteConfigUrl", remoteConfigUrl);
  // Applies to the probe and the lookup separately, and they run one after the other: at 1.5 the
  // two can take about 3 s.
  v.Field("webTimeoutSeconds", webTimeoutSeconds);
  // Fills the "{0}" in the consent panel's text.
  v.Field("productName", productName);
}

}  // namespace game
