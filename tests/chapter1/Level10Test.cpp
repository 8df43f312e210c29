// Level 10's own mechanisms, built from the game's own map: the cable car
// that only its basket makes solid, the water whose current drifts what
// floats in it, the water mill, the swings and the heavy boxes on them, and
// achievement 5 on the star over the gap. What every level must hold is the
// every-level test's.
#include "Chapter1Fixture.h"
#include "GameFixture.h"
#include "support/LevelChecks.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <string>
#include <vector>

#include "chapter1/GameObjects/RollBox.h"
#include "chapter1/GameObjects/Water.h"
#include "chapter1/Levels/Level_10.h"
#include "devtools/GamePlay.h"
#include "devtools/WalkthroughRunner.h"
#include "engine/physics/BuoyancyController.h"
#include "engine/physics/DistanceJoint.h"
#include "engine/physics/Fixture.h"
#include "engine/physics/RevoluteJoint.h"

using namespace chapter1;
using leveltest::bodyCalled;
using leveltest::putAt;

namespace {

class Level10 : public ch1test::GameLevelTest {
protected:
    static double px(double metres) { return metres * Level::PTM; }
    // Each case on a level of its own, built anew.
    template <class Case>
    void inFreshLevels(std::initializer_list<const char*> children, const Case& check) {
        for (const char* child : children) {
            SCOPED_TRACE(child);
            SetUp();
            {
                Level_10 level;
                px::Body* body = bodyCalled(level, child);
                ASSERT_TRUE(body);
                check(level, *body);
            }
            TearDown();
        }
    }
    static px::RevoluteJoint* pivotOf(const Level& level, const px::Body& body) {
        for (px::Joint* j : level.world->joints())
            if (j->bodyA() == &body || j->bodyB() == &body)
                if (auto* pin = j->as<px::RevoluteJoint>()) return pin;
        return nullptr;
    }
};

} // namespace

// Rails, trolley and posts touch only one another; the basket is solid to
// everything.
TEST_F(Level10, TheCableCarsRailsTrolleyAndPostsAreFilteredAwayFromEverythingButEachOther) {
    Level_10 level;
    for (const char* part : {"bridge1", "bridge2", "bridge3", "bridge4", "bridge5", "wheel1", "wheel2", "wheelPlane",
                             "post1", "post2"}) {
        SCOPED_TRACE(part);
        const px::Body* b = leveltest::bodyOn(level, part);
        ASSERT_TRUE(b);
        for (const px::Fixture* f : b->fixtures()) EXPECT_EQ(f->filter(), (px::Filter{2, 0xFFFE}));
    }
    const px::Body* basket = leveltest::bodyOn(level, "basket");
    ASSERT_TRUE(basket);
    for (const px::Fixture* f : basket->fixtures()) EXPECT_EQ(f->filter(), px::Filter{});
    EXPECT_DOUBLE_EQ(basket->angularDamping(), 10);
}

// Dropped onto the middle rail, the far post or the trolley's plate, the
// ball and the crate fall on through it (under the plate, into or onto the
// basket); dropped into the basket, they stay on it, the ball inside it.
TEST_F(Level10, ThePlayerAndTheCratePassThroughTheRailsTrolleyAndPostsAndStandInTheBasket) {
    for (const char* part : {"bridge3", "post2", "wheelPlane"}) {
        SCOPED_TRACE(part);
        inFreshLevels({"playerBall", "box1"}, [&](Level_10& level, px::Body& body) {
            const px::Body* under = leveltest::bodyOn(level, part);
            ASSERT_TRUE(under);
            const double x = px(under->position().x) + 40, y = px(under->position().y);
            putAt(&body, x, y - 60);
            run(level, 20);
            EXPECT_GT(px(body.position().y), y + 25) << "it stood on " << part;
        });
    }
    inFreshLevels({"playerBall", "box1"}, [&](Level_10& level, px::Body& body) {
        const px::Body* basket = leveltest::bodyOn(level, "basket");
        ASSERT_TRUE(basket);
        putAt(&body, px(basket->position().x), px(basket->position().y) + 10);
        run(level, 60);
        const double rim = px(basket->position().y) + 58, floor = px(basket->position().y) + 88;
        EXPECT_NEAR(px(body.position().x), px(basket->position().x), 20) << "it left the basket";
        EXPECT_LT(px(body.position().y), floor) << "it fell through the basket";
        if (&body == level.player->body()) EXPECT_GT(px(body.position().y), rim) << "the ball is not inside";
    });
}

// Two drawn rods from the trolley's plate into the basket's rim, keeping
// the lengths they were built with.
TEST_F(Level10, TwoDrawnHangersOfTheirBuiltLengthsHoldTheBasketUnderThePlate) {
    Level_10 level;
    const px::Body* plate = leveltest::bodyOn(level, "wheelPlane");
    const px::Body* basket = leveltest::bodyOn(level, "basket");
    std::vector<double> lengths;
    for (px::Joint* j : level.world->joints()) {
        if (j->kind() != px::JointKind::Distance) continue;
        EXPECT_EQ(j->bodyA(), plate);
        EXPECT_EQ(j->bodyB(), basket);
        EXPECT_NEAR(px(j->anchorA().y), -13.1, 1e-3);
        EXPECT_NEAR(px(j->anchorB().y), 53.1, 1e-3);
        lengths.push_back(px(j->as<px::DistanceJoint>()->length()));
    }
    ASSERT_EQ(lengths.size(), 2u);
    std::sort(lengths.begin(), lengths.end());
    EXPECT_NEAR(lengths[0], 68.60, 0.005);
    EXPECT_NEAR(lengths[1], 68.87, 0.005);
    run(level, 60);
    for (px::Joint* j : level.world->joints())
        if (j->kind() == px::JointKind::Distance)
            EXPECT_NEAR(j->as<px::DistanceJoint>()->currentLength(), j->as<px::DistanceJoint>()->length(), 0.02);
}

// The water's own body is replaced by the map's sensor rectangle, and its
// current pulls a crate left still in it to the right, up to 1.5 m/s.
TEST_F(Level10, TheWaterIsTheMapsRectangleAndItsCurrentDriftsACrateLeftStillInIt) {
    Level_10 level;
    int waterBodies = 0;
    Water* water = nullptr;
    for (px::Body* b : level.world->bodies())
        if (const px::DisplayObject* art = leveltest::artOf(*b); art && art->name() == "water1") {
            ++waterBodies;
            water = dynamic_cast<Water*>(b->userPointer<GameObject>());
        }
    EXPECT_EQ(waterBodies, 1) << "the first body is gone";
    ASSERT_TRUE(water);
    ASSERT_TRUE(water->bc);
    EXPECT_EQ(water->bc->params().velocity, (px::Vec2{1.5, 0}));
    const px::Aabb box = water->body()->fixtures().front()->worldAabb();
    // The engine's bounds carry the polygon's skin: a few tenths of a pixel each side.
    EXPECT_NEAR(px(box.upper.x - box.lower.x), 648.4, 1);
    EXPECT_NEAR(px(box.upper.y - box.lower.y), 157.25, 1);
    EXPECT_TRUE(water->body()->fixtures().front()->isSensor());

    px::Body* crate = leveltest::bodyOn(level, "box1");
    putAt(crate, -10, 240);  // clear of the banks and of the mill's paddles for a second
    run(level, 2);
    EXPECT_GT(crate->linearVelocity().x, 0);
    run(level, 30);
    EXPECT_NEAR(crate->linearVelocity().x, 1.5, 0.05);
    EXPECT_GT(px(crate->position().x), -10 + 30);
}

// The mill's motor turns it clockwise at 0.3 rad/s against the water.
TEST_F(Level10, TheWaterMillTurnsClockwiseAtItsMotorsSpeed) {
    Level_10 level;
    px::Body* mill = leveltest::bodyOn(level, "waterMill");
    ASSERT_TRUE(mill);
    EXPECT_EQ(mill->fixtures().size(), 9u) << "eight paddles and the wheel";
    px::RevoluteJoint* axle = pivotOf(level, *mill);
    ASSERT_TRUE(axle);
    EXPECT_TRUE(axle->motorEnabled());
    EXPECT_DOUBLE_EQ(axle->maxMotorTorque(), 1000);
    run(level, 60);
    EXPECT_NEAR(mill->angularVelocity(), 0.3, 0.01);
}

// Pushed hard either way, each swing stops at its start angle and at 30
// degrees anticlockwise of it.
TEST_F(Level10, EachSwingStopsAtItsStartAngleAndAt30DegreesAnticlockwise) {
    for (const double spin : {-20.0, 20.0}) {
        SCOPED_TRACE(spin);
        inFreshLevels({"swing1", "swing2"}, [&](Level_10& level, px::Body& swing) {
            const px::RevoluteJoint* pivot = pivotOf(level, swing);
            ASSERT_TRUE(pivot);
            EXPECT_TRUE(pivot->limitEnabled());
            double least = 0, most = 0;
            for (int i = 0; i < 30; ++i) {
                swing.setAngularVelocity(spin);
                level.Update();
                least = std::min(least, swing.angle());
                most = std::max(most, swing.angle());
            }
            EXPECT_GT(least, -M_PI / 6 - 0.02);
            EXPECT_LT(most, 0.02);
            EXPECT_NEAR(spin < 0 ? least : most, spin < 0 ? -M_PI / 6 : 0, 0.02);
        });
    }
}

// The box on each swing patrols 140 px either side of the pivot, walks left
// first and weighs twice its usual; the bank's box keeps its own bounds.
TEST_F(Level10, TheBoxesOnTheSwingsPatrolAroundTheirPivotsAndWeighDouble) {
    Level_10 level;
    struct Patrol {
        const char* box;
        double x1, x2;
        int phase;
        double density;
    };
    for (const Patrol& p : {Patrol{"rollBox1", -400, -250, Enemy::RIGHT, 1}, Patrol{"rollBox2", 680, 960, Enemy::LEFT, 2},
                            Patrol{"rollBox3", 1158, 1438, Enemy::LEFT, 2}}) {
        SCOPED_TRACE(p.box);
        px::Body* b = leveltest::bodyOn(level, p.box);
        ASSERT_TRUE(b);
        auto* box = dynamic_cast<RollBox*>(b->userPointer<GameObject>());
        ASSERT_TRUE(box);
        EXPECT_DOUBLE_EQ(box->x1, p.x1);
        EXPECT_DOUBLE_EQ(box->x2, p.x2);
        EXPECT_EQ(box->runPhase, p.phase);
        for (const px::Fixture* f : b->fixtures()) EXPECT_DOUBLE_EQ(f->density(), p.density);
    }
}

class Level10Achievement : public ch1test::GameTest {};

TEST_F(Level10Achievement, TheGoldWalkthroughTakesTheStarOverTheGapAndEarnsAchievement5) {
    std::string error;
    const auto wt = devtools::Walkthrough::load(
        std::string(PELLIX_SOURCE_DIR) + "/tests/walkthroughs/chapter1/level10.txt", error);
    ASSERT_TRUE(wt) << error;
    ASSERT_FALSE(won(5));
    devtools::GamePlay play(stage, 10, 0);
    const auto result = devtools::WalkthroughRunner::run(*wt, play);
    ASSERT_TRUE(result.ok) << result.message;
    EXPECT_TRUE(won(5));
}
