#include "LevelBench.h"

#include <benchmark/benchmark.h>
#include <malloc.h>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <string>

#include "BenchShell.h"
#include "LevelPlays.h"
#include "Share/Input.h"
#include "StepClock.h"
#include "app/Program.h"
#include "chapter1/Game.h"
#include "chapter1/GameObjects/LiveObject.h"
#include "chapter1/GameObjects/Player.h"
#include "chapter1/Levels/Level.h"
#include "chapter1/Levels/LevelTable.h"
#include "devtools/GamePlay.h"
#include "engine/physics/World.h"

namespace bench {

namespace {

using Clock = std::chrono::steady_clock;
using chapter1::Level;

double secondsBetween(Clock::time_point a, Clock::time_point b) { return std::chrono::duration<double>(b - a).count(); }

// The level run's statics as a fresh attempt at the checkpoint finds them.
void freshRun(int checkPoint) {
    Level::score = 0;
    Level::checkPoint = checkPoint;
    chapter1::Player::drownTimes = chapter1::Player::fallTimes = 0;
}

// Walks the level's attempts frame by frame, one attempt after another.
class Replay {
public:
    explicit Replay(const LevelPlay& play) : play_(play) {}

    const Attempt& attempt() const { return play_.attempts[index_]; }
    bool atEnd() const { return frame_ >= attempt().keys.size(); }
    const std::vector<int>& nextKeys() { return attempt().keys[frame_++]; }
    // The attempt ended: won or not; the next attempt starts.
    void finish(bool won) {
        ++replays_;
        if (attempt().won && !won) ++diverged_;
        index_ = (index_ + 1) % play_.attempts.size();
        frame_ = 0;
    }
    int replays() const { return replays_; }
    // Replays of a walkthrough that won when recorded but did not win here:
    // the benchmark would not measure the walkthrough's frames.
    int diverged() const { return diverged_; }

private:
    const LevelPlay& play_;
    std::size_t index_ = 0;
    std::size_t frame_ = 0;
    int replays_ = 0;
    int diverged_ = 0;
};

void reportSteps(benchmark::State& state, const StepTotals& steps, double seconds, const char* ratioName) {
    if (steps.steps != std::int64_t(state.iterations())) {
        state.SkipWithError(("the physics step was not timed: " + std::to_string(steps.steps) + " steps in " +
                             std::to_string(state.iterations()) + " frames")
                                .c_str());
        return;
    }
    const double stepSeconds = double(steps.nanoseconds) * 1e-9;
    state.counters["step_us"] = benchmark::Counter(stepSeconds * 1e6 / double(state.iterations()));
    state.counters[ratioName] = benchmark::Counter(stepSeconds > 0 ? seconds / stepSeconds : 0.0);
}

void checkReplays(benchmark::State& state, const Replay& replay) {
    state.counters["replays"] = benchmark::Counter(replay.replays());
    if (replay.diverged())
        state.SkipWithError((std::to_string(replay.diverged()) + " of " + std::to_string(replay.replays()) +
                             " replays did not win as their walkthrough did")
                                .c_str());
}

// --- levelNN/update: the level's update alone, the level built on its own ---

void levelUpdate(benchmark::State& state, int n) {
    const LevelPlay& play = levelPlay(n);
    Shell shell;
    Replay replay(play);
    std::unique_ptr<Level> level;
    const auto start = [&] {
        level.reset();
        Share::Input::reset();
        freshRun(replay.attempt().checkPoint);
        level = chapter1::LevelClass(n)();
    };
    // The level alone never wins a boss fight: the boss's death animation
    // wins it on the game screen. Here its death stands for the win.
    const auto won = [&] {
        const chapter1::LiveObject* boss = level->Boss();
        return level->status == Level::WIN || (boss && !boss->alive);
    };
    start();
    StepTotals steps;
    double seconds = 0;
    for (auto _ : state) {
        if (replay.atEnd() || level->status != Level::PLAY) {
            replay.finish(won());
            start();
        }
        holdOnly(replay.nextKeys());
        const StepTotals before = stepTotals();
        const auto t0 = Clock::now();
        level->Update();
        const auto t1 = Clock::now();
        steps = steps + (stepTotals() - before);
        state.SetIterationTime(secondsBetween(t0, t1));
        seconds += secondsBetween(t0, t1);
    }
    if (replay.atEnd() || level->status != Level::PLAY) replay.finish(won());
    reportSteps(state, steps, seconds, "update_per_step");
    checkReplays(state, replay);
    level.reset();
}

// --- The game screen: levelNN/tick and levelNN/frame/WxH ---

// The game screen at the attempt's level and checkpoint, its keys through
// the stage's key events.
class ScreenReplay {
public:
    ScreenReplay(Shell& shell, const LevelPlay& play) : shell_(shell), level_(play.level), replay_(play) { start(); }

    // The keys of the next frame, after starting again when the attempt
    // ended or the game screen moved past the level.
    void prepare() {
        if (settle()) start();
    }
    // Counts the attempt when it has ended; answers whether it has.
    bool settle() {
        const chapter1::Game* game = play_->game();
        const bool movedOn = !game || game->levelId != level_;
        if (!replay_.atEnd() && !movedOn) return false;
        replay_.finish(movedOn);
        return true;
    }
    void holdKeys() { play_->holdKeys(replay_.nextKeys()); }
    const Replay& replay() const { return replay_; }

private:
    void start() {
        if (play_) play_->holdKeys({});
        play_.reset();
        freshRun(replay_.attempt().checkPoint);
        play_ = std::make_unique<devtools::GamePlay>(shell_.stage(), level_, replay_.attempt().checkPoint);
    }

    Shell& shell_;
    int level_;
    Replay replay_;
    std::unique_ptr<devtools::GamePlay> play_;
};

void screenTick(benchmark::State& state, int n) {
    const LevelPlay& play = levelPlay(n);
    Shell shell;
    ScreenReplay screen(shell, play);
    StepTotals steps;
    double seconds = 0;
    for (auto _ : state) {
        screen.prepare();
        const StepTotals before = stepTotals();
        const auto t0 = Clock::now();
        screen.holdKeys();
        shell.tick();
        const auto t1 = Clock::now();
        steps = steps + (stepTotals() - before);
        state.SetIterationTime(secondsBetween(t0, t1));
        seconds += secondsBetween(t0, t1);
    }
    screen.settle();
    reportSteps(state, steps, seconds, "tick_per_step");
    checkReplays(state, screen.replay());
}

void renderedFrame(benchmark::State& state, int n, int width, int height) {
    const LevelPlay& play = levelPlay(n);
    Shell shell(width, height);
    if (!shell.runtime()) {
        state.SkipWithError("no headless window could be opened");
        return;
    }
    ScreenReplay screen(shell, play);
    double worst = 0;
    for (auto _ : state) {
        screen.prepare();
        const auto t0 = Clock::now();
        screen.holdKeys();
        shell.frame();
        const auto t1 = Clock::now();
        state.SetIterationTime(secondsBetween(t0, t1));
        worst = std::max(worst, secondsBetween(t0, t1));
    }
    screen.settle();
    state.counters["worst_ms"] = benchmark::Counter(worst * 1e3);
    checkReplays(state, screen.replay());
}

// --- levelNN/build/cpK: the rebuild of play (Game::SetLevel) ---

// Fresh memory the process has touched so far: a build's large pictures
// cost the kernel a fault per page that the allocator does not hold yet.
// Whether it holds them depends on what the process freed before (glibc
// keeps more once larger blocks were freed, as a frame at 960x720 does),
// so the build is measured as it comes and with memory fresh from the
// system each time (build-fresh).
long minorPageFaults() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_minflt;
}

void levelBuild(benchmark::State& state, int n, int checkPoint, bool freshMemory) {
    Shell shell(640, 480);
    if (!shell.runtime()) {
        state.SkipWithError("no headless window could be opened");
        return;
    }
    freshRun(checkPoint);
    devtools::GamePlay play(shell.stage(), n, checkPoint);
    chapter1::Game* game = play.game();
    double teardown = 0, firstFrame = 0, worst = 0;
    long faults = 0;
    for (auto _ : state) {
        freshRun(checkPoint);
        const auto t0 = Clock::now();
        game->RemoveLevel();
        teardown += secondsBetween(t0, Clock::now());
        // The allocator hands what it holds back to the system: every
        // picture of the build then takes fresh pages.
        if (freshMemory) malloc_trim(0);
        const auto t1 = Clock::now();
        const long faultsBefore = minorPageFaults();
        game->SetLevel(n);
        faults += minorPageFaults() - faultsBefore;
        const auto t2 = Clock::now();
        shell.frame();
        const auto t3 = Clock::now();
        state.SetIterationTime(secondsBetween(t1, t2));
        firstFrame += secondsBetween(t2, t3);
        worst = std::max(worst, secondsBetween(t1, t2));
    }
    const double iterations = double(std::max<benchmark::IterationCount>(state.iterations(), 1));
    state.counters["teardown_ms"] = benchmark::Counter(teardown * 1e3 / iterations);
    state.counters["first_frame_ms"] = benchmark::Counter(firstFrame * 1e3 / iterations);
    state.counters["worst_ms"] = benchmark::Counter(worst * 1e3);
    state.counters["page_faults"] = benchmark::Counter(double(faults) / iterations);
    // A boss fight's checkpoints are its phases, with no place in the level.
    if (!game->level ||
        (!game->level->IsBossLevel() && game->level->checkPoints.size() <= std::size_t(checkPoint)))
        state.SkipWithError("the level was not built at that checkpoint");
}

std::size_t framesOf(const LevelPlay& play) {
    std::size_t frames = 0;
    for (const Attempt& a : play.attempts) frames += a.keys.size();
    return frames;
}

std::string levelName(int n) {
    char name[16];
    std::snprintf(name, sizeof name, "level%02d", n);
    return name;
}

} // namespace

void registerLevelBenchmarks() {
    for (int n : levelsOfTheGame()) {
        const std::string level = levelName(n);
        benchmark::RegisterBenchmark((level + "/update").c_str(), levelUpdate, n)
            ->UseManualTime()
            ->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark((level + "/tick").c_str(), screenTick, n)
            ->UseManualTime()
            ->Unit(benchmark::kMicrosecond);
        // Every frame of every attempt once: the view, and so the cost of a
        // render, changes along the level. 960x720 is the game's own window.
        for (const auto& [w, h] : {std::pair{640, 480}, std::pair{960, 720}, std::pair{1280, 720}})
            benchmark::RegisterBenchmark((level + "/frame/" + std::to_string(w) + "x" + std::to_string(h)).c_str(),
                                         renderedFrame, n, w, h)
                ->UseManualTime()
                ->Iterations(benchmark::IterationCount(framesOf(levelPlay(n))))
                ->Unit(benchmark::kMicrosecond);
        const int checkPoints = checkPointsOf(n);
        for (const bool fresh : {false, true})
            for (int cp = 0; cp < checkPoints; ++cp)
                benchmark::RegisterBenchmark(
                    (level + (fresh ? "/build-fresh/cp" : "/build/cp") + std::to_string(cp)).c_str(), levelBuild, n,
                    cp, fresh)
                    ->UseManualTime()
                    ->Unit(benchmark::kMillisecond);
    }
}

} // namespace bench
