// The level run: checkpoints and their culling, the right-edge win, the
// parallax, the score's two stages, NoWay, and the advert gate's handlers.
#include "Chapter1Fixture.h"

#include <cmath>

#include "chapter1/GameObjects/Star.h"

using namespace chapter1;
using ch1test::TestLevel;

namespace {

// The tests put the ball or the status where they need it, step whole frames with run, then read
// the outcome. Level::checkPoint and Level::score are static and outlive a level, so a test that
// starts from a checkpoint sets them before it builds one.
class LevelRun : public ch1test::Chapter1Test {
protected:
    // The stars map (stars at x 100, 345, 346 and 700) with checkpoints at
    // 345 and 1000.
    static std::unique_ptr<TestLevel> withCheckPoints() {
        // The checkpoints go in through the constructor's callback because an attempt that starts
        // from one is already culled and placed when the constructor returns; a test below reads
        // the ball's position before it runs a frame.
        return std::make_unique<TestLevel>(4, "stars", [](TestLevel& l) {
            l.CreateCheckPoint({345, -20});
            l.CreateCheckPoint({1000, -20});
        });
    }
    // Counts stars by their physics bodies, not by their art, so star art that stayed plain art is
    // left out. The cast gives null for other game objects, and the sort lets tests compare with a
    // plain list whatever the order of the bodies.
    static std::vector<double> starXs(Level& level) {
        std::vector<double> xs;
        for (px::Body* b : level.world->bodies())
            if (auto* s = dynamic_cast<Star*>(b->userPointer<GameObject>())) xs.push_back(s->sprite->x());
        std::sort(xs.begin(), xs.end());
        return xs;
    }
    // Moves the body alone, so the sprite stays behind until a frame runs. CTV turns level pixels
    // into world units of 30 px. The speed is cleared so that an earlier fall does not carry the
    // ball away from the spot under test.
    static void moveBall(Level& level, double x, double y) {
        level.player->body()->setTransform(Level::CTV(x, y), 0);
        level.player->body()->setLinearVelocity({0, 0});
    }
};

} // namespace

TEST_F(LevelRun, PassingACheckpointRaisesItsFlagBanksAndWinks) {
    auto level = withCheckPoints();
    auto flag1 = level->clip->getChild<px::MovieClip>("checkFlag1");
    ASSERT_TRUE(flag1);
    // One child lies between the flag and the ball, and the flag comes lower in the child order.
    EXPECT_EQ(level->clip->getChildIndex(flag1) + 2, level->clip->getChildIndex(level->player->sprite));
    EXPECT_EQ(flag1->currentFrame(), 1);
    EXPECT_EQ(flag1->x(), 345);
    EXPECT_EQ(flag1->y(), -2.5);  // 17.5 px below the point
    level->scoreBeforeCheckpoint = 150;
    // 360 is 15 px past the first checkpoint and far short of the second, so exactly one is taken
    // and the 150 pending points move into Level::score.
    moveBall(*level, 360, -20);
    run(*level, 1);
    EXPECT_EQ(Level::checkPoint, 1);
    EXPECT_TRUE(flag1->isPlaying());
    EXPECT_EQ(timesHeard("CheckPoint"), 1);
    EXPECT_EQ(Level::score, 150);
    EXPECT_EQ(level->scoreBeforeCheckpoint, 0);
    EXPECT_EQ(level->player->sprite->currentLabel(), "wink");
    run(*level, 5);
    EXPECT_EQ(timesHeard("CheckPoint"), 1);  // once per checkpoint
}

TEST_F(LevelRun, TwoCheckpointsPassedInOneFrameAreTakenInOrder) {
    auto level = withCheckPoints();
    level->scoreBeforeCheckpoint = 100;
    // One jump past both 345 and 1000, so a single frame has to go on to the second checkpoint
    // after taking the first. The first banks the 100 points and empties the pending score; the
    // second then banks 0, which is why the total is 100 and not 200.
    moveBall(*level, 1010, -20);
    run(*level, 1);
    EXPECT_EQ(Level::checkPoint, 2);
    EXPECT_EQ(timesHeard("CheckPoint"), 2);
    EXPECT_EQ(Level::score, 100);
}

TEST_F(LevelRun, AnAttemptFromACheckpointStartsThereWithAWallAndOnlyTheStarsAhead) {
    // The value counts checkpoints passed, so 1 means a start at the first, x 345. The 300 banked
    // points must survive both the building of the level and the run.
    Level::checkPoint = 1;
    Level::score = 300;
    auto level = withCheckPoints();
    EXPECT_EQ(starXs(*level), (std::vector<double>{346, 700}));  // 345 lies at the checkpoint: culled
    EXPECT_FALSE(level->clip->getChildByName("star1"));          // its art is gone
    EXPECT_TRUE(level->clip->getChildByName("star0") == nullptr);
    // The wall stands 50 px behind the checkpoint: 345 - 50.
    EXPECT_DOUBLE_EQ(level->leftBorder, 295);
    EXPECT_NEAR(level->player->body()->position().x * 30, 345, 1e-3);
    EXPECT_NEAR(level->player->body()->position().y * 30, -20, 1e-3);
    // A checkpoint passed in an earlier attempt shows its flag at frame 20 from the start, while
    // the one still ahead waits at frame 1.
    EXPECT_EQ(level->clip->getChild<px::MovieClip>("checkFlag1")->currentFrame(), 20);
    EXPECT_EQ(level->clip->getChild<px::MovieClip>("checkFlag2")->currentFrame(), 1);
    // The wall stops the ball going back.
    hold(37);
    run(*level, 60);
    // The sprite's x is its centre, so the bound is the wall plus about the ball's radius, with a
    // pixel of slack for the contact.
    EXPECT_GE(level->player->sprite->x(), 295 + 19);
    letGo(37);
    EXPECT_EQ(Level::score, 300);
}

TEST_F(LevelRun, CullingRemovesArtAtOrLeftOfTheCheckpointAndNeverOnLevelFifteen) {
    struct Case { int id; int checkPoint; double x; bool kept; };
    // With checkpoint 1 the limit is x 345 and is itself culled: 344 and 345 go, 346 stays. With
    // checkpoint 0 there is no limit. Level 15 keeps its art even far to the left, as 345 against
    // the second checkpoint at 1000.
    const Case cases[] = {{4, 1, 344, false}, {4, 1, 345, false}, {4, 1, 346, true},
                          {4, 0, 10, true},   {15, 1, 10, true},  {15, 2, 345, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.id) + " at " + std::to_string(c.x));
        Level::checkPoint = c.checkPoint;
        TestLevel level(c.id, "flat", [](TestLevel& l) {
            l.CreateCheckPoint({345, -20});
            l.CreateCheckPoint({1000, -20});
        });
        auto art = place(level, "box", c.x, -100);
        // OverCheckPoint answers and acts: true means the art stays, false means it has also been
        // taken off its parent. The parent is therefore checked after the call.
        EXPECT_EQ(level.OverCheckPoint(art), c.kept);
        EXPECT_EQ(art->parent() != nullptr, c.kept);
    }
}

TEST_F(LevelRun, LevelFifteenMakesNoStarsAndNeverWinsAtTheEdge) {
    // With no checkpoint passed nothing is culled, so the missing stars can be put down to the
    // level number alone.
    Level::checkPoint = 0;
    TestLevel level(15, "stars");
    EXPECT_TRUE(starXs(level).empty());
    EXPECT_TRUE(level.clip->getChildByName("ach1"));  // the art stays plain art
    moveBall(level, 1990, -20);
    run(level, 2);
    EXPECT_EQ(level.status, Level::PLAY);
}

TEST_F(LevelRun, BeyondTheRightBorderALiveBallWinsAtOnceWhenNoAdvertShows) {
    TestLevel level(2, "flat");
    EXPECT_DOUBLE_EQ(level.rightBorder, 2000 - 30);
    level.scoreBeforeCheckpoint = 200;
    // One pixel beyond the border at 1970, so the first frame already wins. The win banks the 200
    // pending points, and the second frame must neither bank them again nor repeat the sound.
    moveBall(level, 1971, -20);
    run(level, 1);
    EXPECT_EQ(level.status, Level::WIN);
    EXPECT_EQ(Level::score, 200);
    EXPECT_EQ(timesHeard("LevelCompleted"), 1);
    run(level, 1);  // a second call changes nothing
    EXPECT_EQ(timesHeard("LevelCompleted"), 1);
    EXPECT_EQ(Level::score, 200);
}

TEST_F(LevelRun, ADeadBallPassesNoCheckpointAndWinsNothing) {
    auto level = withCheckPoints();
    // The death comes before the move. At 1990 a live ball would pass both checkpoints, so an
    // untouched count and a status still at LOSE show that being dead is what stops it.
    level->player->Fall();
    moveBall(*level, 1990, -20);
    run(*level, 2);
    EXPECT_EQ(Level::checkPoint, 0);
    EXPECT_EQ(level->status, Level::LOSE);
    EXPECT_FALSE(heard("CheckPoint"));
    EXPECT_FALSE(heard("LevelCompleted"));
}

TEST_F(LevelRun, TheParallaxSlidesWideLayersAcrossTheFrame) {
    // Frame from x -1500, 3000 wide; the far layer 1240 px wide, the near one 640.
    TestLevel level(1, "parallax");
    level.clip->setPosition(0, 0);
    level.camera->setPosition(0, 0);
    // Called directly rather than through a frame, so the clip and camera positions set by hand
    // are the ones it works from.
    level.MoveBackgrounds();
    EXPECT_NEAR(level.back1->x(), -300, 1e-9);  // t = 0.5 of 1240 - 640
    EXPECT_NEAR(level.back1->y(), 0, 1e-9);
    EXPECT_NEAR(level.back2->x(), 0, 1e-9);     // as wide as the view: it does not scroll
    EXPECT_NEAR(level.back2->y(), 480, 1e-9);
    // With the level scrolled, the layers stay pinned to the screen.
    level.clip->setPosition(-700, 120);
    level.camera->setPosition(1500, 0);
    level.MoveBackgrounds();
    // The camera is now at the right end, so the far layer shows its last part: shifted by the
    // full 1240 - 640 = 600. The level's own scroll of -700 is cancelled by adding 700, which
    // leaves 100. The heights work the same way: 0 - 120 and 480 - 120.
    EXPECT_NEAR(level.back1->x(), 700 - 600, 1e-9);
    EXPECT_NEAR(level.back1->y(), -120, 1e-9);
    EXPECT_NEAR(level.back2->y(), 360, 1e-9);
}

TEST_F(LevelRun, PointsAreEarnedIntoTheAttemptAndBankedAtCheckpoints) {
    TestLevel level(1, "flat");
    level.EarnScore(100);
    level.EarnScore(0);
    // Zero and negative amounts are dropped, not subtracted, so the pending score stays at 100.
    level.EarnScore(-50);
    EXPECT_EQ(level.scoreBeforeCheckpoint, 100);
    // Banking moves the 100 and clears the pending score, so the next 200 stands alone instead of
    // making 300.
    level.PutIntoLevelScore();
    level.EarnScore(200);
    EXPECT_EQ(Level::score, 100);
    EXPECT_EQ(level.scoreBeforeCheckpoint, 200);
}

TEST_F(LevelRun, NoWayLosesOnceAndALaterDeathSetsItsOwnDelay) {
    TestLevel level(1, "flat");
    // The level has to be past its first frame, because a loss asked for in that frame is ignored,
    // as the last test here shows.
    run(level, 3);
    level.NoWay();
    EXPECT_EQ(level.status, Level::LOSE);
    EXPECT_DOUBLE_EQ(level.delay, 1.5);
    EXPECT_EQ(level.player->sprite->currentLabel(), "sad");
    level.NoWay();
    EXPECT_EQ(timesHeard("NeedReset"), 1);
    // NoWay sets the status without killing the ball. Status and alive are separate, which is why
    // a later death can still play its sound and replace the 1.5 delay with its own 1.0.
    EXPECT_TRUE(level.player->alive);
    level.player->Drawn();  // still alive: its death acts
    EXPECT_DOUBLE_EQ(level.delay, 1.0);
    EXPECT_TRUE(heard("PlayerDrown"));
    EXPECT_EQ(level.status, Level::LOSE);
}

TEST_F(LevelRun, NoWayAfterAWinChangesNothing) {
    TestLevel level(1, "flat");
    run(level, 2);
    level.Win();
    // A decided level does not change its outcome: WIN here stops NoWay, just as LOSE stops its
    // second call in the test above.
    level.NoWay();
    EXPECT_EQ(level.status, Level::WIN);
    EXPECT_FALSE(heard("NeedReset"));
}

TEST_F(LevelRun, ARuleThatLosesInTheFirstFrameIsReportedAndIgnored) {
    TestLevel level(1, "flat");
    // The rule asks for a loss whenever it is called. As the status is still PLAY after three
    // frames, it is not just put off until the second frame.
    level.rule = [](TestLevel& l) { l.NoWay(); };
    // The capture must exist before the frames run, since the report is written during the first
    // of them.
    px::LogCapture log;
    run(level, 3);
    EXPECT_TRUE(log.contains("first frame"));
    EXPECT_EQ(level.status, Level::PLAY);
    EXPECT_FALSE(heard("NeedReset"));
}
