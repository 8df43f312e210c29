#pragma once
#include <string>

namespace px {
class Settings;
}

namespace platform {

// The identifiers one build (iOS or Android) passes to the advert networks.
// A network whose values are not all set is not enabled.
struct AdNetworkIds {
    std::string admobUnit;            // AD_<OS>_ADMOB_UNIT
    std::string chartboostApp;        // AD_<OS>_CHARTBOOST_APP
    std::string chartboostSignature;  // AD_<OS>_CHARTBOOST_SIGNATURE: a secret, never logged
    std::string startappApp;          // AD_<OS>_STARTAPP_APP
    std::string vungleApp;            // AD_<OS>_VUNGLE_APP
    std::string adcolonyApp;          // AD_<OS>_ADCOLONY_APP
    std::string adcolonyV4vcZone;     // AD_<OS>_ADCOLONY_V4VC_ZONE
    std::string adcolonyZone;         // AD_<OS>_ADCOLONY_ZONE
};

// What the advert layer and the store links take from the settings. Every
// value is a site's choice; an empty one leaves its feature off.
struct AdSettings {
    AdNetworkIds ios;
    AdNetworkIds android;

    std::string iosMoreAppsUrl;      // STORE_IOS_MORE_APPS_URL: the maker's App Store page
    std::string googleMoreAppsUrl;   // STORE_GOOGLE_MORE_APPS_URL: the maker's Google Play page
    std::string samsungMoreAppsUrl;  // STORE_SAMSUNG_MORE_APPS_URL: the seller page, in the Samsung store's own scheme
    std::string iosRateUrl;          // STORE_IOS_RATE_URL: the game's App Store page
    std::string googleRateUrl;       // STORE_GOOGLE_RATE_URL: the game's Google Play page

    std::string geoIpUrl;            // GEOIP_URL: the location lookup of the regional channels

    // AD_CLOSE_TIMEOUT: how long an advert may run without reporting its
    // close before the game goes on without it.
    double closeTimeoutSeconds = 90.0;

    // A missing key keeps its default; a time-out that is not a positive
    // number is reported and keeps its default.
    static AdSettings fromSettings(const px::Settings& settings);
};

} // namespace platform
