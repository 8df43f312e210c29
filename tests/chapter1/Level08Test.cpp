// Level 8's own mechanisms and rule, built from the game's own map: the pole
// that only falls one way, the charging box's bound it moves, the latch that
// holds the hammer until the lever is knocked, and achievement 4 through the
// game screen. What every level must hold is the every-level test's.
#include "Chapter1Fixture.h"
#include "GameFixture.h"
#include "support/LevelChecks.h"

#include <algorithm>
#include <cmath>
#include <string>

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

class Level08Achievement : public ch1test::GameTest {};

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
