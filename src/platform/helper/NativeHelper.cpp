/*
 * Bridges the program to the device-services extension and the event tracker. Most calls obtain
 * the extension through nativeContext, which runs the facade's start-up first, and each has its
 * own answer when there is none: a false, a log line, a substitute value or nothing. An alert
 * spans two steps: nativeAlert stores the two actions and subscribes, then onAlertStatus receives
 * the click, unsubscribes and runs one of them.
 */
#include "platform/helper/NativeHelper.h"

#include <algorithm>
#include <ctime>
#include <vector>

#include "engine/core/Log.h"
#include "platform/Qor.h"
#include "platform/ext/ExtensionContext.h"
#include "platform/util/ExtensionManager.h"
#include "platform/util/GUID.h"

namespace platform {

NativeHelper::Action NativeHelper::_alertCB1;
NativeHelper::Action NativeHelper::_alertCB2;

namespace {
// The key of the bridge's own status subscription.
const char kAlertListener = 0;

// Takes milliseconds, drops the fraction of a second and answers in the computer's time zone;
// localtime_r fills the caller's own struct, not a shared one.
std::tm localTime(double epochMs) {
    const std::time_t seconds = static_cast<std::time_t>(epochMs / 1000.0);
    std::tm t{};
    localtime_r(&seconds, &t);
    return t;
}

std::string twoDigits(int v) { return (v < 10 ? "0" : "") + std::to_string(v); }

// The registry is filled by the facade's start-up, which the bridge may be
// the first to need.
std::shared_ptr<ExtensionContext> nativeContext() {
    Qor::startUp();
    return ExtensionManager::native();
}

std::string withoutSpaces(std::string s) {
    s.erase(std::remove(s.begin(), s.end(), ' '), s.end());
    return s;
}

// Looks for a character other than "0", ":" and "-": "00:00:00:00:00:00" has none and is refused,
// "00:1a:00:00:00:00" is accepted for its "1".
bool usableHardwareAddress(const std::string& address) {
    const std::string a = withoutSpaces(address);
    // A loopback or virtual interface reports all zeros: no identity at all.
    return !a.empty() && a.find_first_not_of("0:-") != std::string::npos;
}
} // namespace

void NativeHelper::trackEvent(const char* iosName, const char* otherName) {
    Qor::startUp();
    const auto tracker = ExtensionManager::tracker();
    if (!tracker || !Qor::isSupported()) return;
    // The day of the month in local time, 1 to 31, goes along as the event's number.
    const int day = localTime(Qor::services().clockMs()).tm_mday;
    tracker->call("TrackEvent", {std::string(Qor::IsIOS() ? iosName : otherName), "at:" + Qor::channel(), (long long)day});
}

void NativeHelper::onActivate() { trackEvent("active-IOS", "reactive-ARD"); }

void NativeHelper::onDeActivate() { trackEvent("deactive-IOS", "deactive-ARD"); }

bool NativeHelper::nativeAlert(const std::string& title, const std::string& message, const std::string& button1,
                               Action callback1, const std::optional<std::string>& button2, Action callback2) {
    const auto native = nativeContext();
    // On false neither action is stored or run; showing the alert another way is left to the
    // caller.
    if (!native) return false;
    _alertCB1 = std::move(callback1);
    _alertCB2 = std::move(callback2);
    // Actions and subscription are in place before the call, so a click reported while it still
    // runs is heard. If an earlier alert is still waiting, the key is already subscribed and
    // nothing is added.
    native->addStatusListener(&kAlertListener, &NativeHelper::onAlertStatus);
    std::vector<ExtensionValue> args = {title, message, button1};
    if (button2) args.emplace_back(*button2);
    native->call("NativeAlert", args);
    return true;
}

void NativeHelper::onAlertStatus(const StatusEvent& event) {
    if (event.code != "CLICK") return;
    // deliverStatus walks a copy of the listeners, so this one may remove itself while it is being
    // called.
    if (const auto native = ExtensionManager::native()) native->removeStatusListener(&kAlertListener);
    // The actions are cleared before one runs, so an alert opened by that
    // action keeps its own.
    const Action first = std::move(_alertCB1);
    const Action second = std::move(_alertCB2);
    // A moved-from std::function may still hold something, so both are emptied explicitly.
    _alertCB1 = nullptr;
    _alertCB2 = nullptr;
    // The level is the button's index as text. With any other level, or an empty action, nothing
    // runs, yet the alert is over.
    if (event.level == "0" && first) first();
    else if (event.level == "1" && second) second();
}

void NativeHelper::nativeLoading(bool visible, const std::string& title) {
    if (const auto native = nativeContext()) native->call("NativeLoading", {visible, title});
}

void NativeHelper::nativeTrace(const std::string& msg) {
    if (const auto native = nativeContext()) native->call("NativeTrace", {msg});
    else px::logInfo(msg);
}

void NativeHelper::cancelAllNote() {
    if (const auto native = nativeContext()) native->call("CancelAllNote", {});
}

void NativeHelper::vibrate(int elapse) {
    if (const auto native = nativeContext()) native->call("Vibrate", {(long long)elapse});
}

std::string NativeHelper::netType() {
    const auto native = nativeContext();
    // Without the extension, or off iOS and Android, the connection counts as Wi-Fi.
    if (!native || !Qor::isSupported()) return NET_TYPE_WIFI;
    return textOf(native->call("NetType", {}));
}

std::string NativeHelper::countryCode() {
    if (const auto native = nativeContext()) return textOf(native->call("CountryCode", {}));
    const auto& languages = Qor::services().device.languages;
    // Without the extension the first preferred language decides: "zh-CN" gives "CN", while "en"
    // or an empty list gives "US".
    const bool zh = !languages.empty() && languages.front().find("zh") != std::string::npos;
    return zh ? "CN" : "US";
}

// Tries three sources in turn: the extension's answer, the first active network interface with a
// usable address, and a new GUID. The result is therefore not always shaped like a hardware
// address.
std::string NativeHelper::macAddress() {
    std::string candidate;
    if (const auto native = nativeContext()) {
        const ExtensionValue answer = native->call("MacAddress", {});
        // An answer that is not a text leaves candidate empty, which the next test rejects.
        if (const auto* text = std::get_if<std::string>(&answer)) candidate = *text;
    }
    const bool rejected = candidate.empty() || candidate.rfind("android", 0) == 0 || candidate == "null" ||
                          candidate == "02:00:00:00:00:00" || candidate == "00:00:00:00:00:00";
    if (!rejected) return candidate;
    if (const auto& list = Qor::services().networkInterfaces) {
        for (const NetworkInterface& i : list())
            if (i.active && usableHardwareAddress(i.hardwareAddress)) return withoutSpaces(i.hardwareAddress);
    }
    return withoutSpaces(GUID::create());
}

void NativeHelper::nativeNote(const std::string& msg, std::optional<double> firedateMs, int repeat) {
    const auto native = nativeContext();
    if (!native || !Qor::IsIOS()) return;
    // Without a date the current clock is used. The seconds are always written as 00, so 5 March
    // at 09:07:42 ends in "02:05 09:07:00".
    const std::tm t = localTime(firedateMs.value_or(Qor::services().clockMs()));
    // The month counts from 0 for January, as the extension expects.
    const std::string date = std::to_string(t.tm_year + 1900) + ":" + twoDigits(t.tm_mon) + ":" + twoDigits(t.tm_mday) +
                             " " + twoDigits(t.tm_hour) + ":" + twoDigits(t.tm_min) + ":00";
    native->call("NativeNote", {msg, date, (long long)repeat});
}

void NativeHelper::reset() {
    // Asks the registry directly, not through nativeContext, so that a reset does not trigger the
    // start-up. The waiting alert's actions are dropped without running.
    if (const auto native = ExtensionManager::native()) native->removeStatusListener(&kAlertListener);
    _alertCB1 = nullptr;
    _alertCB2 = nullptr;
}

} // namespace platform
