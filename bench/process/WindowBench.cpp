/*
 * Measures the game in an X11 window by running it as a child process for each pairing of renderer
 * and window size. Start-up cases time the first frame through timeToFirstFrame; level cases run
 * each walkthrough, read the JSON frame report the child leaves, and fold the reports into one set
 * of worst values. The level runs share one report path, so they must follow one another, and the
 * file is removed before each.
 */
#include "WindowBench.h"

#include <benchmark/benchmark.h>
#include <sched.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "ProcessRun.h"
#include "chapter1/Game.h"

namespace bench {

namespace {

namespace fs = std::filesystem;

struct Driver {
    const char* name;  // SDL_RENDER_DRIVER
    bool oneCore;      // the software renderer's goals are for one core
};
// Each row is crossed with each size: two drivers and two sizes make four start-up cases, and four
// cases for each level.
const Driver kDrivers[] = {{"software", true}, {"opengl", false}};
const std::pair<int, int> kSizes[] = {{1280, 720}, {1920, 1080}};

std::string sizeName(int w, int h) { return std::to_string(w) + "x" + std::to_string(h); }

// The last processor this process may run on: the software runs are held
// to it (taskset), as on a machine of one core.
int lastCpu() {
    // The mask is asked for because a container or an outer taskset may forbid some processors. If
    // 0, 1 and 4 are allowed the answer is 4; if the mask cannot be read it is 0.
    cpu_set_t set;
    CPU_ZERO(&set);
    if (sched_getaffinity(0, sizeof set, &set) != 0) return 0;
    int last = 0;
    for (int i = 0; i < CPU_SETSIZE; ++i)
        if (CPU_ISSET(i, &set)) last = i;
    return last;
}

// taskset replaces itself with the program it starts, so the process id, exit code and peak memory
// that run sees are still the game's.
std::vector<std::string> onOneCoreIf(bool oneCore, std::vector<std::string> args) {
    if (oneCore) args.insert(args.begin(), {"taskset", "-c", std::to_string(lastCpu())});
    return args;
}

// run drops inherited entries of these names before adding these, so the caller's own SDL settings
// do not decide the renderer. The dummy audio driver needs no sound device.
EnvironmentChanges windowEnvironment(const Driver& driver) {
    return {{"SDL_RENDER_DRIVER", driver.name}, {"SDL_VIDEODRIVER", "x11"}, {"SDL_AUDIODRIVER", "dummy"}};
}

// The time is reported for each iteration, but the peak is the largest over them all. The program
// is passed inside the arguments, with an empty exe, because taskset may have to stand before it.
void startupInWindow(benchmark::State& state, Driver driver, int w, int h) {
    long peak = 0;
    for (auto _ : state) {
        std::string error;
        const FirstFrame first = timeToFirstFrame(
            "", onOneCoreIf(driver.oneCore, {PELLIX4_EXE, "--window", sizeName(w, h)}), windowEnvironment(driver), error);
        if (!error.empty()) {
            state.SkipWithError(error.c_str());
            return;
        }
        state.SetIterationTime(first.seconds);
        peak = std::max(peak, first.outcome.peakKiB);
    }
    state.counters["peak_rss_MiB"] = benchmark::Counter(double(peak) / 1024.0);
}

// What play_level --frame-report wrote, the worst of the walkthroughs so far.
struct Worst {
    // heldFps starts far above real rates so that the first report replaces it in the minimum; the
    // others are maxima and start at zero.
    double heldFps = 1e9, worstMs = 0, worstAfterBuildMs = 0, cpuMsPerFrame = 0;
    long peakKiB = 0;
    // Each value is folded on its own, so the result may mix walkthroughs: 29.8 fps with 40 ms and
    // 27.1 fps with 35 ms give 27.1 and 40. Parsing does not throw, and a missing or broken file
    // is no object, so it answers false. An absent held_fps counts as 0 and pulls the minimum
    // down, while the other keys, when absent, change nothing.
    bool take(const std::string& reportFile, const Outcome& out) {
        std::ifstream in(reportFile);
        const nlohmann::json r = nlohmann::json::parse(in, nullptr, false);
        if (!r.is_object()) return false;
        heldFps = std::min(heldFps, r.value("held_fps", 0.0));
        worstMs = std::max(worstMs, r.value("worst_ms", 0.0));
        worstAfterBuildMs = std::max(worstAfterBuildMs, r.value("worst_after_build_ms", 0.0));
        cpuMsPerFrame = std::max(cpuMsPerFrame, r.value("cpu_ms_per_frame", 0.0));
        peakKiB = std::max(peakKiB, out.peakKiB);
        return true;
    }
};

void levelInWindow(benchmark::State& state, int level, Driver driver, int w, int h) {
    const std::vector<std::string> walkthroughs = walkthroughsOf(level);
    // A level without walkthroughs is reported as skipped, not played with made-up keys.
    if (walkthroughs.empty()) {
        state.SkipWithError(("level " + std::to_string(level) + " has no walkthrough").c_str());
        return;
    }
    const fs::path report = scratch() / "frames.json";
    std::error_code ec;
    // The child writes its report here, and this may be the first case to use the folder.
    fs::create_directories(scratch(), ec);
    for (auto _ : state) {
        Worst worst;
        double seconds = 0;
        for (const std::string& file : walkthroughs) {
            // Otherwise a child that exits with 0 but writes no report would be credited with the
            // previous walkthrough's numbers.
            fs::remove(report, ec);
            const Outcome out = run(onOneCoreIf(driver.oneCore, {PLAY_LEVEL_EXE, "--walkthrough", file, "--window",
                                                                 sizeName(w, h), "--frame-report", report.string()}),
                                    windowEnvironment(driver));
            // The exit is checked first, so the report of a failed run never enters the worst
            // values. One failure ends the whole case without counters.
            if (!out.started || out.exitCode != 0 || !worst.take(report.string(), out)) {
                state.SkipWithError(("play_level " + fs::path(file).filename().string() + " failed (exit code " +
                                     std::to_string(out.exitCode) + ")")
                                        .c_str());
                return;
            }
            seconds += out.seconds;
        }
        // The sum of the runs from spawn to exit, so each child's own start-up is included.
        state.SetIterationTime(seconds);
        state.counters["held_fps"] = benchmark::Counter(worst.heldFps);
        state.counters["worst_ms"] = benchmark::Counter(worst.worstMs);
        state.counters["worst_after_build_ms"] = benchmark::Counter(worst.worstAfterBuildMs);
        state.counters["cpu_ms_per_frame"] = benchmark::Counter(worst.cpuMsPerFrame);
        state.counters["peak_rss_MiB"] = benchmark::Counter(double(worst.peakKiB) / 1024.0);
    }
}

} // namespace

void registerWindowBenchmarks() {
    // Registration only; it must come before the library runs its benchmarks. The names put the
    // case first and the driver and size last, as in window/level07/opengl/1920x1080, so a filter
    // can pick any part.
    for (const Driver& driver : kDrivers)
        for (const auto& [w, h] : kSizes) {
            const std::string tail = std::string(driver.name) + "/" + sizeName(w, h);
            benchmark::RegisterBenchmark(("window/startup/" + tail).c_str(), startupInWindow, driver, w, h)
                ->UseManualTime()
                ->Iterations(5)
                ->Unit(benchmark::kMillisecond);
            for (int n = 1; n <= chapter1::Game::LEVELS; ++n) {
                if (!chapter1::Game::HasLevel(n)) continue;
                char level[32];
                std::snprintf(level, sizeof level, "window/level%02d/", n);
                benchmark::RegisterBenchmark((level + tail).c_str(), levelInWindow, n, driver, w, h)
                    ->UseManualTime()
                    ->Iterations(1)
                    ->Unit(benchmark::kMillisecond);
            }
        }
}

} // namespace bench
