#pragma once
#include <functional>
#include <optional>
#include <string>

#include "platform/PlatformServices.h"

namespace platform {

struct KeyDown;

// The platform facade: the device and application facts, the distribution
// channel, the start-up gate, native alerts and the application-wide
// handlers of the back key, Escape, deactivation, activation and exit.
//
// The entry attaches the running program's services first; the first touch
// of anything else then reads the facts and fills the extension registry.
class Qor {
public:
    static constexpr const char* CHANNEL_CMCC = "CMCC";
    static constexpr const char* CHANNEL_CTC = "CTC";
    static constexpr const char* CHANNEL_HUAWEI = "HUAWEI";
    static constexpr const char* CHANNEL_GOOGLE = "GOOGLE";
    static constexpr const char* CHANNEL_AMAZON = "AMAZON";
    static constexpr const char* CHANNEL_SAMSUNG = "SAMSUNG";
    static constexpr const char* CHANNEL_STEAM = "STEAM";
    static constexpr const char* CHANNEL_APPSTORE = "APPStore";
    static constexpr const char* CHANNEL_PAYPAL = "PAYPAL";
    static constexpr const char* CHANNEL_OFFICIAL = "OFFICIAL";

    static constexpr int KEY_BACK = 16777238;
    static constexpr int KEY_ESCAPE = 27;

    using Action = std::function<void()>;
    // Shows an alert where no dialog of the device or the desktop exists:
    // (message, first button's action, second button's action).
    using MessageCallBack = std::function<void(const std::string& message, Action first, Action second)>;
    static MessageCallBack messageCallBack;

    // Lends the layer the running program's services (see PlatformServices).
    // Empty clocks become the system's; a SERVER_ROOT that is not an http or
    // https address is reported and means no server.
    static void attach(PlatformServices services);
    // Unsubscribes from the application's events and forgets everything
    // learnt: facts, channel, configuration, registry, pending alert.
    static void detach();
    static const PlatformServices& services();

    static const std::string& channel();
    static void setChannel(const std::string& channel);

    // The start-up gate: fetches the configuration, then shows its error or
    // update alert, and calls the start routine once start-up may go on:
    // at most once, and never after the player chose to update. Without a
    // server the routine runs before Init returns.
    static void Init(std::function<void()> onInit);

    static void NativeAlert(const std::string& title, const std::string& message, const std::string& button1 = "OK",
                            Action callback1 = {}, const std::optional<std::string>& button2 = std::nullopt,
                            Action callback2 = {});

    static const std::string& AppID();
    static const std::string& AppName();
    static const std::string& AppVersionLable();
    static const std::string& AppVersionNumber();
    static bool IsChinese();
    static bool IsIOS();
    static bool IsAndroid();
    static bool IsMac();
    static bool IsWindows();
    // On iOS and Android only: native dialogs, tracking and adverts.
    static bool isSupported();
    static double ServerTime();

    // Reads the facts and fills the extension registry unless that was done
    // since the last attach. Every member runs it first; the bridge does too.
    static void startUp();

private:
    static void onConfig();
    static void checkUpdate();
    static void proceed();
    static void openAddress(const std::string& url);
    static void onKeyDown(KeyDown& event);
    static void onDeactivate();
    static void onActivate();
    static void onExiting();
};

} // namespace platform
