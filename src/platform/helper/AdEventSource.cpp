/*
 * Calls listeners in the order they were added. Ids count up from 1 and clear() does not restart
 * them, so an old id cannot remove a later listener.
 */
#include "platform/helper/AdEventSource.h"

#include <algorithm>

namespace platform {

AdEventSource::Id AdEventSource::on(const std::string& type, Listener listener) {
    entries_.push_back({next_, type, std::move(listener)});
    return next_++;
}

void AdEventSource::remove(Id id) {
    entries_.erase(std::remove_if(entries_.begin(), entries_.end(), [id](const Entry& e) { return e.id == id; }),
                   entries_.end());
}

bool AdEventSource::alive(Id id) const {
    return std::any_of(entries_.begin(), entries_.end(), [id](const Entry& e) { return e.id == id; });
}

void AdEventSource::dispatch(const std::string& type) {
    // The copy keeps the loop valid when a listener changes entries_; alive() skips those that an
    // earlier listener removed in the same round.
    const auto now = entries_;
    for (const Entry& e : now)
        if (e.type == type && alive(e.id) && e.listener) e.listener();
}

} // namespace platform
