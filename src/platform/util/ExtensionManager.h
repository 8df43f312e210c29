#pragma once
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "platform/ext/ExtensionContext.h"

namespace platform {

// The native extensions the platform layer knows, one context per id,
// created once at the facade's start-up. Every getter answers none while
// the registry is empty or when the extension is missing.
class ExtensionManager {
public:
    static void init();

    static std::shared_ptr<ExtensionContext> ad_adcolony();
    static std::shared_ptr<ExtensionContext> ad_admob();
    static std::shared_ptr<ExtensionContext> ad_chartboost();
    static std::shared_ptr<ExtensionContext> ad_inmobi();
    static std::shared_ptr<ExtensionContext> ad_startapp();
    static std::shared_ptr<ExtensionContext> ad_vungle();
    static std::shared_ptr<ExtensionContext> ad_facebook();
    static std::shared_ptr<ExtensionContext> login_gamecenter();
    static std::shared_ptr<ExtensionContext> login_googleplay();
    static std::shared_ptr<ExtensionContext> login_facebook();
    static std::shared_ptr<ExtensionContext> login_amazon();
    static std::shared_ptr<ExtensionContext> login_ctc();
    static std::shared_ptr<ExtensionContext> media_mp3();
    static std::shared_ptr<ExtensionContext> native();
    static std::shared_ptr<ExtensionContext> tracker();

    // Whether init() filled the registry (a debugging build off the devices
    // leaves it empty).
    static bool filled() { return extList.has_value(); }
    // Forgets every context; the next init() fills the registry afresh.
    static void reset() { extList.reset(); }

private:
    static std::shared_ptr<ExtensionContext> get(const char* id);

    static constexpr const char* EXT_AD_ADCOLONY = "cn.QorvaneAD.ext.Adcolony";
    static constexpr const char* EXT_AD_ADMOB = "cn.QorvaneAD.ext.Admob";
    static constexpr const char* EXT_AD_CHARTBOOST = "cn.QorvaneAD.ext.Chartboost";
    static constexpr const char* EXT_AD_INMOBI = "cn.QorvaneAD.ext.Inmobi";
    static constexpr const char* EXT_AD_STARTAPP = "cn.QorvaneAD.ext.Startapp";
    static constexpr const char* EXT_AD_VUNGLE = "cn.QorvaneAD.ext.Vungle";
    static constexpr const char* EXT_AD_FACEBOOK = "cn.QorvaneAD.ext.Facebook";
    static constexpr const char* EXT_LOGIN_GAMECENTER = "cn.Qorvane.ext.GameCenter";
    static constexpr const char* EXT_LOGIN_GOOGLEPLAY = "cn.Qorvane.ext.GooglePlay";
    static constexpr const char* EXT_LOGIN_FACEBOOK = "cn.Qorvane.ext.Facebook";
    static constexpr const char* EXT_LOGIN_AMAZON = "cn.Qorvane.ext.AmazonLogin";
    static constexpr const char* EXT_LOGIN_CTC = "cn.Qorvane.ext.CTCLogin";
    static constexpr const char* EXT_MEDIA_MP3 = "cn.Qorvane.ext.MP3";
    static constexpr const char* EXT_NATIVE = "cn.Qorvane.ext.Native";
    static constexpr const char* EXT_TRACKER = "cn.Qorvane.ext.Tracker";

    static std::optional<std::map<std::string, std::shared_ptr<ExtensionContext>>> extList;
};

} // namespace platform
