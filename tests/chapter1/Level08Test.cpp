// Level 8's own mechanisms and rule, built from the game's own map: the pole
// that only falls one way, the charging box's bound it moves and the ground
// it then runs on, the latch that holds the hammer until the lever is
// knocked, the paddle wheel, the frame and the boxes' patrols, and
// achievement 4 through the game screen. What every level must hold is the
// every-level test's.
#include "Chapter1Fixture.h"
#include "GameFixture.h"
#include "support/LevelChecks.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "chapter1/GameObjects/TaranBox.h"
#include "chapter1/Levels/Level_08.h"
#include "devtools/GamePlay.h"
#include "devtools/WalkthroughRunner.h"
#include "engine/physics/Fixture.h"

using namespace chapter1;

namespace {

class Level08 : public ch1test::GameLevelTest {
protected:
    static px::Body* bodyOf(const Level& level, const std::string& child) { return leveltest::bodyOn(level, child); }
    // The engine keeps angles in single precision: the pole is turned to
    // the last angle it can hold that does not read past `degrees`, or to
    // the first one past it.
    static double angleAt(double degrees, bool past) {
        float a = float(degrees * M_PI / 180.0);
        while (double(a) * 180.0 / M_PI > degrees) a = std::nextafter(a, 0.0f);
        while (double(std::nextafter(a, 4.0f)) * 180.0 / M_PI <= degrees) a = std::nextafter(a, 4.0f);
        return past ? double(std::nextafter(a, 4.0f)) : double(a);
    }
    static void turnTo(px::Body& body, double degrees, bool past = false) {
        body.setTransform(body.position(), angleAt(degrees, past));
        body.setAngularVelocity(0);
        body.setAwake(true);
    }
};

} // namespace

// Pushed either way from its start, the pole turns only clockwise and no
// further than a quarter turn.
TEST_F(Level08, ThePoleFallsOnlyClockwiseByUpToAQuarterTurn) {
    for (const double spin : {-6.0, 6.0}) {
        SCOPED_TRACE(spin);
        SetUp();
        {
            Level_08 level;
            px::Body* pole = bodyOf(level, "plane1");
            ASSERT_TRUE(pole);
            pole->setAngularVelocity(spin);
            double lowest = 0, highest = 0;
            for (int i = 0; i < 90; ++i) {
                level.Update();
                const double r = level.Child("plane1")->rotation();
                lowest = std::min(lowest, r);
                highest = std::max(highest, r);
            }
            EXPECT_GT(lowest, -1) << "it turned anticlockwise";
            EXPECT_LT(highest, 91) << "it turned past a quarter turn";
            if (spin > 0) EXPECT_GT(highest, 88) << "it did not come down over the chasm";
        }
        TearDown();
    }
}

// The charging box's left bound is moved only while the pole lies over by
// more than 88 degrees; at 88 its own bound stays.
TEST_F(Level08, TheChargingBoxRunsFurtherLeftOnlyWhileThePoleLiesPast88Degrees) {
    struct Case {
        double degrees;
        bool past;
        bool moved;
    };
    for (const Case c : {Case{88, false, false}, Case{88, true, true}, Case{89.5, false, true}, Case{45, false, false}}) {
        SCOPED_TRACE(std::to_string(c.degrees) + (c.past ? " and a little" : ""));
        SetUp();
        {
            Level_08 level;
            ASSERT_TRUE(level.taran1);
            px::Body* pole = bodyOf(level, "plane1");
            ASSERT_TRUE(pole);
            level.world->setGravity({0, 0});
            turnTo(*pole, c.degrees, c.past);
            level.Update();
            ASSERT_EQ(level.Child("plane1")->rotation() > 88, c.past || c.degrees > 88) << "the pole moved";
            if (c.moved) EXPECT_EQ(level.taran1->x1, Level_08::BRIDGED_LEFT_BOUND);
            else EXPECT_NE(level.taran1->x1, Level_08::BRIDGED_LEFT_BOUND);
        }
        TearDown();
    }
}

// From checkpoint 1 the charging box lies behind the ball and is not built:
// the rule then does nothing, whatever the pole does.
TEST_F(Level08, FromCheckpoint1TheRuleFindsNoChargingBox) {
    Level::checkPoint = 1;
    Level_08 level;
    EXPECT_FALSE(level.taran1);
    EXPECT_FALSE(level.clip->getChildByName("taranBox1"));
    px::Body* pole = bodyOf(level, "plane1");
    ASSERT_TRUE(pole);
    turnTo(*pole, 90);
    run(level, 30);
    EXPECT_EQ(level.status, Level::PLAY);
}

// The hammer's head is solid and its handle a sensor; left alone, the head
// stays up on the latch bar, and the lever's pin sits straight below its pivot.
TEST_F(Level08, TheLatchHoldsTheHammerUntilTheLeverIsKnocked) {
    Level_08 level;
    px::Body* hammer = bodyOf(level, "hammer");
    ASSERT_TRUE(hammer);
    int solid = 0, sensors = 0;
    for (const px::Fixture* f : hammer->fixtures()) {
        if (f->isSensor()) {
            ++sensors;
        } else {
            ++solid;
            EXPECT_NEAR(f->density(), 5, 1e-9);
        }
    }
    EXPECT_EQ(solid, 1);
    EXPECT_EQ(sensors, 1);
    const px::Body* bar = bodyOf(level, "wood1");
    ASSERT_TRUE(bar);
    EXPECT_NEAR(bar->position().x * Level::PTM, 690, 1e-3) << "the pin lies straight below the pivot";
    EXPECT_GT(bar->position().y * Level::PTM, 75.5);
    run(level, 90);
    EXPECT_NEAR(level.Child("hammer")->rotation(), 0, 2) << "the hammer fell by itself";
}

class Level08Achievement : public ch1test::GameTest {
protected:
    void relaunch() {
        TearDown();
        SetUp();
    }
};

// Wherever "ach4" is on its patrol when the ball knocks the lever, the
// hammer sweeps it into the pit.
TEST_F(Level08Achievement, TheHammerSweepsTheBoxIntoThePitWheneverTheLeverIsKnocked) {
    for (const int wait : {1, 25, 50, 75, 100, 125}) {
        SCOPED_TRACE("the lever knocked after " + std::to_string(wait) + " frames");
        relaunch();
        std::string error;
        const auto wt = devtools::Walkthrough::parse("level 8\ncheckpoint 1\nbudget 400\nnone for " +
                                                         std::to_string(wait) +
                                                         "\nright for 40\nnone until score >= 200 within 120\n",
                                                     error);
        ASSERT_TRUE(wt) << error;
        devtools::GamePlay play(stage, 8, 1);
        const auto result = devtools::WalkthroughRunner::run(*wt, play);
        ASSERT_TRUE(result.ok) << result.message;
        EXPECT_TRUE(won(4));
    }
}

// Knocking the lever from checkpoint 1 lets the hammer sweep "ach4" into
// the pit, which wins achievement 4.
TEST_F(Level08Achievement, TheHammerSweepsTheBoxIntoThePitForAchievement4) {
    std::string error;
    const auto wt = devtools::Walkthrough::load(
        std::string(PELLIX_SOURCE_DIR) + "/tests/walkthroughs/chapter1/level08-cp1.txt", error);
    ASSERT_TRUE(wt) << error;
    ASSERT_FALSE(won(4));
    devtools::GamePlay play(stage, 8, 1);
    const auto result = devtools::WalkthroughRunner::run(*wt, play);
    ASSERT_TRUE(result.ok) << result.message;
    EXPECT_TRUE(won(4));
}

// Once the pole is down, the charging box has a way across it to its new
// bound: run left from its plateau, it reaches the start's plateau on the
// ground and turns there.
TEST_F(Level08, WithThePoleDownTheChargingBoxRunsOnGroundToItsNewBound) {
    Level_08 level;
    ASSERT_TRUE(level.taran1);
    px::Body* pole = bodyOf(level, "plane1");
    ASSERT_TRUE(pole);
    turnTo(*pole, 90);
    level.taran1->runPhase = Enemy::LEFT;
    double leftmost = 1e9;
    for (int i = 0; i < 600 && level.status == Level::PLAY; ++i) {
        level.Update();
        const px::DisplayObject& box = *level.taran1->sprite;
        leftmost = std::min(leftmost, box.x());
        EXPECT_LT(box.y(), 10) << "it fell at x " << box.x();
        if (box.y() >= 10) break;
    }
    EXPECT_LT(leftmost, Level_08::BRIDGED_LEFT_BOUND + 20);
    EXPECT_GT(leftmost, Level_08::BRIDGED_LEFT_BOUND - 60) << "it ran on past its bound";
    EXPECT_TRUE(level.taran1->alive);
}

// A ball waiting under the paddle wheel is swept on to the right by its
// lower blades, alive.
TEST_F(Level08, ThePaddleWheelSweepsTheBallOnToTheRight) {
    Level_08 level;
    px::Body* ball = level.player->body();
    ball->setTransform(Level::CTV(1900, 280), 0);
    ball->setLinearVelocity({0, 0});
    run(level, 90);
    EXPECT_TRUE(level.player->alive);
    EXPECT_GT(level.player->sprite->x(), 2000);
}

// The frame holds every number the level names (the charging box's new
// bound and the view points), and every box starts between its bounds and
// patrols on its ground there.
TEST_F(Level08, TheFrameHoldsItsNumbersAndEveryBoxPatrolsOnItsGround) {
    Level_08 level;
    EXPECT_LT(level.frame.left(), Level_08::BRIDGED_LEFT_BOUND);
    EXPECT_GE(level.frame.right(), 2420 + 30) << "the last view point";
    std::vector<RollBox*> boxes;
    for (px::Body* b : level.world->bodies())
        if (auto* box = dynamic_cast<RollBox*>(b->userPointer<GameObject>())) boxes.push_back(box);
    ASSERT_EQ(boxes.size(), 3u);
    for (const RollBox* box : boxes) {
        EXPECT_GT(box->sprite->x(), box->x1) << box->sprite->name();
        EXPECT_LT(box->sprite->x(), box->x2) << box->sprite->name();
        EXPECT_GT(box->x1, level.frame.left());
    }
    std::vector<double> startYs;
    for (const RollBox* box : boxes) startYs.push_back(box->sprite->y());
    run(level, 90);
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        EXPECT_TRUE(boxes[i]->alive) << boxes[i]->sprite->name();
        EXPECT_NEAR(boxes[i]->sprite->y(), startYs[i], 25) << boxes[i]->sprite->name() << " left its ground";
    }
}
