#pragma once
// The physics step's own cost inside the game's frame. The link of
// bench_game routes every call of px::World::step made outside the physics
// module through stepClock's wrapper (the linker's --wrap, see
// bench/CMakeLists.txt), which times the real step; so a benchmark reads the
// engine's share of the very frames it measures, with no change to the game.
#include <cstdint>

namespace bench {

struct StepTotals {
    std::int64_t steps = 0;
    std::int64_t nanoseconds = 0;
};

// The steps taken and their time since the process started.
StepTotals stepTotals();

// What happened between two readings.
inline StepTotals operator-(StepTotals a, StepTotals b) { return {a.steps - b.steps, a.nanoseconds - b.nanoseconds}; }
inline StepTotals operator+(StepTotals a, StepTotals b) { return {a.steps + b.steps, a.nanoseconds + b.nanoseconds}; }

} // namespace bench
