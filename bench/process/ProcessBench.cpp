// The game as a process: the time from its start to the first frame of the
// main menu, and the peak resident memory in the main menu and while each
// level is played. Each case runs the real executables headless (SDL's dummy
// video and audio, the software renderer) with their data, settings and
// cache in a scratch folder, so nothing of the player's is read or written.
//
//   startup/main_menu             pellix4 --headless --frames 1 --png FIFO: from
//                                 the spawn to the moment the finished first
//                                 frame is being written (the runtime writes
//                                 the PNG right after the last frame; the
//                                 FIFO tells when it is opened); to_exit_ms
//                                 is the whole run, exit included. The save
//                                 store exists, as on every launch but the
//                                 first.
//   startup/main_menu_first_launch  the same with no save store yet.
//   memory/main_menu/WxH          pellix4 in the main menu for 150 frames
//                                 (5 s of its animations) in a WxH window.
//   memory/levelNN/WxH            play_level replaying the level's walkthroughs
//                                 (each checkpoint's) in a WxH window; the
//                                 largest peak of them.
// peak_rss_MiB is the process's peak resident set (getrusage's ru_maxrss).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "ProcessRun.h"
#include "WindowBench.h"
#include "chapter1/Game.h"

namespace {

namespace fs = std::filesystem;
using namespace bench;

std::string windowSize(int w, int h) { return std::to_string(w) + "x" + std::to_string(h); }

// --- startup ---

void startup(benchmark::State& state, bool firstLaunch) {
    double toExit = 0;
    long peak = 0;
    for (auto _ : state) {
        std::error_code ec;
        if (firstLaunch) fs::remove_all(scratch() / "XDG_DATA_HOME", ec);
        std::string error;
        const FirstFrame first = timeToFirstFrame(PELLIX4_EXE, {"--headless"}, {}, error);
        if (!error.empty()) {
            state.SkipWithError(error.c_str());
            return;
        }
        state.SetIterationTime(first.seconds);
        toExit += first.outcome.seconds;
        peak = std::max(peak, first.outcome.peakKiB);
    }
    state.counters["to_exit_ms"] = benchmark::Counter(toExit * 1e3 / double(state.iterations()));
    state.counters["peak_rss_MiB"] = benchmark::Counter(double(peak) / 1024.0);
}

// --- memory ---

void reportPeak(benchmark::State& state, const Outcome& out, const std::string& what) {
    if (!out.started || out.exitCode != 0) {
        state.SkipWithError((what + " failed (exit code " + std::to_string(out.exitCode) + ")").c_str());
        return;
    }
    state.SetIterationTime(out.seconds);
    state.counters["peak_rss_MiB"] = benchmark::Counter(double(out.peakKiB) / 1024.0);
}

void menuMemory(benchmark::State& state, int w, int h) {
    for (auto _ : state) {
        const Outcome out = run({PELLIX4_EXE, "--headless", "--frames", "150", "--window", windowSize(w, h)});
        reportPeak(state, out, "pellix4 in the main menu");
    }
}

void levelMemory(benchmark::State& state, int level, int w, int h) {
    for (auto _ : state) {
        Outcome worst;
        const std::vector<std::string> runs = walkthroughsOf(level);
        double seconds = 0;
        const auto play = [&](std::vector<std::string> args) {
            args.insert(args.end(), {"--headless", "--window", windowSize(w, h)});
            const Outcome out = run(args);
            seconds += out.seconds;
            if (!out.started || out.exitCode != 0 || out.peakKiB > worst.peakKiB) worst = out;
            return out.started && out.exitCode == 0;
        };
        bool ok = true;
        if (runs.empty()) ok = play({PLAY_LEVEL_EXE, "--level", std::to_string(level), "--frames", "300"});
        for (const std::string& file : runs) ok = play({PLAY_LEVEL_EXE, "--walkthrough", file}) && ok;
        worst.seconds = seconds;
        reportPeak(state, worst, "play_level on level " + std::to_string(level));
        if (!ok) return;
    }
}

const std::vector<std::pair<int, int>> kWindows = {{960, 720}, {1920, 1080}};

void registerAll() {
    benchmark::RegisterBenchmark("startup/main_menu", startup, false)
        ->UseManualTime()
        ->Iterations(10)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("startup/main_menu_first_launch", startup, true)
        ->UseManualTime()
        ->Iterations(10)
        ->Unit(benchmark::kMillisecond);
    // Memory does not vary from run to run as times do: one run each.
    for (const auto& [w, h] : kWindows)
        benchmark::RegisterBenchmark(("memory/main_menu/" + windowSize(w, h)).c_str(), menuMemory, w, h)
            ->UseManualTime()
            ->Iterations(1)
            ->Repetitions(1)
            ->Unit(benchmark::kMillisecond);
    for (int n = 1; n <= chapter1::Game::LEVELS; ++n) {
        if (!chapter1::Game::HasLevel(n)) continue;
        char name[32];
        std::snprintf(name, sizeof name, "memory/level%02d/", n);
        for (const auto& [w, h] : kWindows)
            benchmark::RegisterBenchmark((name + windowSize(w, h)).c_str(), levelMemory, n, w, h)
                ->UseManualTime()
                ->Iterations(1)
                ->Repetitions(1)
                ->Unit(benchmark::kMillisecond);
    }
}

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    registerAll();
    // In a real window only when asked (scripts/bench.sh --window), with a
    // display to open it on.
    if (const char* window = std::getenv("PELLIX_BENCH_WINDOW"); window && *window == '1') registerWindowBenchmarks();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::error_code ec;
    fs::remove_all(scratch(), ec);
    return 0;
}
