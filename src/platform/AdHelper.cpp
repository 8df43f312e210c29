/*
 * Decides whether an advert may be shown and makes sure the game goes on afterwards. Setup enables
 * the networks, subscribes to their close events and then opens the gate, at once or after a
 * location lookup, depending on the channel. A request that passes the gate parks its handler in
 * the shared state until a close event runs it; a request that starts no advert runs its handler
 * immediately. All of this rests on one state object, which reset replaces.
 */
#include "platform/AdHelper.h"

#include <algorithm>
#include <cctype>
#include <vector>

#include "engine/core/Host.h"
#include "engine/core/Log.h"
#include "engine/net/HttpClient.h"
#include "platform/AppConfig.h"
#include "platform/Qor.h"
#include "platform/helper/QorAD.h"
#include "platform/helper/StoreLink.h"

namespace platform {

namespace {

struct State {
    // The continuation of the advert on screen; it means something only while pending is true.
    AdHelper::Handler _on_ad_end;
    // Set with _on_ad_end, since a level may hand over a handler that is none.
    bool pending = false;
    bool _got_rewarded = false;
    bool _got_video_closed = false;
    // The gate: closed from the start, so every path that fails to get a location leaves adverts
    // off.
    bool _showAd = false;
    bool initialised = false;
    // Bumped by reset, so a lookup answer meant for an earlier launch is dropped.
    unsigned generation = 0;
    // Kept so that reset can detach these listeners from the event source.
    std::vector<AdEventSource::Id> subscriptions;
};

State& state() {
    static State s;
    return s;
}

// Every value a network needs, or one line on stderr and false: a network
// initialised with empty identifiers would only ever answer that it has
// nothing to show.
bool allSet(const char* network, const std::string& keys, std::initializer_list<const std::string*> values) {
    const bool set = std::none_of(values.begin(), values.end(), [](const std::string* v) { return v->empty(); });
    if (!set) px::logError(std::string("the ") + network + " identifiers (" + keys + ") are not set; the network is not enabled");
    return set;
}

// The os text completes the setting names used in the log: IOS gives AD_IOS_ADMOB_UNIT.
void enableAdmob(const AdNetworkIds& ids, const std::string& os) {
    if (allSet("AdMob", "AD_" + os + "_ADMOB_UNIT", {&ids.admobUnit})) QorAD::enableAdmob(ids.admobUnit);
}

void enableChartboost(const AdNetworkIds& ids, const std::string& os) {
    if (allSet("Chartboost", "AD_" + os + "_CHARTBOOST_APP, AD_" + os + "_CHARTBOOST_SIGNATURE",
               {&ids.chartboostApp, &ids.chartboostSignature}))
        QorAD::enableChartboost(ids.chartboostApp, ids.chartboostSignature);
}

void enableStartApp(const AdNetworkIds& ids, const std::string& os) {
    if (allSet("StartApp", "AD_" + os + "_STARTAPP_APP", {&ids.startappApp})) QorAD::enableStartApp(ids.startappApp);
}

void enableVungle(const AdNetworkIds& ids, const std::string& os) {
    if (allSet("Vungle", "AD_" + os + "_VUNGLE_APP", {&ids.vungleApp})) QorAD::enableVungle(ids.vungleApp);
}

void enableAdcolony(const AdNetworkIds& ids, const std::string& os) {
    if (allSet("AdColony", "AD_" + os + "_ADCOLONY_APP, AD_" + os + "_ADCOLONY_V4VC_ZONE, AD_" + os + "_ADCOLONY_ZONE",
               {&ids.adcolonyApp, &ids.adcolonyV4vcZone, &ids.adcolonyZone}))
        QorAD::enableAdcolony(ids.adcolonyApp, ids.adcolonyV4vcZone, ids.adcolonyZone);
}

} // namespace

void AdHelper::init() {
    State& s = state();
    // A second pass would subscribe the listeners again and start another lookup.
    if (s.initialised) {
        px::logError("the advert policy was set up twice; the second call is ignored");
        return;
    }
    s.initialised = true;
    enableNetworks();
    QorAD::init(100000);
    AdEventSource& dsp = QorAD::dsp();
    s.subscriptions = {
        dsp.on(QorAD::E_Interstitial_Closed, &AdHelper::runPendingHandler),
        dsp.on(QorAD::E_RewardVideo_Closed,
               [] {
                   state()._got_video_closed = true;
                   runPendingHandler();
               }),
        dsp.on(QorAD::E_VideoRewarded, [] { state()._got_rewarded = true; }),
    };
    // Opened last: until then showAd starts nothing, so no advert can close before its listener is
    // in place.
    openRegionalGate();
}

// On a platform that is neither of the two, no network is enabled.
void AdHelper::enableNetworks() {
    const AdSettings& settings = Qor::services().ads;
    if (Qor::IsIOS()) {
        enableAdmob(settings.ios, "IOS");
        enableChartboost(settings.ios, "IOS");
        enableStartApp(settings.ios, "IOS");
        enableVungle(settings.ios, "IOS");
        enableAdcolony(settings.ios, "IOS");
    } else if (Qor::IsAndroid()) {
        enableAdmob(settings.android, "ANDROID");
        enableChartboost(settings.android, "ANDROID");
        enableVungle(settings.android, "ANDROID");
        enableAdcolony(settings.android, "ANDROID");
        enableStartApp(settings.android, "ANDROID");
    }
}

// Only three channels need a lookup, one of them checked against shenzhen and two against jiangsu;
// on any other the gate opens without a request. A missing or malformed address, or no HTTP
// client, leaves it closed.
void AdHelper::openRegionalGate() {
    State& s = state();
    const std::string& channel = Qor::channel();
    const char* region = channel == Qor::CHANNEL_HUAWEI                                 ? "shenzhen"
                         : channel == Qor::CHANNEL_CTC || channel == Qor::CHANNEL_CMCC ? "jiangsu"
                                                                                        : nullptr;
    if (!region) {
        s._showAd = true;
        return;
    }
    const std::string& url = Qor::services().ads.geoIpUrl;
    px::HttpClient* http = Qor::services().http;
    if (url.empty()) {
        px::logError("GEOIP_URL is not set; adverts stay off on the channel " + channel);
        return;
    }
    if (!px::isWebAddress(url)) {
        px::logError("GEOIP_URL is not an http or https address; adverts stay off on the channel " + channel);
        return;
    }
    if (!http) {
        px::logError("no HTTP client for the location lookup; adverts stay off on the channel " + channel);
        return;
    }
    // Captured by value to be compared with the current one when the answer arrives. The region
    // can be captured as a bare pointer because it points to a string literal, which outlives any
    // request.
    const unsigned generation = s.generation;
    http->get(url, [generation, region](const std::string& answer) {
        if (state().generation == generation) onLocationAnswer(region, answer);
    });
}

void AdHelper::onLocationAnswer(const char* region, const std::string& answer) {
    if (answer.empty()) {
        px::logError("the location lookup gave no answer; adverts stay off for this run");
        return;
    }
    std::string lower = answer;
    // The region names are lower case, so an answer with "Shenzhen" must be lowered to match. The
    // unsigned char parameter matters because tolower is undefined for negative values other than
    // EOF.
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    // Finding the region keeps adverts off; any other non-empty answer turns them on, whatever its
    // format.
    state()._showAd = lower.find(region) == std::string::npos;
}

void AdHelper::showAd(Handler handler) {
    State& s = state();
    // The comparison is strict: a gap of exactly AD_TIME_D is still too short.
    const bool gapPassed = Qor::services().runTimeMs() - QorAD::prev_ad_time() > QorAD::AD_TIME_D();
    // While one advert is pending, a second request does not replace the stored handler; its own
    // runs at once below.
    if (gapPassed && s._showAd && !s.pending) {
        // Stored before any network is asked, so that no close it reports
        // can find the slot empty.
        s._on_ad_end = handler;
        s.pending = true;
        // A rewarded video is preferred when one is available. If it then fails to start, ShowAd
        // is not tried and the handler runs straight away.
        const bool started = QorAD::VideoRewardAvailable() ? QorAD::PlayRewardVideo() : QorAD::ShowAd();
        if (started) return;
        // Withdrawn before the direct call below, so a later close event cannot run the same
        // handler again.
        s._on_ad_end = nullptr;
        s.pending = false;
    }
    if (handler) handler();
}

// When isOnline is true, levels up to 3 skip the advert: level 3 goes straight to the handler,
// level 4 goes through showAd. When it is false, every level goes through showAd.
void AdHelper::showAdAfterLevel(int levelId, Handler handler) {
    if (levelId > 3 || !AppConfig::isOnline()) showAd(std::move(handler));
    else if (handler) handler();
}

// Both close events end here. The first takes the handler and clears pending, so a further close
// for the same advert returns early.
void AdHelper::runPendingHandler() {
    State& s = state();
    if (!s.pending) return;
    // Cleared before it runs: the handler may well ask for the next advert.
    const Handler handler = std::move(s._on_ad_end);
    s._on_ad_end = nullptr;
    s.pending = false;
    if (handler) handler();
}

// The channel matters only off iOS; where neither branch applies, the call does nothing.
void AdHelper::rateApp() {
    const AdSettings& settings = Qor::services().ads;
    if (Qor::IsIOS()) openStorePage(settings.iosRateUrl, "STORE_IOS_RATE_URL");
    else if (Qor::channel() == Qor::CHANNEL_GOOGLE) openStorePage(settings.googleRateUrl, "STORE_GOOGLE_RATE_URL");
}

bool AdHelper::adsAllowed() { return state()._showAd; }

bool AdHelper::handlerPending() { return state().pending; }

void AdHelper::reset() {
    State& s = state();
    // Must come before the state is replaced, since the ids are lost with it.
    for (const AdEventSource::Id id : s.subscriptions) QorAD::dsp().remove(id);
    // The counter has to survive the wipe: a lookup sent under generation 0 then meets 1 and is
    // dropped, whereas a fresh 0 would let it through. A handler still waiting is discarded
    // without being run, and init may be called again.
    const unsigned generation = s.generation + 1;
    s = State{};
    s.generation = generation;
}

} // namespace platform
