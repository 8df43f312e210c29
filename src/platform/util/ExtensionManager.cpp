/*
 * Keeps a registry of extension contexts, filled once by asking ExtensionGetter for each known id;
 * the named getters are lookups through get(). init() must run before them, as they answer none
 * until then. A missing extension is stored as a null context, so a filled registry does not mean
 * that any extension exists.
 */
#include "platform/util/ExtensionManager.h"

#include "platform/Qor.h"
#include "platform/util/ExtensionGetter.h"

namespace platform {

std::optional<std::map<std::string, std::shared_ptr<ExtensionContext>>> ExtensionManager::extList;

void ExtensionManager::init() {
    if (extList) return;
    const DeviceInfo& device = Qor::services().device;
    // Finds the word anywhere in the manufacturer text, but with its exact case: "Android Linux"
    // matches, "android" does not.
    const auto has = [&](const char* word) { return device.manufacturer.find(word) != std::string::npos; };
    // Only a debugging build naming none of the three goes without a registry. The list stays
    // unset, so a later init() tests again.
    if (device.debugBuild && !has("iOS") && !has("Android") && !has("Windows")) return;

    static const char* const ids[] = {
        EXT_AD_ADCOLONY,      EXT_AD_ADMOB,         EXT_AD_CHARTBOOST,  EXT_AD_INMOBI,      EXT_AD_STARTAPP,
        EXT_AD_VUNGLE,        EXT_AD_FACEBOOK,      EXT_LOGIN_GAMECENTER, EXT_LOGIN_GOOGLEPLAY, EXT_LOGIN_FACEBOOK,
        EXT_LOGIN_AMAZON,     EXT_LOGIN_CTC,        EXT_MEDIA_MP3,      EXT_NATIVE,         EXT_TRACKER,
    };
    // Must be engaged before the loop writes through it. From here on a repeated init() returns at
    // once, keeping the contexts until reset().
    extList.emplace();
    for (const char* id : ids) (*extList)[id] = ExtensionGetter::getExtension(id);
}

std::shared_ptr<ExtensionContext> ExtensionManager::get(const char* id) {
    if (!extList) return nullptr;
    const auto it = extList->find(id);
    return it == extList->end() ? nullptr : it->second;
}

std::shared_ptr<ExtensionContext> ExtensionManager::ad_adcolony() { return get(EXT_AD_ADCOLONY); }
std::shared_ptr<ExtensionContext> ExtensionManager::ad_admob() { return get(EXT_AD_ADMOB); }
std::shared_ptr<ExtensionContext> ExtensionManager::ad_chartboost() { return get(EXT_AD_CHARTBOOST); }
std::shared_ptr<ExtensionContext> ExtensionManager::ad_inmobi() { return get(EXT_AD_INMOBI); }
std::shared_ptr<ExtensionContext> ExtensionManager::ad_startapp() { return get(EXT_AD_STARTAPP); }
std::shared_ptr<ExtensionContext> ExtensionManager::ad_vungle() { return get(EXT_AD_VUNGLE); }
std::shared_ptr<ExtensionContext> ExtensionManager::ad_facebook() { return get(EXT_AD_FACEBOOK); }
std::shared_ptr<ExtensionContext> ExtensionManager::login_gamecenter() { return get(EXT_LOGIN_GAMECENTER); }
std::shared_ptr<ExtensionContext> ExtensionManager::login_googleplay() { return get(EXT_LOGIN_GOOGLEPLAY); }
std::shared_ptr<ExtensionContext> ExtensionManager::login_facebook() { return get(EXT_LOGIN_FACEBOOK); }
std::shared_ptr<ExtensionContext> ExtensionManager::login_amazon() { return get(EXT_LOGIN_AMAZON); }
std::shared_ptr<ExtensionContext> ExtensionManager::login_ctc() { return get(EXT_LOGIN_CTC); }
std::shared_ptr<ExtensionContext> ExtensionManager::media_mp3() { return get(EXT_MEDIA_MP3); }
std::shared_ptr<ExtensionContext> ExtensionManager::native() { return get(EXT_NATIVE); }
std::shared_ptr<ExtensionContext> ExtensionManager::tracker() { return get(EXT_TRACKER); }

} // namespace platform
