#include "StepClock.h"

#include <chrono>

#include "engine/physics/World.h"

namespace {
bench::StepTotals totals;
}

// The mangled name of px::World::step(double, int, int); the linker sends
// calls of it to __wrap_<name> and the original answers to __real_<name>.
extern "C" void __real__ZN2px5World4stepEdii(px::World* world, double seconds, int velocityIterations,
                                             int positionIterations);

extern "C" void __wrap__ZN2px5World4stepEdii(px::World* world, double seconds, int velocityIterations,
                                             int positionIterations) {
    const auto start = std::chrono::steady_clock::now();
    __real__ZN2px5World4stepEdii(world, seconds, velocityIterations, positionIterations);
    totals.nanoseconds +=
        std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now() - start).count();
    ++totals.steps;
}

namespace bench {
StepTotals stepTotals() { return totals; }
} // namespace bench
