/*
 * Gathers the system's facts and the settings into one bundle and hands out copies of it. The HTTP
 * and alert pointers in a copy lead to this object's own members, so it must outlive each copy and
 * stay where it is in memory.
 */
#include "platform/DesktopPlatform.h"

#include "engine/core/Settings.h"

namespace platform {

DesktopPlatform::DesktopPlatform(const px::Settings& settings, const px::Paths& paths, px::Host* host,
                                 AppEvents* events, std::function<void(double)> setGlobalVolume)
    : http_(px::HttpOptions::fromSettings(settings)) {
    services_.device = DeviceInfo::fromSystem();
    services_.paths = paths;
    services_.serverRoot = settings.getString("SERVER_ROOT", "");
    services_.ads = AdSettings::fromSettings(settings);
    services_.host = host;
    services_.events = events;
    services_.setGlobalVolume = std::move(setGlobalVolume);
    services_.networkInterfaces = &listNetworkInterfaces;
}

PlatformServices DesktopPlatform::services() {
    PlatformServices s = services_;
    s.http = &http_;
    s.alerts = &alerts_;
    return s;
}

} // namespace platform
