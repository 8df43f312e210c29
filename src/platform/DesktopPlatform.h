#pragma once
#include <functional>

#include "engine/net/HttpClient.h"
#include "platform/PlatformServices.h"
#include "platform/helper/DesktopAlertPresenter.h"

namespace px {
class Settings;
}

namespace platform {

// The platform layer's services on desktop Linux: this computer's facts,
// HTTP over curl, the desktop's message boxes, no native extensions. The
// entry builds one, attaches services() to Qor and calls pump() every frame.
class DesktopPlatform {
public:
    DesktopPlatform(const px::Settings& settings, const px::Paths& paths, px::Host* host, AppEvents* events,
                    std::function<void(double)> setGlobalVolume);

    PlatformServices services();
    // Hands finished HTTP answers to their callbacks.
    void pump() { http_.pump(); }
    px::HttpClient& http() { return http_; }

private:
    px::HttpClient http_;
    DesktopAlertPresenter alerts_;
    PlatformServices services_;
};

} // namespace platform
