// Level 6's own mechanisms and rule, built from the game's own map: the lift
// turning at its two lines with a hold at each reversal, the lift riding its
// rack for ever, the three lost-object tests at their bounds, and achievement
// 3 earned by the gold walkthrough, and the podium that the last crate cannot
// slide in under. What every level must hold is the
// every-level test's.
#include "Chapter1Fixture.h"
#include "GameFixture.h"
#include "support/LevelChecks.h"

#include <algorithm>
#include <string>

#include "chapter1/Levels/Level_06.h"
#include "devtools/GamePlay.h"
#include "devtools/WalkthroughRunner.h"
#include "engine/physics/RevoluteJoint.h"

using namespace chapter1;

namespace {

constexpr double kHoldDamping = 10000;

class Level06 : public ch1test::GameLevelTest {
protected:
    // Held where the case puts it, so the rule reads exactly that place.
    static void pin(px::Body* body, double x, double y) {
        body->setTransform(Level::CTV(x, y), 0);
        body->setLinearVelocity({0, 0});
        body->setType(px::BodyType::Static);
    }
    static void pinLift(Level_06& level, double y) { pin(level.liftBody, level.liftBody->position().x * Level::PTM, y); }
    static bool holding(const Level_06& level) {
        return !level.gearJoint->motorEnabled() && level.gearBody->angularDamping() == kHoldDamping &&
               level.liftBody->linearDamping() == kHoldDamping;
    }
    static bool running(const Level_06& level) {
        return level.gearJoint->motorEnabled() && level.gearBody->angularDamping() == 0 &&
               level.liftBody->linearDamping() == 0;
    }
};

} // namespace

// The engine keeps positions in float: a lift put exactly on a line reads
// back a hair off it, so the cases stand 0.01 px to either side.
TEST_F(Level06, TheLiftTurnsOnlyBeyondItsLinesAndItsFirstStartHoldsNothing) {
    struct Case {
        double y, speedAfter;
    };
    const Case cases[] = {{118.01, 0}, {117.99, -4}, {377.99, 0}, {378.01, 5}, {250, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.y));
        SetUp();
        {
            Level_06 level;
            ASSERT_TRUE(level.gearJoint);
            EXPECT_EQ(level.gearJoint->motorSpeed(), 0);
            EXPECT_TRUE(level.gearJoint->motorEnabled()) << "it holds the cog still";
            EXPECT_EQ(level.gearJoint->maxMotorTorque(), 150);
            pinLift(level, c.y);
            run(level, 1);
            EXPECT_EQ(level.gearJoint->motorSpeed(), c.speedAfter);
            EXPECT_EQ(level.liftDelay, 0);
            EXPECT_TRUE(running(level));
        }
        TearDown();
    }
}

// A reversal of a running motor holds the lift 23 frames, the motor off and
// both parts damped, from the frame it crosses the line.
TEST_F(Level06, EachReversalHoldsTheLiftFor23FramesWithItsMotorOff) {
    struct Case {
        double runningSpeed, beyond, within, speedAfter;
    };
    const Case cases[] = {{5, 117.99, 200, -4}, {-4, 378.01, 300, 5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.beyond));
        SetUp();
        {
            Level_06 level;
            level.gearJoint->setMotorSpeed(c.runningSpeed);
            pinLift(level, c.beyond);
            run(level, 1);
            EXPECT_EQ(level.gearJoint->motorSpeed(), c.speedAfter);
            EXPECT_GT(level.liftDelay, 0);
            pinLift(level, c.within);
            int held = holding(level) ? 1 : 0;  // the frame it crossed
            while (held < 40 && (run(level, 1), holding(level))) ++held;
            EXPECT_EQ(held, 23);
            EXPECT_TRUE(running(level));
            EXPECT_EQ(level.gearJoint->motorSpeed(), c.speedAfter);
            // Still beyond the line in the next frames, the new speed holds nothing again.
            pinLift(level, c.beyond);
            run(level, 3);
            EXPECT_TRUE(running(level));
        }
        TearDown();
    }
}

// From its start below the low line the lift climbs at once and then goes
// up and down between the lines, its cog kept on the rack all the way, with
// the ball riding it or not.
TEST_F(Level06, TheLiftGoesUpAndDownItsRackForEver) {
    for (const bool ridden : {false, true}) {
        SCOPED_TRACE(ridden ? "with the ball on it" : "empty");
        SetUp();
        {
            Level_06 level;
            if (ridden) level.player->body()->setTransform(Level::CTV(-830, 340), 0);
            int reversals = 0;
            double last = 0, top = 1e9, bottom = -1e9;
            for (int frame = 0; frame < 1500; ++frame) {
                run(level, 1);
                const double speed = level.gearJoint->motorSpeed();
                if (frame > 0 && speed != last) ++reversals;
                if (frame == 0) EXPECT_EQ(speed, 5) << "it starts beyond the low line";
                last = speed;
                const double y = level.liftBody->position().y * Level::PTM;
                top = std::min(top, y);
                if (frame > 60) bottom = std::max(bottom, y);  // once the ball has landed on it
            }
            EXPECT_GE(reversals, 6);
            // The rack reaches from y 111 to 402: the cog stays well inside its ends.
            EXPECT_GT(top, 114) << "it climbed off the rack's top";
            EXPECT_LT(bottom, 397) << "it fell off the rack's bottom";
            EXPECT_EQ(level.status, Level::PLAY);
        }
        TearDown();
    }
}

// The crate and the cart are lost only strictly between x -400 and 350 and
// below y 250, the last crate below y 330 anywhere.
TEST_F(Level06, ACrateOrTheCartIsLostOnlyBeyondItsBounds) {
    struct Case {
        const char* child;
        double x, y;
        bool lost;
    };
    const Case cases[] = {
        {"box1", -399.99, 260, true},  {"box1", -400.01, 260, false}, {"box1", 349.99, 260, true},
        {"box1", 350.01, 260, false},  {"box1", 0, 250.01, true},     {"box1", 0, 249.99, false},
        {"cargo", -399.99, 300, true}, {"cargo", -400.01, 300, false}, {"cargo", 349.99, 300, true},
        {"cargo", 350.01, 300, false}, {"cargo", 100, 249.99, false},  {"box2", 1600, 330.01, true},
        {"box2", 1600, 329.99, false}, {"box2", -1200, 400, true},     {"box2", 0, 300, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.child) + " at " + std::to_string(c.x) + ", " + std::to_string(c.y));
        SetUp();
        {
            Level_06 level;
            run(level, 2);
            pin(leveltest::bodyOn(level, c.child), c.x, c.y);
            run(level, 1);
            EXPECT_EQ(level.status, c.lost ? Level::LOSE : Level::PLAY);
            EXPECT_EQ(timesHeard("NeedReset"), c.lost ? 1 : 0);
            run(level, 3);
            EXPECT_EQ(timesHeard("NeedReset"), c.lost ? 1 : 0);  // once
        }
        TearDown();
    }
}

// Down on the last box's floor, the last crate shoved back left stops at the
// podium's end instead of sliding in under it, where the ball could never get
// behind it again to push it to the end wall; the box and the ball pass below.
TEST_F(Level06, TheLastCrateCannotHideUnderThePodium) {
    Level_06 level;
    px::Body* crate = leveltest::bodyOn(level, "box2");
    crate->setTransform(Level::CTV(1700, 282.5), 0);
    crate->setLinearVelocity({-6, 0});
    px::Body* ball = level.player->body();
    ball->setTransform(Level::CTV(1590, 300), 0);
    ball->setLinearVelocity({-6, 0});
    run(level, 60);
    EXPECT_GT(crate->position().x * Level::PTM, 1600 + 37.5 - 3) << "it went in under the podium";
    EXPECT_LT(ball->position().x * Level::PTM, 1560) << "the ball did not pass below";
}

class Level06Achievement : public ch1test::GameTest {};

// The gold walkthrough drops the last crate from the podium onto the
// charging box on "ach3": crushed, it wins achievement 3.
TEST_F(Level06Achievement, TheGoldWalkthroughCrushesTheLastBoxForAchievement3) {
    std::string error;
    const auto wt = devtools::Walkthrough::load(
        std::string(PELLIX_SOURCE_DIR) + "/tests/walkthroughs/chapter1/level06.txt", error);
    ASSERT_TRUE(wt) << error;
    ASSERT_FALSE(won(3));
    devtools::GamePlay play(stage, 6, 0);
    const auto result = devtools::WalkthroughRunner::run(*wt, play);
    ASSERT_TRUE(result.ok) << result.message;
    EXPECT_TRUE(won(3));
}
