#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/InputEvents.h"

namespace platform {

// A key pressed on the application as a whole. A listener that handles it
// can keep the system's own reaction (leaving on the back key, for one)
// from happening.
struct KeyDown {
    int keyCode = 0;
    bool defaultPrevented = false;
    void preventDefault() { defaultPrevented = true; }
};

// The application's events as the platform layer hears them. The stage
// emits them; listeners may add and remove listeners while an event is
// delivered (a listener added then hears the next event, a listener
// removed then no longer hears this one).
class AppEvents {
public:
    using Id = std::uint64_t;
    using KeyListener = std::function<void(KeyDown&)>;
    using Listener = std::function<void()>;

    Id onKeyDown(KeyListener listener);
    Id on(px::AppEvent event, Listener listener);
    void remove(Id id);
    std::size_t listenerCount() const { return entries_.size(); }

    // Answers whether a listener prevented the key's default action.
    bool keyDown(int keyCode);
    void emit(px::AppEvent event);

private:
    struct Entry {
        Id id;
        bool key;
        px::AppEvent event;
        KeyListener keyListener;
        Listener listener;
    };
    bool alive(Id id) const;

    std::vector<Entry> entries_;
    Id next_ = 1;
};

} // namespace platform
