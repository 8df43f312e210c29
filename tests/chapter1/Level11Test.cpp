// Level 11's own mechanisms and rule, built from the game's own map: the
// drawbridge that turns one way only, the box made heavy and slippery, the
// crate that must stay on the course, and the dead loop's star (achievement
// 6) through the game screen. What every level must hold is the every-level
// test's.
#include "Chapter1Fixture.h"
#include "GameFixture.h"
#include "support/LevelChecks.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "chapter1/GameObjects/RollBox.h"
#include "chapter1/Levels/Level_11.h"
#include "devtools/GamePlay.h"
#include "devtools/WalkthroughRunner.h"
#include "engine/physics/Fixture.h"
#include "engine/physics/RevoluteJoint.h"

using namespace chapter1;

namespace {

constexpr double kBridgeUpper = M_PI / 2.5;

class Level11 : public ch1test::GameLevelTest {
protected:
    static px::Body* bodyOf(const Level& level, const std::string& child) { return leveltest::bodyOn(level, child); }
    static px::RevoluteJoint* hinge(const Level& level) {
        const px::Body* bridge = bodyOf(level, "bridge");
        for (px::Joint* j : level.world->joints())
            if (j->kind() == px::JointKind::Revolute && j->bodyA() == bridge) return j->as<px::RevoluteJoint>();
        return nullptr;
    }
    // The engine keeps positions in single precision: the metres nearest a
    // pixel line that read on the side asked for, so that a case exactly on
    // the line is one the body can hold.
    enum Side { AT_OR_ABOVE, BELOW, AT_OR_BELOW, ABOVE };
    static double metresAt(double px, Side side) {
        const auto reads = [px, side](float m) {
            const double v = double(m) * Level::PTM;
            switch (side) {
            case AT_OR_ABOVE: return v >= px;
            case BELOW: return v < px;
            case AT_OR_BELOW: return v <= px;
            case ABOVE: return v > px;
            }
            return false;
        };
        const bool up = side == AT_OR_ABOVE || side == ABOVE;
        float m = float(px / Level::PTM);
        while (!reads(m)) m = std::nextafter(m, up ? 1e9f : -1e9f);
        // The nearest one: step back while the next one towards the line still reads so.
        for (float n = std::nextafter(m, up ? -1e9f : 1e9f); reads(n); n = std::nextafter(n, up ? -1e9f : 1e9f)) m = n;
        return double(m);
    }
    static void holdAt(Level& level, const std::string& child, double x, double y) {
        px::Body* b = bodyOf(level, child);
        b->setTransform({x, y}, 0);
        b->setLinearVelocity({0, 0});
        b->setType(px::BodyType::Static);  // held where the case puts it
    }
};

} // namespace

// The drawbridge hangs on the ground at its hinge with the limits on; spun
// either way with nothing else touching it (in the level its left end lies
// in the rim's notch), it turns only anticlockwise from where it lies, and
// no further than 72 degrees (within the engine's angular slop when it
// strikes a stop).
TEST_F(Level11, TheDrawbridgeTurnsOnlyAnticlockwiseByUpTo72Degrees) {
    constexpr double kSlop = 2 * M_PI / 180 + 1e-3;
    for (const double spin : {-8.0, 8.0}) {
        SCOPED_TRACE(spin);
        SetUp();
        {
            Level_11 level;
            const px::RevoluteJoint* pin = hinge(level);
            ASSERT_TRUE(pin);
            EXPECT_EQ(pin->bodyB(), level.ground);
            EXPECT_TRUE(pin->limitEnabled());
            EXPECT_FLOAT_EQ(pin->lowerLimit(), 0);
            EXPECT_FLOAT_EQ(pin->upperLimit(), kBridgeUpper);
            px::Body* bridge = bodyOf(level, "bridge");
            for (px::Fixture* f : bridge->fixtures()) f->setFilter({.category = 1, .mask = 0});
            const double start = bridge->angle();
            double least = 0, most = 0;
            for (int i = 0; i < 60; ++i) {
                bridge->applyTorque(spin * bridge->inertia());
                run(level, 1);
                least = std::min(least, bridge->angle() - start);
                most = std::max(most, bridge->angle() - start);
            }
            EXPECT_LE(most, kSlop) << "never clockwise of its start";
            EXPECT_GE(least, -kBridgeUpper - kSlop);
            if (spin < 0) EXPECT_LE(least, -kBridgeUpper + 0.01) << "it reaches its upper stop";
        }
        TearDown();
    }
}

// Left alone and with the box on its far side, the bridge lies level; the
// crate pushed onto its near side rests on the notch of the rim.
TEST_F(Level11, TheDrawbridgeLiesLevelUnderTheCrate) {
    Level_11 level;
    px::Body* crate = bodyOf(level, "box2");
    crate->setTransform(Level::CTV(430, 190), 0);
    run(level, 60);
    EXPECT_NEAR(level.Child("bridge")->rotation(), 0, 1.5);
    EXPECT_NEAR(level.Child("box2")->y(), 192.5, 2) << "the crate stands on the bridge";
}

// The rolling box is built twice as dense as usual and slippery.
TEST_F(Level11, TheBoxIsHeavyAndSlippery) {
    Level_11 level;
    const px::Body* box = bodyOf(level, "rollBox1");
    ASSERT_TRUE(box);
    for (const px::Fixture* f : box->fixtures()) {
        EXPECT_DOUBLE_EQ(f->density(), 2);
        EXPECT_DOUBLE_EQ(f->friction(), 0.1);
    }
}

// The crate for the wall is lost left of x 50 or below the frame's bottom
// (y 600), not on either line.
TEST_F(Level11, TheCrateIsLostLeftOf50OrBelowTheFrame) {
    struct Case {
        double x;
        Side xSide;
        double y;
        Side ySide;
        bool lost;
    };
    const Case cases[] = {{50, AT_OR_ABOVE, 192.5, AT_OR_BELOW, false}, {50, BELOW, 192.5, AT_OR_BELOW, true},
                          {-300, BELOW, 192.5, AT_OR_BELOW, true},      {550, AT_OR_ABOVE, 600, AT_OR_BELOW, false},
                          {550, AT_OR_ABOVE, 600, ABOVE, true},         {50, AT_OR_ABOVE, 600, AT_OR_BELOW, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE("box2 at " + std::to_string(c.x) + " side " + std::to_string(c.xSide) + ", " +
                     std::to_string(c.y) + " side " + std::to_string(c.ySide));
        SetUp();
        {
            Level_11 level;
            ASSERT_EQ(level.frame.bottom(), 600);
            run(level, 2);
            holdAt(level, "box2", metresAt(c.x, c.xSide), metresAt(c.y, c.ySide));
            run(level, 1);
            EXPECT_EQ(level.status, c.lost ? Level::LOSE : Level::PLAY);
            EXPECT_EQ(timesHeard("NeedReset"), c.lost ? 1 : 0);
        }
        TearDown();
    }
}

class Level11Achievement : public ch1test::GameTest {};

// From checkpoint 2 the ball runs down the ramp and round the dead loop,
// takes the star at its top and so wins achievement 6, then drops out of the
// loop's gap to the last floor.
TEST_F(Level11Achievement, RunningTheDeadLoopWinsAchievement6) {
    std::string error;
    const auto wt = devtools::Walkthrough::load(
        std::string(PELLIX_SOURCE_DIR) + "/tests/walkthroughs/chapter1/level11-cp2.txt", error);
    ASSERT_TRUE(wt) << error;
    ASSERT_FALSE(won(6));
    devtools::GamePlay play(stage, 11, 2);
    const auto result = devtools::WalkthroughRunner::run(*wt, play);
    ASSERT_TRUE(result.ok) << result.message;
    EXPECT_TRUE(won(6));
}

// The dead loop is never a trap: a ball let go inside it, at rest, falls out
// of the gap at its bottom to the last floor under it.
TEST_F(Level11, ABallAtRestInTheLoopFallsOutOfItsGap) {
    Level_11 level;
    const px::DisplayObject* loop = level.Child("roundRampa").get();
    ASSERT_TRUE(loop);
    px::Body* ball = level.player->body();
    ball->setTransform(Level::CTV(loop->x(), loop->y()), 0);
    ball->setLinearVelocity({0, 0});
    run(level, 90);
    EXPECT_TRUE(level.player->alive);
    EXPECT_GT(level.player->sprite->y(), loop->y() + 120) << "on the floor under the loop";
    EXPECT_EQ(level.player->condition, LiveObject::LAND);
}
