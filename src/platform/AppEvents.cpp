/*
 * Keeps key listeners and event listeners in one list, in the order they were added. Delivery
 * walks a copy and checks each entry against the live list, which is what lets listeners change
 * the list during a call.
 */
#include "platform/AppEvents.h"

#include <algorithm>

namespace platform {

AppEvents::Id AppEvents::onKeyDown(KeyListener listener) {
    // The event value is a filler, since emit skips key entries.
    entries_.push_back({next_, true, px::AppEvent::Activate, std::move(listener), {}});
    return next_++;
}

AppEvents::Id AppEvents::on(px::AppEvent event, Listener listener) {
    entries_.push_back({next_, false, event, {}, std::move(listener)});
    return next_++;
}

void AppEvents::remove(Id id) {
    entries_.erase(std::remove_if(entries_.begin(), entries_.end(), [id](const Entry& e) { return e.id == id; }),
                   entries_.end());
}

bool AppEvents::alive(Id id) const {
    return std::any_of(entries_.begin(), entries_.end(), [id](const Entry& e) { return e.id == id; });
}

bool AppEvents::keyDown(int keyCode) {
    KeyDown event{keyCode};
    // The copy also keeps a listener's function alive while it removes itself.
    const auto now = entries_;
    for (const Entry& e : now)
        if (e.key && alive(e.id)) e.keyListener(event);
    return event.defaultPrevented;
}

void AppEvents::emit(px::AppEvent event) {
    const auto now = entries_;
    for (const Entry& e : now)
        if (!e.key && e.event == event && alive(e.id)) e.listener();
}

} // namespace platform
