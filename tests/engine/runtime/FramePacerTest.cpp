#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/runtime/FramePacer.h"

using namespace px;

namespace {
// A frame loop on a manual clock: each frame "works" for a given time, and
// the pacer's sleeps advance the clock instead of the thread.
struct Loop {
    ManualClock clock;
    std::vector<double> sleeps;
    FramePacer pacer{clock, [this](double s) { sleeps.push_back(s); clock.advance(s); }};
    std::vector<double> starts;

    void runFrame(double work) {
        starts.push_back(clock.now());
        clock.advance(work);
        pacer.waitForNextFrame();
    }
};
} // namespace

TEST(FramePacer, KeepsAbsoluteDeadlinesWhateverEachFrameCost) {
    Loop loop;
    loop.pacer.start();
    for (double work : {0.010, 0.045, 0.005, 0.0}) loop.runFrame(work);
    // The 45 ms frame ran late; the next one starts at once and the one
    // after is back on the 1/30 s grid, with no drift.
    const std::vector<double> expected = {0.0, 1 / 30.0, 1 / 30.0 + 0.045, 3 / 30.0};
    ASSERT_EQ(loop.starts.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_NEAR(loop.starts[i], expected[i], 1e-9) << i;
    EXPECT_NEAR(loop.clock.now(), 4 / 30.0, 1e-9);
}

TEST(FramePacer, FrameRateChangesApplyFromTheNextDeadline) {
    Loop loop;
    loop.pacer.start();
    loop.runFrame(0);  // 30 fps
    ASSERT_TRUE(loop.pacer.setFrameRate(24));
    loop.runFrame(0);
    loop.runFrame(0);
    ASSERT_TRUE(loop.pacer.setFrameRate(30));
    loop.runFrame(0);
    const std::vector<double> gaps = {1 / 30.0, 1 / 24.0, 1 / 24.0, 1 / 30.0};
    ASSERT_EQ(loop.sleeps.size(), gaps.size());
    for (std::size_t i = 0; i < gaps.size(); ++i) EXPECT_NEAR(loop.sleeps[i], gaps[i], 1e-9) << i;
    EXPECT_DOUBLE_EQ(loop.pacer.frameRate(), 30);
}

TEST(FramePacer, ReanchorsAfterAStallInsteadOfSpiralling) {
    Loop loop;
    loop.pacer.start();
    loop.runFrame(0);
    loop.runFrame(1.0);  // a one-second stall: thirty frames behind
    EXPECT_EQ(loop.pacer.reanchorCount(), 1);
    const double resumed = loop.clock.now();
    // No burst of catch-up frames: the next frame waits a whole interval.
    loop.runFrame(0);
    loop.runFrame(0);
    EXPECT_NEAR(loop.starts[3] - loop.starts[2], 1 / 30.0, 1e-9);
    EXPECT_NEAR(loop.starts[2], resumed, 1e-9);
    // A small lag (under three frames) is made up, not given up.
    loop.runFrame(0.080);
    EXPECT_EQ(loop.pacer.reanchorCount(), 1);
}

TEST(FramePacer, RefusesUnusableRatesAndSurvivesALazySleep) {
    ManualClock clock;
    int naps = 0;
    FramePacer pacer(clock, [&](double) { ++naps; });  // never advances the clock
    LogCapture log;
    for (double bad : {0.0, -30.0, std::nan(""), double(INFINITY), 5000.0}) EXPECT_FALSE(pacer.setFrameRate(bad));
    EXPECT_DOUBLE_EQ(pacer.frameRate(), 30);
    EXPECT_EQ(log.lines().size(), 5u);
    pacer.start();
    pacer.waitForNextFrame();  // must come back although time stands still
    EXPECT_GT(naps, 0);
    EXPECT_LE(naps, 4);
}
