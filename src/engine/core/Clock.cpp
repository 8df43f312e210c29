/*
 * Counts seconds from the clock's own construction, on the steady clock, so setting the system
 * time never shifts it.
 */
#include "engine/core/Clock.h"

#include <chrono>

namespace px {

namespace {
double steadySeconds() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}
} // namespace

SystemClock::SystemClock() : origin_(steadySeconds()) {}
double SystemClock::now() const { return steadySeconds() - origin_; }

} // namespace px
