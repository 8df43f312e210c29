#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace platform {

// The advert layer's own events ("started", "closed", "video_started",
// "video_closed", "rewarded"), which carry no data. Listeners may add and
// remove listeners while an event is dispatched: one added then hears the
// next event, one removed then no longer hears this one.
class AdEventSource {
public:
    using Id = std::uint64_t;
    using Listener = std::function<void()>;

    Id on(const std::string& type, Listener listener);
    void remove(Id id);
    void dispatch(const std::string& type);
    void clear() { entries_.clear(); }
    std::size_t listenerCount() const { return entries_.size(); }

private:
    struct Entry {
        Id id;
        std::string type;
        Listener listener;
    };
    bool alive(Id id) const;

    std::vector<Entry> entries_;
    Id next_ = 1;
};

} // namespace platform
