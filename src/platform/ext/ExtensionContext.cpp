/*
 * Keeps listeners as pairs of key and function in the order they subscribed, and hands each status
 * event to them in that order. A key that is already present keeps its first function.
 */
#include "platform/ext/ExtensionContext.h"

#include <algorithm>

namespace platform {

void ExtensionContext::addStatusListener(const void* key, StatusListener listener) {
    if (hasStatusListener(key)) return;
    listeners_.emplace_back(key, std::move(listener));
}

void ExtensionContext::removeStatusListener(const void* key) {
    listeners_.erase(std::remove_if(listeners_.begin(), listeners_.end(), [key](const auto& l) { return l.first == key; }),
                     listeners_.end());
}

bool ExtensionContext::hasStatusListener(const void* key) const {
    return std::any_of(listeners_.begin(), listeners_.end(), [key](const auto& l) { return l.first == key; });
}

// A listener may add or remove listeners while it runs, so the loop walks a copy and asks the live
// list before each call.
void ExtensionContext::deliverStatus(const StatusEvent& event) {
    const auto now = listeners_;
    for (const auto& [key, listener] : now)
        if (hasStatusListener(key)) listener(event);
}

} // namespace platform
