// The player: its keys, the coyote and wedge jumps, braking, stomps and side
// hits, and its deaths.
#include "Chapter1Fixture.h"

#include <cmath>

using namespace chapter1;
using ch1test::TestCreature;
using ch1test::TestLevel;

namespace {

// The helpers set up one exact situation so that a frame or two decides the outcome. The world's y
// axis points down, so a negative vy is a ball going up, and 30 px make one world unit.
class PlayerTest : public ch1test::Chapter1Test {
protected:
    // The ball settled on the flat ground.
    std::unique_ptr<TestLevel> settled() {
        auto level = std::make_unique<TestLevel>(1, "flat");
        // Twenty frames let the ball drop and come to rest. The check is an EXPECT because a fatal
        // gtest assertion can't be used in a function that returns a value.
        run(*level, 20);
        EXPECT_EQ(level->player->condition, LiveObject::LAND);
        return level;
    }
    // Raising the ball means subtracting, as y grows downwards: 150 px is 5 units off y. The speed
    // is cleared so that the fall starts from rest.
    static void lift(Player& p, double px) {
        const px::Vec2 at = p.body()->position();
        p.body()->setTransform({at.x, at.y - px / 30}, 0);
        p.body()->setLinearVelocity({0, 0});
    }
    static double vy(const Player& p) { return p.body()->linearVelocity().y; }
    // An enemy ball of 40 px touching the player, its centre `below` px lower.
    TestCreature* enemyBelow(Level& level, double below) {
        const px::Point p = spritePos(*level.player);
        // The centres are put 39.8 px apart, just inside the 40 at which two such balls touch, so
        // the contact exists from the first step. For below = 20 this gives dx of about 34.4. The
        // enemy is always on the right, and below must stay within 39.8 either way or the root has
        // no real value.
        const double dx = std::sqrt(39.8 * 39.8 - below * below);
        TestCreature* e = creature(level, p.x + dx, p.y + below);
        e->enemy = true;
        return e;
    }
};

} // namespace

TEST_F(PlayerTest, KeysSetTheInputs) {
    struct Case { int code; bool left, right, up; };
    // Left and right have two keys and up has three; 40 must set nothing. Each case gets a level
    // of its own so that no input is left from the one before.
    const Case cases[] = {{37, true, false, false}, {65, true, false, false}, {39, false, true, false},
                          {68, false, true, false}, {38, false, false, true}, {87, false, false, true},
                          {32, false, false, true}, {40, false, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        TestLevel level(1, "flat");
        hold(c.code);
        run(level, 1);
        EXPECT_EQ(level.player->Left, c.left);
        EXPECT_EQ(level.player->Right, c.right);
        EXPECT_EQ(level.player->Up, c.up);
        letGo(c.code);
        // Inputs are read during a frame, so the release shows after one more frame and not at
        // letGo itself.
        run(level, 1);
        EXPECT_FALSE(level.player->Left || level.player->Right || level.player->Up);
    }
}

TEST_F(PlayerTest, TheBallRollsWhereItIsSteeredAndJumps) {
    auto level = settled();
    Player& p = *level->player;
    const double x0 = p.sprite->x();
    hold(39);
    run(*level, 30);
    EXPECT_GT(p.sprite->x(), x0 + 60);
    letGo(39);
    hold(38);
    run(*level, 2);
    EXPECT_LT(vy(p), -8.0);
    // A jump plays one of three sounds, and the test does not depend on which.
    EXPECT_TRUE(heard("PlayerJump1") || heard("PlayerJump2") || heard("PlayerJump3"));
}

TEST_F(PlayerTest, TheCoyoteWindowLetsAJumpFromTheAirForAFifthOfASecond) {
    {
        auto level = settled();
        Player& p = *level->player;
        lift(p, 150);  // as if it rolled off a ledge with the key released
        // This frame finds the ball in the air with the jump key up, which opens the window. The
        // jump then comes in the fifth frame after the lift, about 0.17 s at 30 frames a second,
        // still inside the 0.2 s.
        run(*level, 1);
        EXPECT_GT(p.jumpUpTime, 0.0);
        run(*level, 3);
        hold(38);
        run(*level, 1);
        EXPECT_LT(vy(p), -7.0);
        letGo(38);
    }
    {
        auto level = settled();
        Player& p = *level->player;
        lift(p, 150);
        run(*level, 7);  // 0.23 s: too late
        hold(38);
        run(*level, 1);
        // Still falling: the key pressed after the window has closed gives no upward speed.
        EXPECT_GT(vy(p), 0.0);
        letGo(38);
    }
    {
        // Leaving the ground with the key held opens no window.
        auto level = settled();
        Player& p = *level->player;
        hold(38);
        // Checked frame by frame, because the held key may make the ball jump again on each
        // landing, and a window open in any airborne frame would allow a second jump in mid-air.
        for (int i = 0; i < 60; ++i) {
            run(*level, 1);
            if (p.condition == LiveObject::AIR) {
                EXPECT_LE(p.jumpUpTime, 0.0);
            }
        }
        letGo(38);
    }
}

TEST_F(PlayerTest, AfterAnEnemyTouchTheCoyoteJumpWaitsButTheGroundJumpDoesNot) {
    auto level = settled();
    Player& p = *level->player;
    // Stands in for an enemy touch a moment ago. While this time runs, the jump from the air is
    // refused, so the ball keeps falling with the key held.
    p.kickUpTime = 1.0;
    lift(p, 150);
    run(*level, 1);
    hold(38);
    run(*level, 1);
    EXPECT_GT(vy(p), 0.0);
    letGo(38);
    run(*level, 40);
    ASSERT_EQ(p.condition, LiveObject::LAND);
    // Set again because the 40 frames of falling and landing have used the first value up. Now the
    // block is running while the ball is on the ground, and the jump must work all the same.
    p.kickUpTime = 1.0;
    hold(38);
    run(*level, 2);
    EXPECT_LT(vy(p), -7.0);
    letGo(38);
}

TEST_F(PlayerTest, OnTheGroundWithoutASteeringKeyTheBallBrakes) {
    auto level = settled();
    Player& p = *level->player;
    run(*level, 1);
    EXPECT_DOUBLE_EQ(p.body()->angularDamping(), Player::BRAKE_DAMPING);
    hold(37);
    run(*level, 1);
    EXPECT_DOUBLE_EQ(p.body()->angularDamping(), 0.0);
    letGo(37);
    // The position is in world units, so -10 is 300 px up, well clear of the ground.
    p.body()->setTransform({p.body()->position().x, -10}, 0);
    run(*level, 1);
    EXPECT_EQ(p.condition, LiveObject::AIR);
    EXPECT_DOUBLE_EQ(p.body()->angularDamping(), 0.0);  // never the base's 0.5
}

TEST_F(PlayerTest, WedgedBetweenTwoSteepSlopesTheBallStillJumps) {
    TestLevel level(1, "flat");
    // A V of two 60 degree slopes meeting at (600, -100).
    level.CreateBody({600, -100}, 0, px::BodyType::Static, {0, 0.4, 0}, false,
                     GeomInfo::Polygons({{{0, 0}, {-100, -173.2}, {-120, -173.2}, {-120, 0}},
                                         {{0, 0}, {120, 0}, {120, -173.2}, {100, -173.2}}}));
    Player& p = *level.player;
    // A ball of radius 20 touches both sides when its centre is 20 / sin 30° = 40 px above the
    // point of the V, so -140 sets it straight into the wedge.
    p.body()->setTransform(Level::CTV(600, -140), 0);
    run(level, 15);
    // Either flag will do, as the test does not fix which slope the ball leans on. A jump here has
    // to come from these flags' state, not from standing on flat ground.
    EXPECT_TRUE(p.rollDownLeft || p.rollDownRight);
    hold(38);
    run(level, 1);
    EXPECT_LT(vy(p), -7.0);
    letGo(38);
}

TEST_F(PlayerTest, TwentyPixelsAboveAnEnemysCentreIsAStompAndLowerASideHit) {
    {
        TestLevel level(1, "flat");
        Player& p = *level.player;
        p.body()->setTransform(Level::CTV(300, -300), 0);
        // The sprite is moved with the body because enemyBelow places the enemy from the sprite's
        // position, and no frame has yet brought the two together. At 300 px up the ground plays
        // no part.
        p.sprite->setPosition(300, -300);
        // Exactly 20 px still counts as a stomp; the second block uses 19 to show the other side
        // of the limit.
        TestCreature* e = enemyBelow(level, 20);
        run(level, 1);
        EXPECT_EQ(e->kicked, 1);  // stomped
        EXPECT_EQ(e->kicks, 0);
        // The stomp throws the ball up at 8 units a second; the tolerance leaves room for the one
        // frame of motion. Health stays at its full 30, while the side hit below takes 10.
        EXPECT_NEAR(vy(p), -8.0, 0.6);
        EXPECT_EQ(p.health, 30);
        EXPECT_DOUBLE_EQ(p.kickUpTime, Player::KICK_UP_BLOCK);
    }
    {
        TestLevel level(1, "flat");
        Player& p = *level.player;
        p.body()->setTransform(Level::CTV(300, -300), 0);
        p.sprite->setPosition(300, -300);
        TestCreature* e = enemyBelow(level, 19);
        run(level, 1);
        EXPECT_EQ(e->kicks, 1);  // it hurt the player
        EXPECT_EQ(e->kicked, 0);
        EXPECT_EQ(p.health, 20);
        EXPECT_TRUE(heard("PlayerDamage"));
        EXPECT_EQ(p.kickDirection, -1);  // the enemy is on the right
        EXPECT_NEAR(p.body()->linearVelocity().x, -5.0, 0.6);
        EXPECT_NEAR(vy(p), -7.0, 0.6);
        EXPECT_NEAR(e->body()->linearVelocity().x, 0.0, 0.6);  // the base kick leaves its speed
    }
}

TEST_F(PlayerTest, ABossIsStompedFromAnySideUnlessItIsAngry) {
    struct Case { double below; bool angry; bool stomp; };
    // A calm boss is stomped even at 10 px, where an ordinary enemy would hurt the ball. The angry
    // one, with its centre 20 px higher than the ball's, deals the hit instead.
    const Case cases[] = {{30, false, true}, {-20, true, false}, {10, false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.below);
        TestLevel level(1, "flat");
        Player& p = *level.player;
        p.body()->setTransform(Level::CTV(300, -300), 0);
        p.sprite->setPosition(300, -300);
        TestCreature* boss = enemyBelow(level, c.below);
        boss->boss = true;
        boss->angry = c.angry;
        run(level, 1);
        EXPECT_EQ(boss->kicked, c.stomp ? 1 : 0);
        EXPECT_EQ(boss->kicks, c.stomp ? 0 : 1);
    }
}

TEST_F(PlayerTest, ASideHitAtTenHealthKillsAndLosesTheLevel) {
    TestLevel level(1, "flat");
    Player& p = *level.player;
    // A side hit takes 10, so this one brings health to exactly 0, which already kills.
    p.health = 10;
    p.body()->setTransform(Level::CTV(300, -300), 0);
    p.sprite->setPosition(300, -300);
    enemyBelow(level, 0);
    run(level, 1);
    EXPECT_FALSE(p.alive);
    ASSERT_GE(sounds.size(), 2u);
    const auto damage = std::find(sounds.begin(), sounds.end(), "PlayerDamage");
    ASSERT_NE(damage, sounds.end());
    // The hit's own sound comes first and the death's follows directly, so the damage is dealt
    // before the death it causes.
    EXPECT_EQ(*(damage + 1), "PlayerAngel");
    EXPECT_EQ(level.status, Level::LOSE);
    EXPECT_DOUBLE_EQ(level.delay, 1.5);
}

TEST_F(PlayerTest, EachDeathHasItsSoundDelayAndCounterAndActsOnce) {
    struct Case {
        const char* name;
        // A pointer to the member function lets the same checks run for each way of dying.
        void (Player::*cause)();
        const char* sound;
        double delay;
        int drowned, fallen;
        const char* label;
    };
    const Case cases[] = {{"kill", &Player::Kill, "PlayerAngel", 1.5, 0, 0, "die"},
                          {"crush", &Player::Crush, "PlayerAngel", 1.5, 0, 0, "die"},
                          {"drown", &Player::Drawn, "PlayerDrown", 1.0, 1, 0, "water"},
                          {"fall", &Player::Fall, "PlayerFall", 0.9, 0, 1, "screw"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from a fresh fixture because the counters are static and the expected
        // numbers are absolute: drownTimes is 1 in the drown case and must be 0 again in the fall
        // case. gtest calls SetUp and TearDown around the whole test as well, so both must bear
        // repeated calls.
        SetUp();
        TestLevel level(1, "flat");
        Player& p = *level.player;
        (p.*c.cause)();
        EXPECT_EQ(timesHeard(c.sound), 1);
        EXPECT_DOUBLE_EQ(level.delay, c.delay);
        EXPECT_EQ(level.status, Level::LOSE);
        EXPECT_EQ(Player::drownTimes, c.drowned);
        EXPECT_EQ(Player::fallTimes, c.fallen);
        EXPECT_EQ(p.sprite->currentLabel(), c.label);
        // Whatever comes next finds the ball dead.
        const std::size_t heardSoFar = sounds.size();
        // The first death wins. Later ones must not play a sound, change the delay or raise a
        // counter, whichever death came first.
        p.Kill();
        p.Drawn();
        p.Fall();
        EXPECT_EQ(sounds.size(), heardSoFar);
        EXPECT_DOUBLE_EQ(level.delay, c.delay);
        EXPECT_EQ(Player::drownTimes + Player::fallTimes, c.drowned + c.fallen);
        TearDown();
    }
}
