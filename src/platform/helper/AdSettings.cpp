/*
 * Reads the advert identifiers, store links and close time-out from the settings in one pass;
 * idsOf runs once for each system with the same key names.
 */
#include "platform/helper/AdSettings.h"

#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Settings.h"

namespace platform {

namespace {

AdNetworkIds idsOf(const px::Settings& settings, const std::string& os) {
    // The system's name goes into the middle of the key: "IOS" with "ADMOB_UNIT" reads
    // AD_IOS_ADMOB_UNIT.
    const auto get = [&](const char* name) { return settings.getString("AD_" + os + "_" + name, ""); };
    AdNetworkIds ids;
    ids.admobUnit = get("ADMOB_UNIT");
    ids.chartboostApp = get("CHARTBOOST_APP");
    ids.chartboostSignature = get("CHARTBOOST_SIGNATURE");
    ids.startappApp = get("STARTAPP_APP");
    ids.vungleApp = get("VUNGLE_APP");
    ids.adcolonyApp = get("ADCOLONY_APP");
    ids.adcolonyV4vcZone = get("ADCOLONY_V4VC_ZONE");
    ids.adcolonyZone = get("ADCOLONY_ZONE");
    return ids;
}

} // namespace

AdSettings AdSettings::fromSettings(const px::Settings& settings) {
    AdSettings s;
    s.ios = idsOf(settings, "IOS");
    s.android = idsOf(settings, "ANDROID");
    s.iosMoreAppsUrl = settings.getString("STORE_IOS_MORE_APPS_URL", "");
    s.googleMoreAppsUrl = settings.getString("STORE_GOOGLE_MORE_APPS_URL", "");
    s.samsungMoreAppsUrl = settings.getString("STORE_SAMSUNG_MORE_APPS_URL", "");
    s.iosRateUrl = settings.getString("STORE_IOS_RATE_URL", "");
    s.googleRateUrl = settings.getString("STORE_GOOGLE_RATE_URL", "");
    s.geoIpUrl = settings.getString("GEOIP_URL", "");
    // The fallback is the struct's own default of 90, so a missing key passes the check below
    // without a report.
    const double timeout = settings.getDouble("AD_CLOSE_TIMEOUT", s.closeTimeoutSeconds);
    // Infinity would pass the comparison with 0, so isfinite is needed too. On refusal
    // closeTimeoutSeconds is untouched, and the message names the value in force.
    if (std::isfinite(timeout) && timeout > 0) s.closeTimeoutSeconds = timeout;
    else px::logError("AD_CLOSE_TIMEOUT must be a positive number of seconds; using " +
                      std::to_string(int(s.closeTimeoutSeconds)));
    return s;
}

} // namespace platform
