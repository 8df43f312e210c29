/*
 * Keeps one object's subscriptions as heap records and calls the matching ones in list order.
 * Removing a subscription, or finding its owner gone, only marks the record; marked records are
 * erased once no dispatch is running. A dispatch depth and a purge flag tie the two together, so
 * handlers may add, remove or dispatch again from inside a call.
 */
#include "engine/display/EventDispatcher.h"

#include <algorithm>
#include <atomic>

namespace px {

namespace {
// Starts at 1 because 0 is the answer for an empty handler. All dispatchers share it, so an id
// from one matches no record in another.
std::atomic<ListenerId> nextListenerId{1};
} // namespace

ListenerId EventDispatcher::addEventListener(EventType type, Listener handler) {
    return addEventListener(type, Owner(), std::move(handler));
}

ListenerId EventDispatcher::addEventListener(EventType type, Owner owner, Listener handler) {
    if (!handler) return 0;
    const ListenerId id = nextListenerId++;
    records_.push_back(std::make_shared<Record>(Record{id, type, std::move(owner), std::move(handler)}));
    return id;
}

bool EventDispatcher::removeEventListener(ListenerId id) {
    for (auto& r : records_) {
        if (r->id == id && !r->removed) {
            r->removed = true;
            needsPurge_ = true;
            // This may erase from the list being walked, so the loop must not go on after it.
            purge();
            return true;
        }
    }
    return false;
}

void EventDispatcher::removeEventListeners(EventType type, const Owner& owner) {
    for (auto& r : records_) {
        if (r->type == type && r->owner.same(owner)) {
            r->removed = true;
            needsPurge_ = true;
        }
    }
    purge();
}

void EventDispatcher::removeAllEventListeners() {
    for (auto& r : records_) r->removed = true;
    needsPurge_ = true;
    purge();
}

bool EventDispatcher::hasEventListener(EventType type) const {
    for (const auto& r : records_)
        if (r->type == type && !r->removed && !r->owner.expired()) return true;
    return false;
}

void EventDispatcher::invokeListeners(Event& event) {
    // By index up to the records there are now: a handler that subscribes
    // appends (and may move the list, not the records), one that
    // unsubscribes only marks, and nothing is purged while a dispatch runs.
    const std::size_t count = records_.size();
    // A depth, not a flag: a handler that dispatches here again raises it to 2, and the inner
    // call's purge then sees 1 and leaves the outer walk's list alone.
    ++dispatching_;
    for (std::size_t i = 0; i < count; ++i) {
        Record& r = *records_[i];
        if (r.type != event.type || r.removed) continue;
        // Keeps the owner alive through the call, even if the handler drops the last other
        // reference.
        const std::shared_ptr<const void> guard = r.owner.lock();
        if (!guard) {
            r.removed = true;
            needsPurge_ = true;
            continue;
        }
        r.handler(event);
        if (event.immediatePropagationStopped()) break;
    }
    --dispatching_;
    purge();
}

void EventDispatcher::purge() {
    if (dispatching_ > 0 || !needsPurge_) return;
    needsPurge_ = false;
    records_.erase(std::remove_if(records_.begin(), records_.end(), [](const auto& r) { return r->removed; }),
                   records_.end());
}

} // namespace px
