// Level 13's own mechanisms and rules, built from the game's own map: the
// ferry that its capstan drives, the tipping plank over the pit, the icy
// chute, the boxes' patrols, and achievement 8 for the cart through the game
// screen. What every level must hold is the every-level test's.
#include "Chapter1Fixture.h"
#include "GameFixture.h"
#include "support/LevelChecks.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "chapter1/Game.h"
#include "chapter1/GameObjects/RollBox.h"
#include "chapter1/GameObjects/TaranBox.h"
#include "chapter1/Levels/Level_13.h"
#include "devtools/GamePlay.h"
#include "devtools/WalkthroughRunner.h"
#include "engine/physics/Fixture.h"
#include "engine/physics/Joint.h"

using namespace chapter1;

namespace {

constexpr int kCleverPlayer = 8;

class Level13 : public ch1test::GameLevelTest {
protected:
    static px::Joint* jointOf(const Level& level, px::JointKind kind, const px::Body* a, const px::Body* b) {
        for (px::Joint* j : level.world->joints())
            if (j->kind() == kind && j->bodyA() == a && j->bodyB() == b) return j;
        return nullptr;
    }
    static double px(double metres) { return metres * Level::PTM; }
};

} // namespace

// The deck slides along x only on the ground, the capstan turns on the deck
// with its damping, and the fields keep both.
TEST_F(Level13, TheFerrysDeckSlidesOnItsRopeAndCarriesItsCapstan) {
    Level_13 level;
    ASSERT_TRUE(level.bridgeBody && level.crossBody);
    EXPECT_EQ(level.bridgeBody, leveltest::bodyOn(level, "bridge"));
    EXPECT_EQ(level.crossBody, leveltest::bodyOn(level, "cross"));
    const px::Joint* slide = jointOf(level, px::JointKind::Prismatic, level.bridgeBody, level.ground);
    ASSERT_TRUE(slide);
    EXPECT_FALSE(slide->collideConnected());
    const px::Joint* pin = jointOf(level, px::JointKind::Revolute, level.crossBody, level.bridgeBody);
    ASSERT_TRUE(pin);
    EXPECT_FALSE(pin->collideConnected());
    EXPECT_DOUBLE_EQ(level.crossBody->angularDamping(), 0.5);
}

// After every frame the deck moves at 0.75 m/s for each rad/s of the
// capstan, clockwise to the right, and never up or down; a capstan at rest
// leaves it still.
TEST_F(Level13, TheCapstansSpinSetsTheDecksVelocityAfterEveryFrame) {
    for (const double spin : {0.0, 2.0, -1.5}) {
        SCOPED_TRACE(spin);
        Level_13 level;
        const double y = level.bridgeBody->position().y;
        for (int frame = 0; frame < 20; ++frame) {
            level.crossBody->setAngularVelocity(spin);
            run(level, 1);
            const px::Vec2 v = level.bridgeBody->linearVelocity();
            // The engine keeps velocities in float.
            EXPECT_NEAR(v.x, Level_13::DECK_PER_SPIN * level.crossBody->angularVelocity(), 1e-6);
            EXPECT_NEAR(v.y, 0, 1e-9);
            if (spin == 0) EXPECT_NEAR(v.x, 0, 1e-6);
        }
        EXPECT_NEAR(level.bridgeBody->position().y, y, 1e-6) << "the deck keeps its height";
    }
}

// Spun on and on, the capstan carries the deck over the river until it
// docks at the far bank, level with it; spun back, the rope's left post
// stops it where it started.
TEST_F(Level13, TheSpunCapstanDocksTheDeckAtEitherBank) {
    Level_13 level;
    const double start = px(level.bridgeBody->position().x);
    for (int frame = 0; frame < 400; ++frame) {
        level.crossBody->setAngularVelocity(4);
        run(level, 1);
    }
    const double docked = px(level.bridgeBody->position().x);
    EXPECT_NEAR(docked + 105, 830, 2) << "the deck's right end at the far bank's wall";
    for (int frame = 0; frame < 400; ++frame) {
        level.crossBody->setAngularVelocity(-4);
        run(level, 1);
    }
    EXPECT_NEAR(px(level.bridgeBody->position().x), start, 2);
}

// Level, the tipping plank rests on its wedge on the shelf; a weight past
// its pivot tips it clockwise onto the pit's far corner, and only so far.
TEST_F(Level13, TheTippingPlankRestsOnItsWedgeAndTipsOntoTheFarCorner) {
    Level_13 level;
    px::Body* plank = leveltest::bodyOn(level, "plane1");
    ASSERT_TRUE(plank);
    EXPECT_TRUE(jointOf(level, px::JointKind::Revolute, plank, level.ground));
    run(level, 60);
    EXPECT_NEAR(level.Child("plane1")->rotation(), 0, 0.5) << "it rests level";
    level.CreateBody({-580 + 110, 270}, 0, px::BodyType::Dynamic, {2, 0.4, 0}, false,
                     GeomInfo::Box(-20, -20, 20, 20));
    run(level, 120);
    const double tipped = level.Child("plane1")->rotation();
    EXPECT_GT(tipped, 8);
    EXPECT_LT(tipped, 13);
}

// The chute down from the start is ice: every edge of its land.
TEST_F(Level13, TheChuteIsIce) {
    Level_13 level;
    px::Body* chute = leveltest::bodyOn(level, "land2");
    ASSERT_TRUE(chute);
    for (const px::Fixture* f : chute->fixtures()) EXPECT_DOUBLE_EQ(f->friction(), 0.2);
    EXPECT_DOUBLE_EQ(leveltest::bodyOn(level, "land1")->fixtures().front()->friction(), 0.4);
}

// The boxes' bounds and first phases; the standing box stays where it is
// built; each checkpoint culls the boxes at or left of it.
TEST_F(Level13, TheBoxesPatrolTheirBoundsAndCheckpointsCullThoseBehind) {
    struct Box {
        const char* name;
        double x1, x2;
        int phase;
        int lastCheckPointKeeping;
    };
    const Box boxes[] = {{"rollBox1", -1365, -920, Enemy::LEFT, 0},
                         {"taranBox1", -57, 355, Enemy::LEFT, 1},
                         {"staticBox1", 0, 0, Enemy::STANDING, 2}};
    for (int cp = 0; cp <= 2; ++cp) {
        SCOPED_TRACE("checkpoint " + std::to_string(cp));
        Level::checkPoint = cp;
        Level_13 level;
        for (const Box& b : boxes) {
            SCOPED_TRACE(b.name);
            px::Body* body = leveltest::bodyOn(level, b.name);
            EXPECT_EQ(body != nullptr, cp <= b.lastCheckPointKeeping);
            if (!body || cp > 0) continue;
            auto* box = dynamic_cast<RollBox*>(body->userPointer<GameObject>());
            ASSERT_TRUE(box);
            EXPECT_DOUBLE_EQ(box->x1, b.x1);
            EXPECT_DOUBLE_EQ(box->x2, b.x2);
            EXPECT_EQ(box->runPhase, b.phase);
        }
        if (cp == 2) {
            const double x = level.Child("staticBox1")->x();
            run(level, 120);
            EXPECT_NEAR(level.Child("staticBox1")->x(), x, 0.5) << "the standing box stands";
        }
    }
}

// The frame's left edge lies left of the box's left bound and its right
// edge 30 px past checkpoint 2's view; the cart starts short of the
// achievement's line from every checkpoint.
TEST_F(Level13, TheFrameHoldsItsNumbersAndTheCartStartsShortOfTheLine) {
    for (int cp = 0; cp <= 2; ++cp) {
        SCOPED_TRACE("checkpoint " + std::to_string(cp));
        Level::checkPoint = cp;
        Level_13 level;
        EXPECT_LT(level.frame.left(), -1365);
        EXPECT_GE(level.frame.right(), 1200 + 30);
        run(level, 3);
        EXPECT_LE(level.Child("box1")->x(), Level_13::CART_LINE);
    }
}

// Left to themselves, the boxes walk their beats on their ground: each
// reaches both its bounds and never falls off (a box rolling over its
// corners rises and sinks by a few pixels).
TEST_F(Level13, TheBoxesWalkTheirBeatsOnGround) {
    Level_13 level;
    struct Beat {
        const char* name;
        double x1, x2;
        double low = 1e9, high = -1e9, y = 0;
    };
    Beat beats[] = {{"rollBox1", -1365, -920}, {"taranBox1", -57, 355}};
    for (Beat& b : beats) b.y = level.Child(b.name)->y();
    for (int frame = 0; frame < 1200; ++frame) {
        run(level, 1);
        for (Beat& b : beats) {
            const double x = level.Child(b.name)->x();
            b.low = std::min(b.low, x);
            b.high = std::max(b.high, x);
            EXPECT_NEAR(level.Child(b.name)->y(), b.y, 12) << b.name << " at frame " << frame;
        }
    }
    for (const Beat& b : beats) {
        SCOPED_TRACE(b.name);
        EXPECT_LT(b.low, b.x1 + 10);
        EXPECT_GT(b.high, b.x2 - 10);
    }
}

namespace {

class Level13Achievement : public ch1test::GameTest {
protected:
    // The game screen's level 13, built at the checkpoint given.
    static Level_13* levelOf(const devtools::GamePlay& play) {
        Game* g = play.game();
        return g ? dynamic_cast<Level_13*>(g->level.get()) : nullptr;
    }
    // The cart held at x px; the rule then reads exactly that x.
    static void holdCartAt(Level& level, double x) {
        px::Body* cart = leveltest::bodyOn(level, "box1");
        ASSERT_TRUE(cart);
        cart->setTransform(Level::CTV(x, cart->position().y * Level::PTM), 0);
        cart->setType(px::BodyType::Static);
    }
};

} // namespace

TEST_F(Level13Achievement, TheGoldWalkthroughPushesTheCartPastTheLineForAchievement8) {
    std::string error;
    const auto wt = devtools::Walkthrough::load(
        std::string(PELLIX_SOURCE_DIR) + "/tests/walkthroughs/chapter1/level13.txt", error);
    ASSERT_TRUE(wt) << error;
    ASSERT_FALSE(won(kCleverPlayer));
    devtools::GamePlay play(stage, 13, 0);
    const auto result = devtools::WalkthroughRunner::run(*wt, play);
    ASSERT_TRUE(result.ok) << result.message;
    EXPECT_TRUE(won(kCleverPlayer));
}

// The line itself gives nothing; just past it, while no checkpoint has
// been reached, the achievement comes.
TEST_F(Level13Achievement, TheCartEarnsItOnlyPastTheLine) {
    devtools::GamePlay play(stage, 13, 0);
    Level_13* level = levelOf(play);
    ASSERT_TRUE(level);
    holdCartAt(*level, Level_13::CART_LINE);
    level->Update();
    EXPECT_EQ(level->Child("box1")->x(), Level_13::CART_LINE);
    EXPECT_FALSE(won(kCleverPlayer));
    holdCartAt(*level, Level_13::CART_LINE + 0.5);
    level->Update();
    EXPECT_TRUE(won(kCleverPlayer));
}

// Once checkpoint 1 has been reached, the cart past the line gives nothing:
// in the same attempt, and in an attempt rebuilt from the checkpoint.
TEST_F(Level13Achievement, NoneOnceACheckpointHasBeenReached) {
    {
        devtools::GamePlay play(stage, 13, 0);
        Level_13* level = levelOf(play);
        ASSERT_TRUE(level);
        Level::checkPoint = 1;
        holdCartAt(*level, -200);
        level->Update();
        EXPECT_FALSE(won(kCleverPlayer)) << "the same attempt";
    }
    devtools::GamePlay rebuilt(stage, 13, 1);
    Level_13* level = levelOf(rebuilt);
    ASSERT_TRUE(level);
    EXPECT_EQ(Level::checkPoint, 1);
    holdCartAt(*level, -200);
    level->Update();
    EXPECT_FALSE(won(kCleverPlayer)) << "rebuilt from checkpoint 1";
}
