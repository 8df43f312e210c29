#pragma once
#include <memory>
#include <vector>

#include "engine/display/Event.h"

namespace px {

// Subscriptions of one object, by event type. Handlers run in the order they
// were added; one added while the event is being dispatched waits for the
// next event, and one removed during a dispatch is not called any more.
class EventDispatcher {
public:
    EventDispatcher() = default;
    EventDispatcher(const EventDispatcher&) = delete;
    EventDispatcher& operator=(const EventDispatcher&) = delete;
    virtual ~EventDispatcher() = default;

    // The handler lives as long as this object.
    ListenerId addEventListener(EventType type, Listener handler);
    // The handler stops when `owner` is gone (a weak subscription).
    ListenerId addEventListener(EventType type, Owner owner, Listener handler);
    // A member function of a display object, held weakly: on(EventType::Click, this, &Menu::startClick).
    template <class T>
    ListenerId on(EventType type, T* owner, void (T::*method)(Event&)) {
        return addEventListener(type, Owner(owner), [owner, method](Event& e) { (owner->*method)(e); });
    }
    // The same for an owner held by a shared pointer.
    template <class T>
    ListenerId on(EventType type, const std::shared_ptr<T>& owner, void (T::*method)(Event&)) {
        T* raw = owner.get();
        return addEventListener(type, Owner(owner), [raw, method](Event& e) { (raw->*method)(e); });
    }

    // Answers whether a subscription was removed.
    bool removeEventListener(ListenerId id);
    // Every subscription of `owner` to `type`.
    void removeEventListeners(EventType type, const Owner& owner);
    void removeAllEventListeners();
    // Whether a live subscription to the type exists.
    bool hasEventListener(EventType type) const;

    // Runs this object's handlers for the event (no bubbling); the caller
    // sets target and currentTarget.
    void invokeListeners(Event& event);

private:
    struct Record {
        ListenerId id;
        EventType type;
        Owner owner;
        Listener handler;
        bool removed = false;
    };
    void purge();

    std::vector<std::shared_ptr<Record>> records_;
    int dispatching_ = 0;
    bool needsPurge_ = false;
};

} // namespace px
