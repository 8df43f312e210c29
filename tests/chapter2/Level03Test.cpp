// Chapter 2 level 3's own rule, built from the game's own map: the wooden
// ball cut by the saw loses the attempt a second later unless the player is
// already past it; and what a restart from a checkpoint builds again.
#include "Chapter2Fixture.h"
#include "support/LevelChecks.h"

#include "chapter1/GameFixture.h"
#include "chapter2/Game.h"
#include "chapter2/Levels/Level_03.h"
#include "devtools/GamePlay.h"

using chapter1::Level;
using chapter2::Level_03;

namespace {

class Chapter2Level03 : public ch1test::GameLevelTest {
protected:
    // The player held still at (x, y) px, so the rule reads exactly that place.
    static void holdPlayerAt(Level_03& level, double x, double y) {
        px::Body* b = level.player->body();
        b->setTransform(Level::CTV(x, y), 0);
        b->setType(px::BodyType::Static);
    }
    // What a saw does to the ball: its body goes and its clip splits it.
    static void cutBall(Level_03& level) {
        px::Body* ball = leveltest::bodyOn(level, "beam1");
        ASSERT_TRUE(ball);
        level.world->destroyBody(ball);
        level.Child("beam1")->gotoAndPlay("destroy");
    }
};

} // namespace

TEST_F(Chapter2Level03, ACutBallLosesASecondLaterOnlyWherePlayerHasNoWayOn) {
    struct Case {
        double x, y;
        bool lost;
    };
    const Case cases[] = {
        {1043, -93, true},    // still before the stand
        {1399, -300, true},   // high, but not yet over the stand
        {1400, -220, false},  // over the stand, at the height line
        {1500, -219, true},   // over the stand, a pixel too low
        {1599, -219, true},
        {1601, -93, false},   // past it, on the floor
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.x) + ", " + std::to_string(c.y));
        Level::checkPoint = 2;
        Level_03 level;
        run(level, 2);
        holdPlayerAt(level, c.x, c.y);
        cutBall(level);
        run(level, 30);
        EXPECT_EQ(level.status, Level::PLAY) << "not judged before a second has passed";
        run(level, 2);
        EXPECT_EQ(level.status != Level::PLAY, c.lost);
    }
}

TEST_F(Chapter2Level03, AWholeBallLosesNothingWhereverThePlayerIs) {
    Level::checkPoint = 2;
    Level_03 level;
    run(level, 2);
    holdPlayerAt(level, 1043, -93);
    run(level, 60);
    EXPECT_EQ(level.status, Level::PLAY);
    EXPECT_EQ(level.beamDelay, 0);
}

TEST_F(Chapter2Level03, EachCheckpointBuildsTheMachinesAndBallAgainAndCullsTheBoxesBehind) {
    struct Case {
        int checkPoint;
        bool boxes;  // the patrolling boxes, both left of checkpoint 1
        bool standing;
    };
    const Case cases[] = {{0, true, true}, {1, false, true}, {2, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.checkPoint);
        Level::checkPoint = c.checkPoint;
        Level_03 level;
        for (const char* name : {"beam1", "blade1", "door1", "button1"})
            EXPECT_TRUE(leveltest::bodyOn(level, name)) << name;
        EXPECT_EQ(bool(leveltest::bodyOn(level, "roll1")), c.boxes);
        EXPECT_EQ(bool(leveltest::bodyOn(level, "roll2")), c.boxes);
        EXPECT_EQ(bool(leveltest::bodyOn(level, "roll3")), c.standing);
        EXPECT_EQ(level.beamDelay, 0);
    }
}

namespace {

class Chapter2Level03Takeoff : public ch1test::GameTest {
protected:
    static bool takeoffWon() {
        return app::Program::Data()["chapter2"]["achievements"][std::size_t(Level_03::kTakeoff - 1)] == true;
    }
};

} // namespace

// Up to the takeoff line gives nothing; a tenth of a pixel past it does (the
// body's metres hold 200 px only to a few millionths, hence 199.999).
TEST_F(Chapter2Level03Takeoff, ThePlayerPastX200EarnsItAndUpToItNot) {
    devtools::GamePlay play(stage, Level_03::ID, 1, app::Program::screen<chapter2::Game>());
    ASSERT_TRUE(play.game());
    auto* level = dynamic_cast<Level_03*>(play.game()->level.get());
    ASSERT_TRUE(level);
    level->player->body()->setType(px::BodyType::Static);
    level->player->body()->setTransform(Level::CTV(Level_03::TAKEOFF_X - 0.001, -318), 0);
    level->Update();
    ASSERT_NEAR(level->player->sprite->x(), Level_03::TAKEOFF_X, 0.01);
    EXPECT_FALSE(takeoffWon());
    level->player->body()->setTransform(Level::CTV(Level_03::TAKEOFF_X + 0.1, -318), 0);
    level->Update();
    EXPECT_TRUE(takeoffWon());
}
