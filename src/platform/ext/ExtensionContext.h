#pragma once
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/ext/ExtensionValue.h"
#include "platform/ext/StatusEvent.h"

namespace platform {

// The runtime's handle on one native extension: named calls with arguments
// and an answer, and status events the extension sends when it likes.
// Listeners are registered under a key of their owner's choosing, so that
// subscribing twice under the same key changes nothing.
class ExtensionContext {
public:
    using StatusListener = std::function<void(const StatusEvent&)>;

    virtual ~ExtensionContext() = default;

    virtual ExtensionValue call(const std::string& name, const std::vector<ExtensionValue>& args) = 0;

    void addStatusListener(const void* key, StatusListener listener);
    void removeStatusListener(const void* key);
    bool hasStatusListener(const void* key) const;

    // The runtime hands the extension's status events in here, on the main
    // loop. Listeners added while an event is delivered hear the next one;
    // listeners removed while it is delivered no longer hear it.
    void deliverStatus(const StatusEvent& event);

private:
    std::vector<std::pair<const void*, StatusListener>> listeners_;
};

} // namespace platform
