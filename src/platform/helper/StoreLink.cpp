/*
 * Guards the host's openUrl: an empty address is logged with its setting's key, and without a host
 * nothing happens.
 */
#include "platform/helper/StoreLink.h"

#include "engine/core/Host.h"
#include "engine/core/Log.h"
#include "platform/Qor.h"

namespace platform {

void openStorePage(const std::string& url, const char* settingKey) {
    if (url.empty()) {
        px::logError(std::string("no store address is set (") + settingKey + "); nothing opens");
        return;
    }
    if (px::Host* host = Qor::services().host) host->openUrl(url);
}

} // namespace platform
