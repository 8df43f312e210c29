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
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "chapter1/Game.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

const fs::path& scratch() {
    static const fs::path dir = fs::temp_directory_path() / ("pellix4-bench-process-" + std::to_string(getpid()));
    return dir;
}

struct Outcome {
    bool started = false;
    int exitCode = -1;
    double seconds = 0;   // spawn to exit
    long peakKiB = 0;     // ru_maxrss
};

// The environment of this process with the XDG folders moved into the
// scratch folder.
std::vector<std::string> childEnvironment() {
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) {
        const std::string entry = *e;
        if (entry.rfind("XDG_DATA_HOME=", 0) == 0 || entry.rfind("XDG_CONFIG_HOME=", 0) == 0 ||
            entry.rfind("XDG_CACHE_HOME=", 0) == 0 || entry.rfind("PELLIX_", 0) == 0)
            continue;
        env.push_back(entry);
    }
    for (const char* name : {"XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME"})
        env.push_back(std::string(name) + "=" + (scratch() / name).string());
    return env;
}

// Spawns the program and waits for it; `started` is set when the spawn
// succeeded, before the wait.
Outcome run(const std::vector<std::string>& args, const std::function<void(Clock::time_point)>& started = {}) {
    Outcome out;
    std::vector<char*> argv;
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    const std::vector<std::string> env = childEnvironment();
    std::vector<char*> envp;
    for (const std::string& e : env) envp.push_back(const_cast<char*>(e.c_str()));
    envp.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // What the game says goes nowhere: the report is ours.
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    const auto t0 = Clock::now();
    pid_t pid = 0;
    const int err = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    if (err != 0) return out;
    out.started = true;
    if (started) started(t0);
    int status = 0;
    rusage usage{};
    while (wait4(pid, &status, 0, &usage) < 0 && errno == EINTR) {
    }
    out.seconds = std::chrono::duration<double>(Clock::now() - t0).count();
    out.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    out.peakKiB = usage.ru_maxrss;
    return out;
}

std::string windowSize(int w, int h) { return std::to_string(w) + "x" + std::to_string(h); }

// --- startup ---

void startup(benchmark::State& state, bool firstLaunch) {
    const fs::path fifo = scratch() / "first-frame.png";
    std::error_code ec;
    fs::create_directories(scratch(), ec);
    double toExit = 0;
    long peak = 0;
    for (auto _ : state) {
        if (firstLaunch) fs::remove_all(scratch() / "XDG_DATA_HOME", ec);
        fs::remove(fifo, ec);
        if (mkfifo(fifo.c_str(), 0600) != 0) {
            state.SkipWithError(("cannot make " + fifo.string() + ": " + std::strerror(errno)).c_str());
            return;
        }
        // The reader waits for the game to open the FIFO: that is the end of
        // its first frame. It then drains the picture so the game can end.
        std::atomic<bool> opened{false};
        Clock::time_point openedAt;
        std::thread reader([&] {
            const int fd = open(fifo.c_str(), O_RDONLY);
            openedAt = Clock::now();
            if (fd < 0) return;
            char buffer[65536];
            ssize_t got = 0, total = 0;
            while ((got = read(fd, buffer, sizeof buffer)) > 0) total += got;
            close(fd);
            opened = total > 0;
        });
        Clock::time_point spawnedAt;
        const Outcome out = run({PELLIX4_EXE, "--headless", "--frames", "1", "--png", fifo.string()},
                                [&](Clock::time_point t0) { spawnedAt = t0; });
        // A game that ended without writing leaves the reader waiting: let it go.
        const int unblock = open(fifo.c_str(), O_WRONLY | O_NONBLOCK);
        if (unblock >= 0) close(unblock);
        reader.join();
        if (!out.started || out.exitCode != 0 || !opened) {
            state.SkipWithError(("pellix4 did not draw its first frame (exit code " + std::to_string(out.exitCode) +
                                 ")")
                                    .c_str());
            return;
        }
        state.SetIterationTime(std::chrono::duration<double>(openedAt - spawnedAt).count());
        toExit += out.seconds;
        peak = std::max(peak, out.peakKiB);
    }
    state.counters["to_exit_ms"] = benchmark::Counter(toExit * 1e3 / double(state.iterations()));
    state.counters["peak_rss_MiB"] = benchmark::Counter(double(peak) / 1024.0);
    fs::remove(fifo, ec);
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

std::string walkthroughFile(int level, int checkPoint) {
    char name[64];
    if (checkPoint == 0) std::snprintf(name, sizeof name, "level%02d.txt", level);
    else std::snprintf(name, sizeof name, "level%02d-cp%d.txt", level, checkPoint);
    return std::string(PELLIX_SOURCE_DIR) + "/tests/walkthroughs/chapter1/" + name;
}

void levelMemory(benchmark::State& state, int level, int w, int h) {
    for (auto _ : state) {
        Outcome worst;
        std::vector<std::string> runs;
        for (int cp = 0; cp < 100 && fs::exists(walkthroughFile(level, cp)); ++cp) runs.push_back(walkthroughFile(level, cp));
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
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::error_code ec;
    fs::remove_all(scratch(), ec);
    return 0;
}
