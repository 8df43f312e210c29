/*
 * Drives a TweenRunner with a ManualClock, so a test picks the exact moment of every update and no
 * real time passes. The fixture's at() sets the clock to an absolute time in seconds and runs one
 * update, which is when values move and callbacks fire. Tweens reach the Box through member
 * function pointers and a shared pointer whose lifetime also ends them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/tween/TweenRunner.h"

using namespace px;

namespace {

struct Box {
    double x = 0;
    double getX() const { return x; }
    void setX(double v) { x = v; }
};

struct Runner : ::testing::Test {
    ManualClock clock;
    // Declared after the clock, which must exist when the runner is built on it.
    TweenRunner tweens{clock};
    std::shared_ptr<Box> box = std::make_shared<Box>();

    void at(double seconds) {
        clock.set(seconds);
        tweens.update();
    }
};

} // namespace

TEST(Ease, BothCurvesRunFromZeroToExactlyOneAndElasticOvershoots) {
    for (Ease e : {Ease::Linear, Ease::ElasticOut}) {
        EXPECT_DOUBLE_EQ(easeFraction(e, 0), 0);
        EXPECT_DOUBLE_EQ(easeFraction(e, 1), 1);
        EXPECT_DOUBLE_EQ(easeFraction(e, 2), 1);
        EXPECT_DOUBLE_EQ(easeFraction(e, NAN), 0);
    }
    EXPECT_DOUBLE_EQ(easeFraction(Ease::Linear, 0.25), 0.25);
    EXPECT_NEAR(easeFraction(Ease::ElasticOut, 0.1), 1.25, 1e-12);  // half of 2^-1 sin(pi/6) past 1
    double lowest = 2;
    // Starts at 0.3, past the first rise from 0, where a value under 1 would prove nothing.
    for (double t = 0.3; t < 1; t += 0.01) lowest = std::min(lowest, easeFraction(Ease::ElasticOut, t));
    EXPECT_LT(lowest, 1);  // it rings back below the end as well
}

// The camera's shake: out linearly, then back with an elastic ease-out that
// starts where the first tween left the value.
TEST_F(Runner, AShakeGoesOutLinearlyThenSettlesElasticallyInRealSeconds) {
    box->x = 320;
    tweens.to(box, &Box::getX, &Box::setX, 370, 0.1);
    // Its start value has to be read after the first tween has written 370, not now, when the box
    // still holds 320.
    tweens.to(box, &Box::getX, &Box::setX, 320, 0.5, {.delay = 0.1, .ease = Ease::ElasticOut});
    at(0.05);
    EXPECT_NEAR(box->x, 345, 1e-9);
    at(0.1);
    EXPECT_NEAR(box->x, 370, 1e-9);
    // The second tween is 0.05 s into its 0.5 s, a fraction of 0.1, where the elastic curve gives
    // 1.25: 370 - 62.5 = 307.5.
    at(0.15);
    EXPECT_NEAR(box->x, 370 - 50 * 1.25, 1e-9);  // past 320: the overshoot
    at(0.6);
    EXPECT_DOUBLE_EQ(box->x, 320);
    EXPECT_EQ(tweens.count(), 0u);
}

TEST_F(Runner, ADelayedTweenReadsItsStartValueWhenItStarts) {
    tweens.to(box, &Box::getX, &Box::setX, 100, 1, {.delay = 1});
    at(0.5);
    box->x = 50;  // changed during the delay
    at(1.5);
    // Halfway from 50 to 100. Had the start been read at creation, when x was 0, the result would
    // be 50.
    EXPECT_NEAR(box->x, 75, 1e-9);
}

TEST_F(Runner, CompletionComesOnceAfterTheEndValueAndMayStartAnotherTween) {
    int done = 0;
    tweens.to(box, &Box::getX, &Box::setX, 10, 1, {.onComplete = [&] {
        EXPECT_DOUBLE_EQ(box->x, 10);
        ++done;
        tweens.to(box, &Box::getX, &Box::setX, 0, 1);
    }});
    // The update comes a second late, so the follow-up tween starts with the clock at 2, not 1.
    at(2);
    at(3);
    EXPECT_EQ(done, 1);
    at(4);
    EXPECT_DOUBLE_EQ(box->x, 0);
}

TEST_F(Runner, ATweenDiesWithItsTargetAndKilledTweensStopWhereTheyStand) {
    int done = 0;
    auto other = std::make_shared<Box>();
    tweens.to(other, &Box::getX, &Box::setX, 10, 1, {.onComplete = [&] { ++done; }});
    tweens.to(box, &Box::getX, &Box::setX, 10, 1, {.onComplete = [&] { ++done; }});
    at(0.5);
    other.reset();
    tweens.killTweensOf(box);
    at(2);
    EXPECT_EQ(done, 0);
    // Both tweens stood at half of 10 when killed; a kill neither finishes the move nor calls
    // onComplete.
    EXPECT_DOUBLE_EQ(box->x, 5);
    EXPECT_EQ(tweens.count(), 0u);
}

TEST_F(Runner, AZeroOrBrokenDurationJumpsToTheEnd) {
    for (double d : {0.0, -1.0, std::nan("")}) {
        box->x = 0;
        tweens.to(box, &Box::getX, &Box::setX, 7, d);
        // Updates without moving the clock, so the jump must happen with no time elapsed.
        at(clock.now());
        EXPECT_DOUBLE_EQ(box->x, 7) << d;
    }
}
