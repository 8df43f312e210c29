// Chapter 2's creatures where they differ from chapter 1's: the jump modes by
// where the player is, landings within the jump delay, the player's contact
// scan without enemies, the lower side-hit line, and saw deaths.
#include "Chapter2Fixture.h"

#include <cmath>

#include "chapter2/GameObjects/Player.h"
#include "engine/physics/Contact.h"

using chapter1::GeomInfo;
using chapter1::LiveObject;
using Level1 = chapter1::Level;

namespace {

class Chapter2Creatures : public ch2test::Chapter2Test {
protected:
    void TearDown() override {
        // A static count, so without this reset one test's saw deaths would carry into the next.
        chapter2::Player::buzzTimes = 0;
        Chapter2Test::TearDown();
    }
    // The vertical speed a jump leaves, from a fall of 2 m/s.
    static double speedAfterJump(LiveObject& creature) {
        // Down is positive. A jump that sets the speed leaves -JUMP_VEL, one that adds to it
        // leaves 2 - JUMP_VEL, so the fall of 2 tells them apart. The sideways 1 shows whether the
        // jump leaves that part alone.
        creature.body()->setLinearVelocity({1, 2});
        // No jump delay is left over, so the jump is not refused.
        creature.prevJump = 0;
        creature.Jump();
        return creature.body()->linearVelocity().y;
    }
};

} // namespace

TEST_F(Chapter2Creatures, ThePlayerSetsItsJumpSpeedOnlyStrictlyInsideItsLevelsZone) {
    struct Case { int level; double x; bool setsSpeed; };
    // On level 9 x 500 sets the speed, while 400 and 900, the zone's edges, count as outside, as
    // does 950. Level 2 has no zone, so the same 500 only adds there.
    const Case cases[] = {{9, 500, true}, {9, 950, false}, {9, 400, false}, {9, 900, false},
                          {4, -800, true}, {13, -400, true}, {2, 500, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.level) + " x " + std::to_string(c.x));
        ch2test::TestLevel level(c.level, "c5test");
        // Only the sprite is moved, not the body: the jump takes the player's place from the
        // sprite, and no frame runs in between to put it back.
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
    // A jump starts the delay at its full length, from which it counts down to 0.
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
        // prevJump holds the time left, so a jump 0.05 s ago is JUMP_DELAY - 0.05. The ball
        // already rests on the ground and AIR is set by hand, so the next frame finds it landing.
        ball.prevJump = ball.JUMP_DELAY - c.sinceJump;
        run(level, 1);
        // Both cases end on the ground; the recent jump only suppresses justLanded.
        EXPECT_EQ(ball.condition, LiveObject::LAND);
        EXPECT_EQ(ball.justLanded, c.landed);
    }
}

TEST_F(Chapter2Creatures, APlayerRestingOnAnEnemyIsInTheAir) {
    ch2test::TestLevel level(2, "c5test");
    ch1test::TestCreature* enemy = creature(level, 300, -30, GeomInfo::Box(-30, -30, 30, 30), 50);
    enemy->enemy = true;
    // The enemy's top is at -30 - 30 = -60, so a ball of radius 20 rests at -80. It starts 1 px
    // higher.
    level.player->body()->setTransform(Level1::CTV(300, -81), 0);
    int airborne = 0;
    for (int i = 0; i < 30; ++i) {
        // Renewed before every frame, because the pause runs down as the level plays.
        level.player->kickAgainPause = 1;  // no stomp: the ball only rests there
        run(level, 1);
        // Adds 1 for each frame in the air; the sum must be 30, so a single frame counted as
        // landed fails the test.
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
    // At rest, so that the 15 px between the centres decides for a stomp, not the speed of a fall.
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
    // The ball is already dead, so the second call must leave the count at 1.
    ball.Buzz();
    EXPECT_EQ(chapter2::Player::buzzTimes, 1);
}

TEST_F(Chapter2Creatures, FallsAreNotCounted) {
    ch2test::TestLevel level(2, "c5test");
    level.player->Fall();
    // The sound shows that the fall did happen, so the zero below is not just a call without
    // effect.
    EXPECT_TRUE(heard("PlayerFall"));
    EXPECT_EQ(chapter1::Player::fallTimes, 0);
}

TEST_F(Chapter2Creatures, ADrownedCreaturesBubblesGoRightAboveTheBall) {
    ch2test::TestLevel level(2, "c5test");
    ch1test::TestCreature* box = creature(level, 300, -20, GeomInfo::Box(-15, -15, 15, 15));
    box->Drawn();
    ASSERT_TRUE(box->bubbles);
    // One index above the ball's sprite means drawn directly over it, with nothing in between.
    EXPECT_EQ(level.clip->getChildIndex(box->bubbles), level.clip->getChildIndex(level.player->sprite) + 1);
}

TEST_F(Chapter2Creatures, ACreaturesContactRestartsTheCrushSumAtMinus100SoOnlyTheContactsAfterItCount) {
    // The using declaration makes AddCrushImpulse callable from the test, so contacts can be fed
    // in one at a time without a physics step.
    struct Probe : ch1test::TestCreature {
        using TestCreature::TestCreature;
        using LiveObject::AddCrushImpulse;
    };
    // NaN: the contact of a creature (its impulse never counts).
    struct Case { const char* what; std::vector<double> impulses; double sum; };
    const double ofACreature = std::nan("");
    // A creature's contact throws away the sum so far and sets it to -100, and later land contacts
    // add to that: -100 + 104 = 4, and -100 + 50 + 56 = 6.
    const Case cases[] = {
        {"land only", {30}, 30},
        {"land, then a creature", {30, ofACreature}, -100},
        {"land, a creature, then land", {30, ofACreature, 104}, 4},
        {"a creature, then two of land", {ofACreature, 50, 56}, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ch2test::TestLevel level(2, "c5test");
        auto* self = level.Adopt(std::make_unique<Probe>(place(level, "self", 300, -20), GeomInfo::Circle(40)));
        ch1test::TestCreature* other = creature(level, 500, -20);
        px::Body* land = staticBox(level, 0, 0, 10, 10);
        // Passed to every call in turn, so each contact builds on the result of those before it
        // and their order matters.
        double sum = 0;
        for (double impulse : c.impulses) {
            px::Contact contact;
            contact.self = self->body();
            contact.other = std::isnan(impulse) ? other->body() : land;
            // The creature presses with 1000, far above the other numbers, so the sum would be
            // plainly wrong if that impulse were counted.
            contact.normalImpulses[0] = std::isnan(impulse) ? 1000 : impulse;
            self->AddCrushImpulse(contact, sum);
        }
        EXPECT_DOUBLE_EQ(sum, c.sum);
    }
}

TEST_F(Chapter2Creatures, TwoEnemiesPressingTheBallBetweenThemNeverCrushItTwoHeavyCratesDo) {
    struct Case { const char* what; bool enemies; bool crushed; };
    for (const Case& c : {Case{"two enemies", true, false}, Case{"two heavy crates", false, true}}) {
        SCOPED_TRACE(c.what);
        ch2test::TestLevel level(2, "c5test");
        level.player->body()->setTransform(Level1::CTV(300, -20), 0);
        std::vector<px::Body*> pressers;
        // 41 px to either side of the ball at 300: half a box (20) plus the ball's radius (20)
        // leaves a 1 px gap, so nothing overlaps at the start.
        for (double x : {259.0, 341.0}) {
            if (c.enemies) {
                ch1test::TestCreature* e = creature(level, x, -20, GeomInfo::Box(-20, -20, 20, 20), 60);
                e->enemy = true;
                pressers.push_back(e->body());
            } else {
                pressers.push_back(level.CreateBody({x, -20}, 0, px::BodyType::Dynamic, {60, 0.4, 0}, false,
                                                    GeomInfo::Box(-20, -20, 20, 20)));
            }
        }
        // Ends early once the ball is dead, so no more frames are played on a crushed ball.
        for (int i = 0; i < 20 && level.player->alive; ++i) {
            level.player->kickAgainPause = 1;  // no side hits: only the squeeze
            // The speeds are given again every frame, since the contact slows the pressers and the
            // squeeze would fade.
            pressers[0]->setLinearVelocity({12, 0});
            pressers[1]->setLinearVelocity({-12, 0});
            run(level, 1);
        }
        EXPECT_EQ(!level.player->alive, c.crushed);
    }
}
