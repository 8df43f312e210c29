/*
 * Takes the application from launch to the game's start and handles its system events afterwards.
 * Attaching services first clears what an earlier launch left; the device's facts are then read
 * once, by the first call that needs them. Opening the gate requests the configuration, and the
 * answer leads through an error alert or an update offer to the caller's start handler. Listeners
 * for the back key, pausing, resuming and exiting are added when that answer arrives. All of this
 * rests on one static state object, which detaching replaces.
 */
#include "platform/Qor.h"

#include <chrono>

#include "engine/core/Host.h"
#include "engine/core/Log.h"
#include "platform/AdHelper.h"
#include "platform/AppConfig.h"
#include "platform/AppEvents.h"
#include "platform/QorServer.h"
#include "platform/helper/AlertPresenter.h"
#include "platform/helper/CacheDirectory.h"
#include "platform/helper/NativeHelper.h"
#include "platform/helper/QorAD.h"
#include "platform/util/ExtensionManager.h"

namespace platform {

// The last resort of NativeAlert before it answers by itself. Attaching clears it, so it must be
// set after attach.
Qor::MessageCallBack Qor::messageCallBack;

namespace {

// The facade's own state: what the class start-up read and what the gate
// has done so far.
struct State {
    PlatformServices services;
    // Once set, the device's facts are not read again until detach, so services must be attached
    // before the first getter is called.
    bool started = false;
    std::string channel = Qor::CHANNEL_APPSTORE;
    std::function<void()> onInit;
    bool initCalled = false;
    // Bumped by detach, so an answer to an earlier launch's request is
    // recognised and dropped.
    unsigned generation = 0;
    // 0 means no listener, as AppEvents counts its ids from 1. lifecycleListener holds whichever
    // of Deactivate and Activate is awaited at the moment.
    AppEvents::Id keyListener = 0, lifecycleListener = 0, exitListener = 0;

    std::string appVersionLable, appVersionNumber, appName, appID;
    bool isChinese = false, isIOS = false, isAndroid = false, isMac = false, isWindows = false;
};

State& state() {
    static State s;
    return s;
}

bool contains(const std::string& text, const char* word) { return text.find(word) != std::string::npos; }

bool endsWith(const std::string& text, const std::string& tail) {
    return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

std::string cleanAppId(std::string id, const std::string& packagingPrefix) {
    // rfind from position 0 is a "starts with" test. With the prefix "air.", the id
    // "air.sample.debug" becomes "sample".
    if (!packagingPrefix.empty() && id.rfind(packagingPrefix, 0) == 0) id.erase(0, packagingPrefix.size());
    // Each tail is tried once, in this order: "x.debug.egame" loses both and gives "x", but
    // "x.egame.debug" loses only ".debug".
    for (const char* tail : {".egame", ".debug", ".underground"})
        if (endsWith(id, tail)) id.erase(id.size() - std::string(tail).size());
    return id;
}

std::string unescapeXml(std::string s) {
    // "&amp;" must come last: "&amp;lt;" then becomes "&lt;" and stays so, where an earlier turn
    // would let it decode a second time to "<".
    static const std::pair<const char*, const char*> entities[] = {
        {"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&apos;", "'"}, {"&amp;", "&"}};
    for (const auto& [from, to] : entities)
        for (std::size_t at = s.find(from); at != std::string::npos; at = s.find(from, at + 1))
            s.replace(at, std::string(from).size(), to);
    return s;
}

// A localised descriptor name lists <text xml:lang="..">..</text> entries:
// the Chinese one on a Chinese system, else the English one, the last when
// several match; the name as read when none does.
std::string localisedName(const std::string& name, bool chinese) {
    if (!contains(name, "<name")) return name;
    const char* wanted = chinese ? "zh" : "en";
    std::optional<std::string> chosen;
    for (std::size_t at = name.find("<text"); at != std::string::npos; at = name.find("<text", at + 1)) {
        const auto tagEnd = name.find('>', at);
        // A tag that is cut off ends the search, and a match found before it still counts.
        if (tagEnd == std::string::npos) break;
        const std::string tag = name.substr(at, tagEnd - at);
        const auto close = name.find("</text>", tagEnd);
        if (close == std::string::npos) break;
        const auto lang = tag.find("lang=");
        if (lang == std::string::npos) continue;
        const auto quote = tag.find_first_of("\"'", lang);
        const auto quoteEnd = quote == std::string::npos ? quote : tag.find(tag[quote], quote + 1);
        if (quoteEnd == std::string::npos) continue;
        // The wanted code may stand anywhere in the attribute, so "zh-Hans" matches "zh". A later
        // match overwrites an earlier one.
        if (contains(tag.substr(quote + 1, quoteEnd - quote - 1), wanted))
            chosen = unescapeXml(name.substr(tagEnd + 1, close - tagEnd - 1));
    }
    return chosen.value_or(name);
}

// Clocks the caller supplied are kept. The default run time counts from this call and uses the
// steady clock, so setting the device clock does not make it jump.
void fillClocks(PlatformServices& s) {
    if (!s.clockMs)
        s.clockMs = [] {
            using namespace std::chrono;
            return double(duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count());
        };
    if (!s.runTimeMs) {
        const auto launch = std::chrono::steady_clock::now();
        s.runTimeMs = [launch] {
            return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - launch).count();
        };
    }
}

// Trailing slashes are removed, so a root ending in "/api//" ends in "/api". An unusable address
// becomes empty, which means running without a server.
std::string serverRootOf(std::string root) {
    if (root.empty()) return root;
    if (!px::isWebAddress(root)) {
        px::logError("SERVER_ROOT \"" + root + "\" is not an http or https address; running without a server");
        return "";
    }
    while (!root.empty() && root.back() == '/') root.pop_back();
    return root;
}

} // namespace

void Qor::attach(PlatformServices services) {
    // Must come first: it empties the server root and the services that the next lines set.
    detach();
    fillClocks(services);
    // Reads the root before the bundle is moved into the state below.
    QorServer::SERVER_ROOT = serverRootOf(services.serverRoot);
    state().services = std::move(services);
}

void Qor::detach() {
    State& s = state();
    if (AppEvents* events = s.services.events) {
        for (const AppEvents::Id id : {s.keyListener, s.lifecycleListener, s.exitListener})
            if (id) events->remove(id);
    }
    // The advert layer unsubscribes while the services it subscribed to remain.
    AdHelper::reset();
    QorAD::reset();
    // The count is carried over the replacement of the state; starting again from 0 could make an
    // old request's answer look current.
    const unsigned generation = s.generation + 1;
    s = State{};
    s.generation = generation;
    // The layer calls the clocks without testing them, so the emptied state gets the defaults too.
    fillClocks(s.services);
    messageCallBack = nullptr;
    QorServer::SERVER_ROOT.clear();
    AppConfig::reset();
    NativeHelper::reset();  // before the registry goes: it unsubscribes from the extension
    ExtensionManager::reset();
}

const PlatformServices& Qor::services() { return state().services; }

void Qor::startUp() {
    State& s = state();
    if (s.started) return;
    // Set before the work, so a getter called from further down returns at once instead of
    // starting over.
    s.started = true;
    const DeviceInfo& device = s.services.device;
    // Only the first language in the system's list decides.
    s.isChinese = !device.languages.empty() && contains(device.languages.front(), "zh");
    s.isIOS = contains(device.manufacturer, "iOS");
    s.isAndroid = contains(device.manufacturer, "Android");
    s.isMac = contains(device.manufacturer, "Macintosh");
    s.isWindows = contains(device.manufacturer, "Windows");
    s.appID = cleanAppId(device.descriptor.id, device.packagingPrefix);
    s.appVersionLable = device.descriptor.versionLabel;
    s.appVersionNumber = device.descriptor.versionNumber;
    s.appName = localisedName(device.descriptor.name, s.isChinese);
    // Label and number stand in for each other; if both are missing, both stay empty.
    if (s.appVersionLable.empty()) s.appVersionLable = s.appVersionNumber;
    if (s.appVersionNumber.empty()) s.appVersionNumber = s.appVersionLable;
    ExtensionManager::init();
}

const std::string& Qor::channel() {
    startUp();
    return state().channel;
}

// startUp runs first as in the getters. On iOS a channel set before Init is overwritten there.
void Qor::setChannel(const std::string& channel) {
    startUp();
    state().channel = channel;
}

void Qor::Init(std::function<void()> onInit) {
    startUp();
    State& s = state();
    // The handler of a second call is dropped and does not run.
    if (s.initCalled) {
        px::logError("the start-up gate was opened twice; the second call is ignored");
        return;
    }
    s.initCalled = true;
    s.onInit = std::move(onInit);
    // Must precede the request, which sends the channel as its gateway.
    if (s.isIOS) s.channel = CHANNEL_APPSTORE;
    // Copied into the callback, so an answer that arrives after a detach no longer matches and
    // starts nothing.
    const unsigned generation = s.generation;
    AppConfig::getConfig([generation] {
        if (state().generation == generation) onConfig();
    });
}

void Qor::onConfig() {
    State& s = state();
    if (AppEvents* events = s.services.events) {
        s.keyListener = events->onKeyDown(&Qor::onKeyDown);
        // Only Deactivate is awaited at first; its handler swaps itself for the Activate one.
        s.lifecycleListener = events->on(px::AppEvent::Deactivate, &Qor::onDeactivate);
        s.exitListener = events->on(px::AppEvent::Exiting, &Qor::onExiting);
    }
    // No Activate event is awaited yet, so the helper is told here.
    NativeHelper::onActivate();
    const std::string error = AppConfig::error();
    // Both texts must match exactly. Any other error goes on to the update check, and closing
    // either alert still starts the game.
    if (error == "app not found.") {
        NativeAlert("错误", "服务器未配置此应用，请联系运营人员配置:" + s.appID, "OK", &Qor::proceed);
    } else if (error == "version of gateway not found.") {
        NativeAlert("错误", "服务器未配置此应用在" + s.channel + "上的版本" + s.appVersionNumber + "，请联系运营人员配置!", "OK",
                    &Qor::proceed);
    } else {
        checkUpdate();
    }
}

void Qor::checkUpdate() {
    if (!AppConfig::updateAvailable()) {
        proceed();
        return;
    }
    const bool zh = state().isChinese;
    const std::string title = (zh ? "发现新版本：" : "New version available:") + AppConfig::latestVersion();
    std::string message = AppConfig::latestDesc();
    if (message.empty()) message = zh ? "优化" : "Optmized";
    const std::string url = AppConfig::latestUrl();
    // Opening the address does not call proceed, so the start handler stays waiting. Only the
    // second button of an optional update goes on to the game; a required one has no such button.
    const Action update = [url] { openAddress(url); };
    const std::string updateLabel = zh ? "更新" : "Update";
    if (AppConfig::updateRequired()) NativeAlert(title, message, updateLabel, update);
    else NativeAlert(title, message, updateLabel, update, std::string(zh ? "稍后" : "Cancel"), &Qor::proceed);
}

void Qor::proceed() {
    State& s = state();
    if (!s.onInit) return;
    // Moved out and cleared before the call, so the handler runs at most once and outlives a
    // detach made from inside it.
    const auto run = std::move(s.onInit);
    s.onInit = nullptr;
    run();
}

void Qor::openAddress(const std::string& url) {
    if (!px::isWebAddress(url)) {
        px::logError("the update address \"" + url + "\" is not an http or https address; it is not opened");
        return;
    }
    if (px::Host* host = state().services.host) host->openUrl(url);
}

// Tries the ways to ask in turn: the device's alert, the desktop's dialog, then the message
// callback. The first that takes the request ends the search, so the callbacks of one alert are
// not handed to two of them.
void Qor::NativeAlert(const std::string& title, const std::string& message, const std::string& button1,
                      Action callback1, const std::optional<std::string>& button2, Action callback2) {
    startUp();
    if (isSupported()) {
        if (NativeHelper::nativeAlert(title, message, button1, callback1, button2, callback2)) return;
        px::logError("the device-services extension is missing; the alert \"" + title + "\" falls back");
    }
    // The desktop's own dialog stands in for the device's.
    if (AlertPresenter* alerts = state().services.alerts) {
        AlertRequest request{title, message, {button1}};
        if (button2) request.buttons.push_back(*button2);
        // The actions are captured by copy, so the answer may come after this function has
        // returned. Any button other than 0 counts as the second.
        const bool shown = alerts->present(request, [callback1, callback2](int button) {
            const Action& chosen = button == 0 ? callback1 : callback2;
            if (chosen) chosen();
        });
        if (shown) return;
    }
    if (messageCallBack) {
        messageCallBack(message, callback1, callback2);
        return;
    }
    // With nobody to ask, the first button is taken as pressed: the back key's question then quits
    // at once. The second action runs only if there is no first.
    if (callback1) callback1();
    else if (callback2) callback2();
}

void Qor::onKeyDown(KeyDown& event) {
    if (event.keyCode == KEY_BACK) {
        // Comes before the channel test, so on the CTC and CMCC channels too the system does not
        // leave the game; there the key simply does nothing.
        event.preventDefault();
        const std::string& ch = state().channel;
        if (ch == CHANNEL_CTC || ch == CHANNEL_CMCC) return;
        const bool zh = state().isChinese;
        const Action quit = [] {
            if (px::Host* host = state().services.host) host->quit();
        };
        NativeAlert(state().appName, zh ? "确定退出游戏？" : "Quit game now？", zh ? "确定" : "OK", quit,
                    std::string(zh ? "取消" : "Cancel"), {});
    } else if (event.keyCode == KEY_ESCAPE) {
        event.preventDefault();
    }
}

void Qor::onDeactivate() {
    State& s = state();
    AppEvents* events = s.services.events;
    // Exactly one of the two listeners exists at a time, so a repeated Deactivate without an
    // Activate between is handled once. The events pointer needs no test, because this runs only
    // as its listener.
    events->remove(s.lifecycleListener);
    s.lifecycleListener = events->on(px::AppEvent::Activate, &Qor::onActivate);
    if (s.services.setGlobalVolume) s.services.setGlobalVolume(0.0);
    NativeHelper::onDeActivate();
}

void Qor::onActivate() {
    State& s = state();
    AppEvents* events = s.services.events;
    events->remove(s.lifecycleListener);
    s.lifecycleListener = events->on(px::AppEvent::Deactivate, &Qor::onDeactivate);
    // Sets full volume, not the level from before the pause.
    if (s.services.setGlobalVolume) s.services.setGlobalVolume(1.0);
    NativeHelper::onActivate();
}

void Qor::onExiting() {
    // The directory is left alone on every other platform.
    if (state().isAndroid) deleteOwnCacheDirectory(state().services.paths);
}

// Each getter below starts the layer first, so it works before Init. The texts are returned by
// reference into the state, and a detach changes them under the holder.
const std::string& Qor::AppID() {
    startUp();
    return state().appID;
}
const std::string& Qor::AppName() {
    startUp();
    return state().appName;
}
const std::string& Qor::AppVersionLable() {
    startUp();
    return state().appVersionLable;
}
const std::string& Qor::AppVersionNumber() {
    startUp();
    return state().appVersionNumber;
}
bool Qor::IsChinese() {
    startUp();
    return state().isChinese;
}
bool Qor::IsIOS() {
    startUp();
    return state().isIOS;
}
bool Qor::IsAndroid() {
    startUp();
    return state().isAndroid;
}
bool Qor::IsMac() {
    startUp();
    return state().isMac;
}
bool Qor::IsWindows() {
    startUp();
    return state().isWindows;
}
// True where device alerts are tried first; elsewhere NativeAlert goes straight to the desktop's
// dialog.
bool Qor::isSupported() {
    startUp();
    return state().isIOS || state().isAndroid;
}
double Qor::ServerTime() {
    startUp();
    return AppConfig::serverTime();
}

} // namespace platform
