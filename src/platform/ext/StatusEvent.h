#pragma once
#include <string>

namespace platform {

// What a native extension reports on its own: a code naming the kind of
// event ("CLICK", "qorvane_ad_event") and a level carrying its detail.
struct StatusEvent {
    std::string code;
    std::string level;
};

} // namespace platform
