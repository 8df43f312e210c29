#pragma once
// Running the game's executables from the process benchmarks: spawned with
// their data, settings and cache in a scratch folder, waited for, with
// their exit code, run time and peak resident memory.
#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace bench {

using Clock = std::chrono::steady_clock;

// This process's scratch folder (removed at its end by main).
const std::filesystem::path& scratch();

struct Outcome {
    bool started = false;
    int exitCode = -1;
    double seconds = 0;  // spawn to exit
    long peakKiB = 0;    // ru_maxrss of the whole process, every thread
};

// Environment variables set for the child over this process's own.
using EnvironmentChanges = std::vector<std::pair<std::string, std::string>>;

// Spawns the program and waits for it; `started` is called when the spawn
// succeeded, before the wait. What the program says goes nowhere.
Outcome run(const std::vector<std::string>& args, const EnvironmentChanges& env = {},
            const std::function<void(Clock::time_point)>& started = {});

// The time from the spawn of pellix4 with these arguments (and `--png
// FIFO --frames 1` added) to the moment it opens the PNG, that is right
// after its first frame; answers the run's outcome too. Zero seconds when
// it did not draw its frame.
struct FirstFrame {
    Outcome outcome;
    double seconds = 0;
};
FirstFrame timeToFirstFrame(const std::string& exe, std::vector<std::string> args, const EnvironmentChanges& env,
                            std::string& error);

// The walkthroughs of a level, from the start and from each checkpoint.
std::vector<std::string> walkthroughsOf(int level);

} // namespace bench
