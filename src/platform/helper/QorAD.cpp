/*
 * Runs one advert at a time over the enabled networks. The enable operations fill the network map,
 * init() then derives the show list from it, and ShowAd() or PlayRewardVideo() picks the first
 * ready network and marks the advert as running. Status events are queued by the listener that
 * enable() installs; pump() drains them, passes them on through _dsp and clears the running mark
 * at the close or the time-out. All of it shares the single State object, so init() must follow
 * the enable operations.
 */
#include "platform/helper/QorAD.h"

#include <algorithm>
#include <cctype>
#include <deque>
#include <variant>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "platform/AppConfig.h"
#include "platform/AppEvents.h"
#include "platform/Qor.h"
#include "platform/ext/ExtensionContext.h"
#include "platform/ext/StatusEvent.h"
#include "platform/helper/StoreLink.h"
#include "platform/util/ExtensionManager.h"

namespace platform {

namespace {

// The key of the layer's status subscription on every network.
const char kStatusListener = 0;

struct State {
    double AD_TIME_D = 60000;
    bool _ading = false;
    // Run time of the last advert's close. With the starting value and the default gap, ShowAd()
    // refuses until the run time reaches 120000, unless init() sets it back.
    double _prev_ad_time = 60000;
    std::map<std::string, std::shared_ptr<ExtensionContext>> _adExtensionList;
    std::vector<QorAD::ShowCount> _adShowCount;
    AdEventSource _dsp;

    // Status events wait here for the main loop's next pump().
    std::deque<StatusEvent> queued;
    // The advert now running, for its close time-out.
    std::string runningNetwork;
    bool runningVideo = false;
    double runningSince = 0;

    // An id of 0 stands for no listener; init() and reset() skip the removal then.
    AppEvents::Id lifecycleListener = 0;
    AppEvents::Id exitListener = 0;
};

State& state() {
    static State s;
    return s;
}

double runTime() { return Qor::services().runTimeMs(); }

void setGlobalVolume(double volume) {
    if (const auto& set = Qor::services().setGlobalVolume) set(volume);
}

// Networks answer their availability and show calls with a boolean.
bool isTrue(const ExtensionValue& answer) {
    const bool* b = std::get_if<bool>(&answer);
    return b && *b;
}

// Not the opposite of isTrue: an answer that holds no boolean makes both false, which lets
// PlayRewardVideo() tell silence from a refusal.
bool isFalse(const ExtensionValue& answer) {
    const bool* b = std::get_if<bool>(&answer);
    return b && !*b;
}

bool startsWith(const std::string& text, const char* head) { return text.rfind(head, 0) == 0; }

std::string lowerCase(std::string s) {
    // The unsigned char parameter matters: std::tolower is undefined for negative values other
    // than EOF.
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return s;
}

void startRunning(const std::string& network, bool video) {
    State& s = state();
    s._ading = true;
    s.runningNetwork = network;
    s.runningVideo = video;
    s.runningSince = runTime();
}

} // namespace

void QorAD::init(double gap) {
    State& s = state();
    s.AD_TIME_D = gap;
    if (Qor::IsAndroid()) {
        if (AppEvents* events = Qor::services().events) {
            // A second init replaces the forwarders rather than doubling them.
            for (const AppEvents::Id id : {s.lifecycleListener, s.exitListener})
                if (id) events->remove(id);
            s.lifecycleListener = events->on(px::AppEvent::Deactivate, &QorAD::onDeactivate);
            s.exitListener = events->on(px::AppEvent::Exiting, &QorAD::onExiting);
        }
    }
    // Rebuilt from nothing, so a repeated init() also sets every show count back to zero. Networks
    // without a context stay out, and names differing only in case count as one.
    s._adShowCount.clear();
    for (const std::string& priority : AppConfig::adPriority()) {
        const std::string name = lowerCase(priority);
        const bool listed = std::any_of(s._adShowCount.begin(), s._adShowCount.end(),
                                        [&](const ShowCount& e) { return e.adg == name; });
        if (!listed && contextOf(name)) s._adShowCount.push_back({name, 0});
    }
    // Puts the last close one whole gap before run time 0: with a gap of 60000 it becomes -60000,
    // and the test in ShowAd() passes from the first moment.
    if (!AppConfig::isOnline()) s._prev_ad_time = -s.AD_TIME_D;
}

void QorAD::enable(const std::string& name, std::shared_ptr<ExtensionContext> context, const std::string& initJson) {
    if (!Qor::isSupported()) return;
    // A missing extension is recorded too, as a null context, which contextOf() answers just like
    // an unknown name.
    state()._adExtensionList[name] = context;
    if (!context) return;
    // Subscribing comes before InitExtension, so that events raised during that call are queued as
    // well. The address of kStatusListener is the key by which reset() unsubscribes.
    context->addStatusListener(&kStatusListener, [](const StatusEvent& event) {
        if (event.code == STATUS_CODE) state().queued.push_back(event);
    });
    // The identifiers may hold secrets (a network's signature): never logged.
    context->call("InitExtension", {initJson});
}

void QorAD::enableAdmob(const std::string& appid) {
    // Start-up comes first here and in the other enable operations, because the ExtensionManager
    // getters answer none while its registry is empty.
    Qor::startUp();
    enable("admob", ExtensionManager::ad_admob(), nlohmann::json{{"appid", appid}}.dump());
}

void QorAD::enableFacebook(const std::string& placement) {
    Qor::startUp();
    enable("facebook", ExtensionManager::ad_facebook(), nlohmann::json{{"placement", placement}}.dump());
}

void QorAD::enableVungle(const std::string& appid) {
    Qor::startUp();
    enable("vungle", ExtensionManager::ad_vungle(), nlohmann::json{{"appid", appid}}.dump());
}

void QorAD::enableChartboost(const std::string& appid, const std::string& signature) {
    Qor::startUp();
    enable("chartboost", ExtensionManager::ad_chartboost(),
           nlohmann::json{{"appid", appid}, {"signature", signature}}.dump());
}

void QorAD::enableStartApp(const std::string& appid) {
    Qor::startUp();
    enable("startapp", ExtensionManager::ad_startapp(), nlohmann::json{{"appid", appid}}.dump());
}

void QorAD::enableInmobi(const std::string& account, long long placement) {
    Qor::startUp();
    enable("inmobi", ExtensionManager::ad_inmobi(),
           nlohmann::json{{"account", account}, {"placement", placement}}.dump());
}

void QorAD::enableAdcolony(const std::string& appid, const std::string& v4vcid, const std::string& zoneid) {
    Qor::startUp();
    enable("adcolony", ExtensionManager::ad_adcolony(),
           nlohmann::json{{"appid", appid}, {"v4vcid", v4vcid}, {"zoneid", zoneid}}.dump());
}

std::shared_ptr<ExtensionContext> QorAD::contextOf(const std::string& name) {
    const auto& list = state()._adExtensionList;
    const auto it = list.find(name);
    return it == list.end() ? nullptr : it->second;
}

void QorAD::countShow(std::size_t index) {
    // The list stays sorted by count; the network that just showed goes
    // behind those with as many shows, so equals take turns.
    auto& list = state()._adShowCount;
    ShowCount shown = list[index];
    ++shown.c;
    list.erase(list.begin() + std::ptrdiff_t(index));
    // upper_bound finds the place after the equal counts. From a0, b0, c0 a show by a gives b0,
    // c0, a1, and then one by b gives c0, a1, b1.
    const auto at = std::upper_bound(list.begin(), list.end(), shown,
                                     [](const ShowCount& a, const ShowCount& b) { return a.c < b.c; });
    list.insert(at, shown);
}

bool QorAD::ShowAd() {
    State& s = state();
    if (!Qor::isSupported() || s._ading) return false;
    // The gap is measured from the last close, not from the last start.
    if (runTime() - s._prev_ad_time < s.AD_TIME_D) return false;
    for (std::size_t i = 0; i < s._adShowCount.size(); ++i) {
        const std::string name = s._adShowCount[i].adg;
        const auto context = contextOf(name);
        if (!context || !isTrue(context->call("InterstitialAvailable", {}))) continue;
        // A network whose show fails ends the attempt: no other is asked.
        if (!isTrue(context->call("ShowAd", {}))) return false;
        startRunning(name, false);
        countShow(i);
        return true;
    }
    return false;
}

// Asks the networks afresh on each call and stops at the first yes; the answer is false while an
// advert runs, whatever the networks have ready.
bool QorAD::VideoRewardAvailable() {
    const State& s = state();
    if (!Qor::isSupported() || s._ading) return false;
    for (const ShowCount& entry : s._adShowCount) {
        const auto context = contextOf(entry.adg);
        if (context && isTrue(context->call("VideoRewardAvailable", {}))) return true;
    }
    return false;
}

bool QorAD::PlayRewardVideo() {
    State& s = state();
    if (!Qor::isSupported() || s._ading) return false;
    for (std::size_t i = 0; i < s._adShowCount.size(); ++i) {
        // A copy, because countShow() reorders the list and the name is still needed for the log
        // line after it.
        const std::string name = s._adShowCount[i].adg;
        const auto context = contextOf(name);
        if (!context || !isTrue(context->call("VideoRewardAvailable", {}))) continue;
        // Unlike in ShowAd(), the advert is marked and counted before the network is called, so a
        // refusal has to take the mark back.
        startRunning(name, true);
        countShow(i);
        // Most networks answer nothing; one that plainly refuses has no
        // video coming, and the level must not wait for it.
        if (isFalse(context->call("PlayRewardVideo", {}))) {
            px::logError("the advert network \"" + name + "\" could not play its rewarded video");
            // Clearing the flag is enough: the other running fields are read only while it is set,
            // and the sound is muted only once a started event is handled. The network keeps its
            // raised count and so its later place in the list.
            s._ading = false;
            return false;
        }
        return true;
    }
    return false;
}

void QorAD::ShowMoreApps() {
    const std::string& channel = Qor::channel();
    if (channel == Qor::CHANNEL_CTC || channel == Qor::CHANNEL_CMCC) return;
    const AdSettings& settings = Qor::services().ads;
    if (Qor::IsIOS()) {
        openStorePage(settings.iosMoreAppsUrl, "STORE_IOS_MORE_APPS_URL");
    } else if (Qor::IsAndroid()) {
        if (channel == Qor::CHANNEL_GOOGLE) openStorePage(settings.googleMoreAppsUrl, "STORE_GOOGLE_MORE_APPS_URL");
        else if (channel == Qor::CHANNEL_SAMSUNG)
            openStorePage(settings.samsungMoreAppsUrl, "STORE_SAMSUNG_MORE_APPS_URL");
    }
}

void QorAD::pump() {
    std::deque<StatusEvent> now;
    // Taking the whole queue first keeps the loop valid when a listener's action makes a network
    // report again; such an event waits for the next pump().
    now.swap(state().queued);
    for (const StatusEvent& event : now) handleStatus(event);
    // Comes after the queued events, so a close that has already arrived ends the advert before
    // the time-out is tested.
    endOverdueAdvert();
}

void QorAD::handleStatus(const StatusEvent& event) {
    State& s = state();
    const std::string& level = event.level;
    // Only the start of the level is compared, so a network may append details. None of the five
    // names begins with another, so the order of the tests does not matter.
    if (startsWith(level, E_Interstitial_Started)) {
        setGlobalVolume(0.0);
        s._dsp.dispatch(E_Interstitial_Started);
    } else if (startsWith(level, E_Interstitial_Closed)) {
        // The state is settled before the dispatch, so a listener sees ading() false and may start
        // a rewarded video at once.
        endAdvert();
        s._dsp.dispatch(E_Interstitial_Closed);
    } else if (startsWith(level, E_RewardVideo_Started)) {
        setGlobalVolume(0.0);
        s._dsp.dispatch(E_RewardVideo_Started);
    } else if (startsWith(level, E_RewardVideo_Closed)) {
        endAdvert();
        s._dsp.dispatch(E_RewardVideo_Closed);
    } else if (startsWith(level, E_VideoRewarded)) {
        // A reward does not end the advert; the close event or the time-out still has to.
        s._dsp.dispatch(E_VideoRewarded);
    }
}

// The one place where a started advert ends: it frees the layer for the next, starts the gap from
// now and brings the sound back.
void QorAD::endAdvert() {
    State& s = state();
    s._ading = false;
    s.runningNetwork.clear();
    s._prev_ad_time = runTime();
    setGlobalVolume(1.0);
}

void QorAD::endOverdueAdvert() {
    State& s = state();
    if (!s._ading) return;
    // The setting is in seconds and the run time in milliseconds: 90 would give 90000.
    const double timeoutMs = Qor::services().ads.closeTimeoutSeconds * 1000.0;
    if (runTime() - s.runningSince < timeoutMs) return;
    // Logged before endAdvert(), which clears the network's name.
    px::logError("the advert of \"" + s.runningNetwork + "\" did not report its close in time; the game goes on");
    const bool video = s.runningVideo;
    endAdvert();
    // Listeners get the same close event as from the network, so whatever waits for the advert can
    // go on.
    s._dsp.dispatch(video ? E_RewardVideo_Closed : E_Interstitial_Closed);
}

void QorAD::forwardToNetworks(const char* call) {
    // Goes by the configured priority rather than the show list, whose order changes with each
    // show; lower case matches the names enable() was given.
    for (const std::string& priority : AppConfig::adPriority())
        if (const auto context = contextOf(lowerCase(priority))) context->call(call, {});
}

void QorAD::onDeactivate() {
    State& s = state();
    AppEvents* events = Qor::services().events;
    // Deactivate and Activate share one listener id: each handler removes itself and installs the
    // other, so just one of the two is subscribed at a time. The events object needs no check, as
    // init() subscribes only when there is one.
    events->remove(s.lifecycleListener);
    s.lifecycleListener = events->on(px::AppEvent::Activate, &QorAD::onActivate);
    forwardToNetworks("onDeactivate");
}

void QorAD::onActivate() {
    State& s = state();
    AppEvents* events = Qor::services().events;
    events->remove(s.lifecycleListener);
    s.lifecycleListener = events->on(px::AppEvent::Deactivate, &QorAD::onDeactivate);
    forwardToNetworks("onActivate");
}

void QorAD::onExiting() {
    State& s = state();
    AppEvents* events = Qor::services().events;
    events->remove(s.lifecycleListener);
    events->remove(s.exitListener);
    s.lifecycleListener = s.exitListener = 0;
    forwardToNetworks("onExit");
}

double QorAD::AD_TIME_D() { return state().AD_TIME_D; }
double QorAD::prev_ad_time() { return state()._prev_ad_time; }
AdEventSource& QorAD::dsp() { return state()._dsp; }
bool QorAD::ading() { return state()._ading; }
std::vector<QorAD::ShowCount> QorAD::showList() { return state()._adShowCount; }

void QorAD::reset() {
    State& s = state();
    // Unsubscribing must come before the state is replaced, since the contexts and listener ids
    // are held there and the contexts may live on elsewhere.
    for (const auto& [name, context] : s._adExtensionList)
        if (context) context->removeStatusListener(&kStatusListener);
    if (AppEvents* events = Qor::services().events)
        for (const AppEvents::Id id : {s.lifecycleListener, s.exitListener})
            if (id) events->remove(id);
    // Drops the queued events and the dispatcher's listeners along with the rest.
    s = State{};
}

} // namespace platform
