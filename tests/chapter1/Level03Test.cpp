// Level 3's own mechanism, built from the game's own map: the pool that
// drowns the ball but holds the stone ball as a stepping stone, what a
// restart from the ledge keeps, and the "ach1" star earned through the game
// screen. What every level must hold is the every-level test's.
#include "Chapter1Fixture.h"
#include "GameFixture.h"
#include "support/LevelChecks.h"

#include "chapter1/Levels/Level_03.h"
#include "devtools/GamePlay.h"
#include "devtools/WalkthroughRunner.h"

using namespace chapter1;

namespace {

class Level03 : public ch1test::GameLevelTest {
protected:
    static double surfaceOf(const Level& level) { return level.clip->getChildByName("water1")->y(); }
    static void put(px::Body* b, double x, double y) {
        b->setTransform(Level::CTV(x, y), 0);
        b->setLinearVelocity({0, 0});
        b->setAwake(true);
    }
};

class Level03Game : public ch1test::GameTest {};

} // namespace

// A ball dropped anywhere into the pool drowns: its floor lies deeper than
// the ball's radius from wall to wall.
TEST_F(Level03, TheBallDrownsAnywhereInThePool) {
    for (const double x : {812.0, 860.0, 900.0, 950.0, 996.0}) {
        SCOPED_TRACE(x);
        SetUp();
        Level_03 level;
        run(level, 1);
        put(leveltest::bodyOn(level, "ball1"), 465, -428);  // the stone ball stays on its ledge
        put(level.player->body(), x, surfaceOf(level) - 30);
        run(level, 60);
        EXPECT_FALSE(level.player->alive);
        EXPECT_EQ(level.status, Level::LOSE);
        TearDown();
    }
}

// Rolled in from the near bank, the stone ball sinks against the far wall
// with its top well above the surface, and the ball stands on it dry.
TEST_F(Level03, TheStoneBallSettlesAgainstTheFarWallAsAStepAboveTheWater) {
    Level_03 level;
    run(level, 1);
    px::Body* stone = leveltest::bodyOn(level, "ball1");
    ASSERT_TRUE(stone);
    put(stone, 790, -160);
    stone->setLinearVelocity({4, 0});
    run(level, 240);
    const double surface = surfaceOf(level);
    const double top = stone->position().y * Level::PTM - 50;
    EXPECT_GT(stone->position().x * Level::PTM, 940);
    EXPECT_LT(top, surface - 55) << "its top stands out of the water";
    put(level.player->body(), stone->position().x * Level::PTM, top - 25);
    run(level, 60);
    EXPECT_TRUE(level.player->alive);
    EXPECT_EQ(level.status, Level::PLAY);
}

// A restart on the ledge keeps the stone ball, the pool and the second box;
// the first box and the "ach1" star, behind the checkpoint, are gone.
TEST_F(Level03, FromTheLedgeTheStoneBallIsAheadAndWhatLiesBehindIsGone) {
    Level::checkPoint = 1;
    Level_03 level;
    ASSERT_TRUE(leveltest::bodyOn(level, "ball1"));
    EXPECT_GT(leveltest::bodyOn(level, "ball1")->position().x * Level::PTM - 50, level.leftBorder);
    EXPECT_FALSE(level.clip->getChildByName("littleBox1"));
    EXPECT_FALSE(level.clip->getChildByName("ach1"));
    EXPECT_TRUE(level.clip->getChildByName("littleBox2"));
    EXPECT_TRUE(level.clip->getChildByName("water1"));
}

// The walkthrough from the start takes the "ach1" star: achievement 1 is won
// through the real game screen.
TEST_F(Level03Game, TheWalkthroughsRunningJumpWinsAchievementOne) {
    std::string error;
    const auto wt = devtools::Walkthrough::load(std::string(PELLIX_SOURCE_DIR) +
                                                    "/tests/walkthroughs/chapter1/level03.txt", error);
    ASSERT_TRUE(wt) << error;
    ASSERT_FALSE(won(1));
    devtools::GamePlay play(stage, 3, 0);
    const auto result = devtools::WalkthroughRunner::run(*wt, play);
    ASSERT_TRUE(result.ok) << result.message;
    EXPECT_TRUE(won(1));
}
