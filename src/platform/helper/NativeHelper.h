#pragma once
#include <functional>
#include <optional>
#include <string>

namespace platform {

struct StatusEvent;

// The bridge to the device-services extension ("cn.Qorvane.ext.Native")
// and the tracker ("cn.Qorvane.ext.Tracker"). Where an extension is missing
// every operation does nothing or answers its fallback.
class NativeHelper {
public:
    static constexpr const char* NET_TYPE_NONE = "none";
    static constexpr const char* NET_TYPE_WIFI = "wifi";
    static constexpr const char* NET_TYPE_MOBILE = "mobile";

    using Action = std::function<void()>;

    static void onActivate();
    static void onDeActivate();
    // Hands the alert to the extension; its "CLICK" status event later runs
    // the chosen button's action. A newer alert takes over the actions of
    // one still pending. Answers false, storing nothing, when the extension
    // is missing.
    static bool nativeAlert(const std::string& title, const std::string& message, const std::string& button1,
                            Action callback1, const std::optional<std::string>& button2, Action callback2);
    static void nativeLoading(bool visible, const std::string& title);
    static void nativeTrace(const std::string& msg);
    static void cancelAllNote();
    static void vibrate(int elapse);
    static std::string netType();
    static std::string countryCode();
    static std::string macAddress();
    // firedateMs: when to show the note, ms since 1970; none is now.
    static void nativeNote(const std::string& msg, std::optional<double> firedateMs, int repeat);

    // Forgets a pending alert.
    static void reset();

private:
    static void trackEvent(const char* iosName, const char* otherName);
    static void onAlertStatus(const StatusEvent& event);

    static Action _alertCB1;
    static Action _alertCB2;
};

} // namespace platform
