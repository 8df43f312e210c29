#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Paths.h"
#include "platform/helper/AdSettings.h"
#include "platform/helper/DeviceInfo.h"
#include "platform/helper/NetworkInterfaces.h"
#include "platform/util/ExtensionGetter.h"

namespace px {
class Host;
class HttpClient;
} // namespace px

namespace platform {

class AlertPresenter;
class AppEvents;

// What the running program lends the platform layer. The entry hands it to
// Qor::attach before anything else touches the layer; the pointers must
// outlive the attachment. What is left empty turns the features that need
// it into no-ops or their fallbacks, with the clocks defaulting to the
// system's.
struct PlatformServices {
    DeviceInfo device;
    px::Paths paths;
    // SERVER_ROOT: scheme, host and base path of the back-end; "" means no
    // server, and every request then answers "" at once.
    std::string serverRoot;
    // Advert-network identifiers, store addresses, the location lookup.
    AdSettings ads;

    px::HttpClient* http = nullptr;
    px::Host* host = nullptr;          // the browser and quitting
    AppEvents* events = nullptr;       // key down, deactivate, activate, exiting
    AlertPresenter* alerts = nullptr;  // the desktop's own dialogs
    std::function<void(double)> setGlobalVolume;
    ExtensionProvider extensions;      // none on the desktop
    std::function<std::vector<NetworkInterface>()> networkInterfaces;

    std::function<double()> runTimeMs;  // milliseconds since the program started
    std::function<double()> clockMs;    // the device clock, milliseconds since 1970
};

} // namespace platform
