// Belt speeds: bodies on a belt are carried at its speed with no game code
// moving them, boxes and resting balls alike.
#include <gtest/gtest.h>

#include "PhysicsHelpers.h"

using namespace px;
using namespace pxtest;

namespace {

struct BeltScene {
    World world{{0, 15}};
    Body* belt;
    Body* crate;
    Body* ball;

    explicit BeltScene(double speed) {
        belt = makeBox(world, BodyType::Static, {0, 0.15}, 40, 0.15);  // a thin strip, top at y 0
        belt->setBeltSpeed(speed);
        crate = makeBox(world, BodyType::Dynamic, {-5, -0.5}, 0.5, 0.5, material(1, 0.4));
        ball = makeBall(world, BodyType::Dynamic, {-2, -0.6}, 0.6, material(1, 0.15));
    }
};

} // namespace

TEST(Belts, ABeltCarriesACrateAndARestingBallAtItsSpeed) {
    for (double speed : {5.0, -5.0}) {
        SCOPED_TRACE(speed);
        BeltScene s(speed);
        run(s.world, 2.0);
        EXPECT_NEAR(s.crate->linearVelocity().x, speed, 0.05 * std::abs(speed));
        EXPECT_NEAR(s.ball->linearVelocity().x, speed, 0.05 * std::abs(speed));
        EXPECT_NEAR(s.ball->angularVelocity(), 0.0, 0.5);
        const double x = s.ball->position().x;
        run(s.world, 1.0);
        EXPECT_NEAR(s.ball->position().x - x, speed, 0.05 * std::abs(speed));
        EXPECT_NEAR(s.belt->position().x, 0.0, 1e-9);  // the belt itself never moves
    }
}

TEST(Belts, SpeedChangesReachBodiesAsleepOnTheBelt) {
    BeltScene s(0.0);
    run(s.world, 3.0);
    ASSERT_FALSE(s.crate->isAwake());
    ASSERT_FALSE(s.ball->isAwake());
    s.belt->setBeltSpeed(2.0);
    EXPECT_TRUE(s.crate->isAwake());
    EXPECT_TRUE(s.ball->isAwake());
    // A ramp, as a plate-driven belt makes it: 1 m/s² for 3 s.
    for (int i = 0; i < 90; ++i) {
        s.belt->setBeltSpeed(2.0 + (i + 1) / 30.0);
        s.world.step(kStep, 10, 10);
    }
    EXPECT_NEAR(s.crate->linearVelocity().x, 5.0, 0.25);
    EXPECT_NEAR(s.ball->linearVelocity().x, 5.0, 0.25);
}

TEST(Belts, ABouncingBallIsNotCarriedTwiceAndGroundTakesItBack) {
    World w({0, 15});
    Body* belt = makeBox(w, BodyType::Static, {0, 0.15}, 20, 0.15);
    belt->setBeltSpeed(3.0);
    makeBox(w, BodyType::Static, {40, 0.15}, 20, 0.15);  // plain ground after the belt
    Body* ball = makeBall(w, BodyType::Dynamic, {-15, -3}, 0.5, material(1, 0.4, 0.6));
    double fastest = 0.0;
    for (int i = 0; i < 150; ++i) {
        w.step(kStep, 10, 10);
        fastest = std::max(fastest, ball->linearVelocity().x);
    }
    EXPECT_LT(fastest, 3.3);
    EXPECT_NEAR(ball->linearVelocity().x, 3.0, 0.15);
    // Rolling on beyond the belt it keeps its own motion, no extra push.
    run(w, 8.0);
    EXPECT_GT(ball->position().x, 21.0);
    EXPECT_LT(ball->linearVelocity().x, 3.3);
}
