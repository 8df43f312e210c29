// Chapter 2's creatures where they differ from chapter 1's: the jump modes by
// where the player is, landings within the jump delay, the player's contact
// scan without enemies, the lower side-hit line, and saw deaths.
#include "Chapter2Fixture.h"

#include "chapter2/GameObjects/Player.h"

using chapter1::GeomInfo;
using chapter1::LiveObject;
using Level1 = chapter1::Level;

namespace {

class Chapter2Creatures : public ch2test::Chapter2Test {
protected:
    void TearDown() override {
        chapter2::Player::buzzTimes = 0;
        Chapter2Test::TearDown();
    }
    // The vertical speed a jump leaves, from a fall of 2 m/s.
    static double speedAfterJump(LiveObject& creature) {
        creature.body()->setLinearVelocity({1, 2});
        creature.prevJump = 0;
        creature.Jump();
        return creature.body()->linearVelocity().y;
    }
};

} // namespace

TEST_F(Chapter2Creatures, ThePlayerSetsItsJumpSpeedOnlyStrictlyInsideItsLevelsZone) {
    struct Case { int level; double x; bool setsSpeed; };
    const Case cases[] = {{9, 500, true}, {9, 950, false}, {9, 400, false}, {9, 900, false},
                          {4, -800, true}, {13, -400, true}, {2, 500, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.level) + " x " + std::to_string(c.x));
        ch2test::TestLevel level(c.level, "c5test");
        level.player->sprite->setX(c.x);
        const double jump = level.player->JUMP_VEL;
        EXPECT_NEAR(speedAfterJump(*level.player), c.setsSpeed ? -jump : 2 - jump, 1e-4);
        EXPECT_NEAR(level.player->body()->linearVelocity().x, 1, 1e-4);
    }
}

TEST_F(Chapter2Creatures, EveryOtherCreatureSetsItsJumpSpeedAndChapterOnesAddTo) {
    ch2test::TestLevel level(2, "c5test");
    ch1test::TestCreature* box = creature(level, 300, -20, GeomInfo::Box(-15, -15, 15, 15));
    EXPECT_NEAR(speedAfterJump(*box), -box->JUMP_VEL, 1e-4);
    EXPECT_NEAR(box->prevJump, box->JUMP_DELAY, 1e-12);
}

TEST_F(Chapter2Creatures, ALandingWithinTheJumpDelayIsNoLanding) {
    struct Case { double sinceJump; bool landed; };
    for (const Case& c : {Case{0.05, false}, Case{0.1, true}}) {
        SCOPED_TRACE(c.sinceJump);
        ch2test::TestLevel level(2, "c5test");
        run(level, 10);  // the ball rests on the ground
        LiveObject& ball = *level.player;
        ball.condition = LiveObject::AIR;
        ball.prevJump = ball.JUMP_DELAY - c.sinceJump;
        run(level, 1);
        EXPECT_EQ(ball.condition, LiveObject::LAND);
        EXPECT_EQ(ball.justLanded, c.landed);
    }
}

TEST_F(Chapter2Creatures, APlayerRestingOnAnEnemyIsInTheAir) {
    ch2test::TestLevel level(2, "c5test");
    ch1test::TestCreature* enemy = creature(level, 300, -30, GeomInfo::Box(-30, -30, 30, 30), 50);
    enemy->enemy = true;
    level.player->body()->setTransform(Level1::CTV(300, -81), 0);
    int airborne = 0;
    for (int i = 0; i < 30; ++i) {
        level.player->kickAgainPause = 1;  // no stomp: the ball only rests there
        run(level, 1);
        airborne += level.player->condition == LiveObject::AIR;
    }
    EXPECT_NEAR(level.player->sprite->y(), -80, 3) << "still on the enemy";
    EXPECT_EQ(airborne, 30);
}

TEST_F(Chapter2Creatures, FifteenPixelsAboveAnEnemysCentreIsAStomp) {
    ch2test::TestLevel level(2, "c5test");
    ch1test::TestCreature* enemy = creature(level, 300, -20, GeomInfo::Circle(40), 50);
    enemy->enemy = true;
    run(level, 5);
    // Overlapping, so that the two touch in the next step.
    level.player->body()->setTransform(Level1::CTV(300, enemy->sprite->y() - 15), 0);
    level.player->body()->setLinearVelocity({0, 0});
    run(level, 1);
    EXPECT_EQ(enemy->kicked, 1) << "stomped";
    EXPECT_EQ(level.player->health, 30);
}

TEST_F(Chapter2Creatures, ASawKillsThroughBuzzAndCountsOnlyWhileTheBallLives) {
    ch2test::TestLevel level(2, "c5test");
    auto& ball = static_cast<chapter2::Player&>(*level.player);
    ball.Buzz();
    EXPECT_FALSE(ball.alive);
    EXPECT_EQ(chapter2::Player::buzzTimes, 1);
    EXPECT_TRUE(heard("PlayerAngel"));
    EXPECT_EQ(level.delay, 1.5);
    ball.Buzz();
    EXPECT_EQ(chapter2::Player::buzzTimes, 1);
}

TEST_F(Chapter2Creatures, FallsAreNotCounted) {
    ch2test::TestLevel level(2, "c5test");
    level.player->Fall();
    EXPECT_TRUE(heard("PlayerFall"));
    EXPECT_EQ(chapter1::Player::fallTimes, 0);
}

TEST_F(Chapter2Creatures, ADrownedCreaturesBubblesGoRightAboveTheBall) {
    ch2test::TestLevel level(2, "c5test");
    ch1test::TestCreature* box = creature(level, 300, -20, GeomInfo::Box(-15, -15, 15, 15));
    box->Drawn();
    ASSERT_TRUE(box->bubbles);
    EXPECT_EQ(level.clip->getChildIndex(box->bubbles), level.clip->getChildIndex(level.player->sprite) + 1);
}
