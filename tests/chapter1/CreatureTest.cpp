// Creature physics: the contact scan, standing and the steep bands, the
// crush test, the drives, the jump, and the death causes.
#include "Chapter1Fixture.h"

#include <cmath>

#include "engine/physics/Fixture.h"

using namespace chapter1;
using ch1test::TestCreature;
using ch1test::TestLevel;

namespace {

// These tests place a creature against simple shapes, run a few updates and read the flags left by
// the contact scan. Starting positions mostly overlap the surface by a fraction of a pixel, so
// that contact exists from the first update and no time is lost falling into place.
class Creatures : public ch1test::Chapter1Test {
protected:
    // A long static slope rising to the right by `degrees`, its top surface
    // through (x, y); answers where a ball of 40 px resting on it has its centre.
    static px::Point slope(Level& level, double x, double y, double degrees) {
        // The box's top edge passes through the body's origin, so turning the body keeps (x, y) on
        // the surface. With y pointing down, a negative angle lifts the right-hand side.
        level.CreateBody({x, y}, -degrees, px::BodyType::Static, {0, 0.4, 0}, false, GeomInfo::Box(-300, 0, 300, 40));
        const double r = degrees * M_PI / 180;
        // The centre lies along the surface normal at 19.9 px instead of the full radius of 20,
        // which presses the ball 0.1 px into the slope. At 30 degrees the offset is 9.95 px left
        // and 17.23 px up. Negative degrees mirror the sideways part.
        return {x - 19.9 * std::sin(r), y - 19.9 * std::cos(r)};
    }
};

} // namespace

// The normal points from the surface towards the creature, and the angle says on which side it is
// touched: 0 below, negative to the left, positive to the right. Straight overhead gives -180 and
// not 180, so it counts with the left side.
TEST(ContactAngle, MeasuresWhereTheCreatureIsTouched) {
    struct Case { px::Vec2 normal; double angle; };
    const double h = std::sqrt(0.5);
    const Case cases[] = {
        {{0, -1}, 0},      // floor below
        {{1, 0}, -90},     // wall on the left
        {{-1, 0}, 90},     // wall on the right
        {{0, 1}, -180},    // straight overhead
        {{h, -h}, -45},    // floor rising to the left
        {{-h, -h}, 45},    // floor rising to the right
        {{0.01, 1}, -179.43},  // overhead, a little to the left
        {{-0.01, 1}, 179.43},  // overhead, a little to the right
    };
    for (const Case& c : cases) EXPECT_NEAR(LiveObject::ContactAngle(c.normal), c.angle, 0.01) << c.normal.x << "," << c.normal.y;
}

TEST_F(Creatures, StandsOnGroundUpToSeventyFiveDegreesAndRollsDownAboveFortyFive) {
    struct Case { double degrees; int condition; bool rollDownRight; };
    // The angles lie just either side of 45 and 75 degrees. Between those limits the creature
    // still counts as on land but also has a roll-down flag; beyond 75 it is in the air and the
    // flag is off again. rollDownRight belongs to ground rising to the right.
    const Case cases[] = {{0, LiveObject::LAND, false},   {30, LiveObject::LAND, false}, {44.9, LiveObject::LAND, false},
                          {45.1, LiveObject::LAND, true}, {74.9, LiveObject::LAND, true}, {75.1, LiveObject::AIR, false},
                          {85, LiveObject::AIR, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.degrees);
        TestLevel level(1, "flat");
        const px::Point at = slope(level, 400, -300, c.degrees);
        TestCreature* ball = creature(level, at.x, at.y);
        run(level, 1);
        EXPECT_EQ(ball->condition, c.condition);
        EXPECT_EQ(ball->rollDownRight, c.rollDownRight);
        EXPECT_FALSE(ball->rollDownLeft);
        // The mirrored slope rolls down on the left.
        TestLevel mirrored(1, "flat");
        const px::Point m = slope(mirrored, 400, -300, -c.degrees);
        TestCreature* other = creature(mirrored, m.x, m.y);
        run(mirrored, 1);
        EXPECT_EQ(other->condition, c.condition);
        EXPECT_EQ(other->rollDownLeft, c.rollDownRight);
    }
}

TEST_F(Creatures, OnSteepGroundOnlyTheTorqueDrives) {
    TestLevel level(1, "flat");
    const px::Point at = slope(level, 400, -300, 60);
    TestCreature* ball = creature(level, at.x, at.y);
    ball->Right = ball->Up = true;
    run(level, 1);
    ASSERT_TRUE(ball->rollDownRight);
    // prevJump stays at or below zero as long as no jump has been made, so it shows that holding
    // Up had no effect.
    EXPECT_LE(ball->prevJump, 0.0);  // no jump from roll-down ground
    // Rolling down this slope goes left and turns the ball anticlockwise, which is negative. A
    // spin that grows must therefore come from the drive to the right.
    const double w = ball->body()->angularVelocity();
    run(level, 1);
    EXPECT_GT(ball->body()->angularVelocity(), w);  // the torque still spins it
}

TEST_F(Creatures, AWallAloneIsNoGroundAndASpinningCreatureThereIsDamped) {
    TestLevel level(1, "flat");
    staticBox(level, 100, -400, 120, -100);
    // The ball's right edge is at 100.2, overlapping the wall by 0.2 px.
    TestCreature* ball = creature(level, 80.2, -300);
    // 15 is above the creature's MAX_ANGULAR_VEL of 10, and the 5 set further down is below it.
    // The second half checks that the damping is taken off again once the spin is low.
    ball->body()->setAngularVelocity(15);
    run(level, 1);
    EXPECT_EQ(ball->condition, LiveObject::AIR);
    EXPECT_TRUE(ball->stackRight);
    EXPECT_FALSE(ball->stackLeft);
    EXPECT_DOUBLE_EQ(ball->body()->firstFixture()->friction(), 0.0);
    EXPECT_DOUBLE_EQ(ball->body()->angularDamping(), 0.5);

    ball->body()->setAngularVelocity(5);
    run(level, 1);
    EXPECT_DOUBLE_EQ(ball->body()->angularDamping(), 0.0);
}

TEST_F(Creatures, ACeilingOverheadSetsTheLeftStackFlag) {
    TestLevel level(1, "flat");
    staticBox(level, 0, -420, 400, -400);
    // The ball's top is at -400.2, just inside the ceiling. Touch straight overhead has the angle
    // -180, on the negative side like a wall on the left, hence the left flag.
    TestCreature* ball = creature(level, 200, -380.2);
    run(level, 1);
    EXPECT_TRUE(ball->stackLeft);
    EXPECT_FALSE(ball->stackRight);
    EXPECT_EQ(ball->condition, LiveObject::AIR);
}

TEST_F(Creatures, LandingIsReportedForOneUpdate) {
    TestLevel level(1, "flat");
    TestCreature* ball = creature(level, 300, -100);
    int landings = 0, frames = 0;
    while (frames++ < 90) {
        run(level, 1);
        // justLanded is a flag, so the sum counts the updates that had it set. A flag left on
        // while the ball lies still would push it above 1.
        landings += ball->justLanded;
    }
    EXPECT_EQ(ball->condition, LiveObject::LAND);
    EXPECT_EQ(landings, 1);
}

TEST_F(Creatures, AHeavyBlockCrushesButCreaturesAddNothingToTheSum) {
    {
        TestLevel level(1, "flat");
        TestCreature* box = creature(level, 300, -18, GeomInfo::Box(-18, -18, 18, 18));
        // Both this block and the light crate below start 4 px above the creature, so weight makes
        // the difference: 11.1 square metres at density 50 is a mass of about 556, against 0.9 for
        // the crate.
        level.CreateBody({300, -90}, 0, px::BodyType::Dynamic, {50, 0.4, 0}, false, GeomInfo::Box(-50, -50, 50, 50));
        run(level, 30);
        // The crushes counter goes up on every call, dead or alive, so 1 also means that Crush was
        // not called again after the death.
        EXPECT_EQ(box->crushes, 1);
        EXPECT_FALSE(box->alive);
        EXPECT_EQ(box->body(), nullptr);  // a kill takes the body out of the world
    }
    {
        TestLevel level(1, "flat");
        TestCreature* box = creature(level, 300, -18, GeomInfo::Box(-18, -18, 18, 18));
        level.CreateBody({300, -60}, 0, px::BodyType::Dynamic, {0.5, 0.4, 0}, false, GeomInfo::Box(-20, -20, 20, 20));
        run(level, 30);
        EXPECT_EQ(box->crushes, 0);  // a light crate rests on it
    }
    {
        // Squeezed between two heavy creatures, in the air: no impulse counts.
        TestLevel level(1, "flat");
        TestCreature* middle = creature(level, 300, -300, GeomInfo::Box(-18, -18, 18, 18));
        // The neighbours start 0.2 px from the middle box, and density 60 gives each a mass of
        // about 86. Only the rule that creatures are left out of the sum keeps their blow from
        // crushing it.
        TestCreature* left = creature(level, 263.8, -300, GeomInfo::Box(-18, -18, 18, 18), 60);
        TestCreature* right = creature(level, 336.2, -300, GeomInfo::Box(-18, -18, 18, 18), 60);
        left->body()->setLinearVelocity({12, 0});
        right->body()->setLinearVelocity({-12, 0});
        // Three updates are enough for the collision and too few for the boxes to reach the floor,
        // whose push would confuse the result.
        run(level, 3);
        EXPECT_EQ(middle->crushes, 0);
    }
}

TEST_F(Creatures, TheGroundDriveFadesBetweenTheHardAndTheMaximumSpeed) {
    TestLevel level(1, "flat");
    TestCreature* ball = creature(level, -300, -20);
    ball->Right = true;
    double top = 0;
    for (int i = 0; i < 150; ++i) {
        run(level, 1);
        // The highest speed is kept, since the final one alone would miss an earlier overshoot.
        top = std::max(top, ball->body()->linearVelocity().x);
    }
    // Passing LAND_HARD_VEL (7) shows that the drive goes on beyond it, and staying near
    // LAND_MAX_VEL (11) shows that it fades out.
    EXPECT_GT(top, ball->LAND_HARD_VEL);
    EXPECT_LT(top, ball->LAND_MAX_VEL + 0.5);
    EXPECT_GT(ball->body()->position().x * 30, 0.0);
}

TEST_F(Creatures, InTheAirTheDriveStopsAtItsLimitAndTheTorqueAtItsSpin) {
    TestLevel level(1, "flat");
    TestCreature* ball = creature(level, 0, -350);
    ball->body()->setLinearVelocity({5, 0});  // beyond AIR_MAX_VEL_X already
    ball->Right = true;
    run(level, 2);
    // The drive adds nothing beyond its limit of 4, though it does not have to slow a creature
    // that is already faster. Pushing the other way still works, as the next steps show.
    EXPECT_LE(ball->body()->linearVelocity().x, 5.0 + 1e-6);
    ball->Right = false;
    ball->Left = true;
    run(level, 4);  // inputs act from the next step
    EXPECT_LT(ball->body()->linearVelocity().x, 5.0);
    EXPECT_LT(ball->body()->angularVelocity(), 0.0);  // anticlockwise
}

TEST_F(Creatures, AJumpAddsItsSpeedHalvedWhenAlreadyRisingFast) {
    struct Case { double vy, after; };
    // A jump adds 9.55 upwards on top of the present speed. Rising at 2 still gets all of it, 3.5
    // gets three quarters and 5 or more gets half: -3.5 - 7.16 = -10.66. Falling at 3 is not
    // cancelled first, so the result is -6.55.
    const Case cases[] = {{0, -9.55}, {-2, -11.55}, {-3.5, -3.5 - 0.75 * 9.55}, {-5, -5 - 0.5 * 9.55}, {-8, -8 - 0.5 * 9.55},
                          {3, 3 - 9.55}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.vy);
        TestLevel level(1, "flat");
        TestCreature* ball = creature(level, 0, -300);
        ball->body()->setLinearVelocity({0, c.vy});
        ball->Jump();
        EXPECT_NEAR(ball->body()->linearVelocity().y, c.after, 1e-4);
        // No update runs between the two calls, so no time has passed for the creature.
        ball->Jump();  // within 0.1 s: nothing
        EXPECT_NEAR(ball->body()->linearVelocity().y, c.after, 1e-4);
    }
}

TEST_F(Creatures, ACreatureOutOfControlHasNoInputs) {
    TestLevel level(1, "flat");
    TestCreature* ball = creature(level, 0, -20);
    // The ball settles on the floor first; otherwise being in the air could be the reason for the
    // missing jump.
    run(level, 10);
    ball->control = false;
    ball->Right = ball->Up = true;
    // The update itself clears the inputs, so flags set from outside do not last while control is
    // off.
    run(level, 1);
    EXPECT_FALSE(ball->Right);
    EXPECT_FALSE(ball->Up);
    EXPECT_LE(ball->prevJump, 0.0);
}

TEST_F(Creatures, CreaturesIgnoreThePlayersBody) {
    TestLevel level(1, "flat");
    TestCreature* box = creature(level, level.player->sprite->x(), -58, GeomInfo::Box(-17, -17, 17, 17));
    box->Right = true;
    bool everLand = false;
    for (int i = 0; i < 10; ++i) {
        run(level, 1);
        // Gathered over all ten updates, because a single frame of LAND would go unseen if only
        // the last were checked.
        everLand |= box->condition == LiveObject::LAND;
    }
    EXPECT_FALSE(everLand);  // it rests on the ball only
}

TEST_F(Creatures, DeathCausesActOnceAndLeaveTheBodyWhereTheyShould) {
    TestLevel level(1, "flat");
    TestCreature* killed = creature(level, 0, -100);
    // The tilt is there to show that Kill sets the sprite upright again for its "die" label.
    killed->sprite->setRotation(40);
    killed->Kill();
    EXPECT_FALSE(killed->alive);
    EXPECT_EQ(killed->body(), nullptr);
    EXPECT_EQ(killed->sprite->rotation(), 0);
    EXPECT_EQ(killed->sprite->currentLabel(), "die");
    // The first cause of death wins: later ones must not count, change anything or create bubbles.
    // The test creature counts kills, drownings and falls only while still alive.
    killed->Kill();
    killed->Drawn();
    killed->Fall();
    EXPECT_EQ(killed->kills, 1);
    EXPECT_EQ(killed->drownings + killed->falls, 0);
    EXPECT_EQ(killed->bubbles, nullptr);

    TestCreature* drowned = creature(level, 200, -100);
    drowned->Drawn();
    ASSERT_TRUE(drowned->bubbles);
    // Checked before anything else joins the clip, since the bubbles are the topmost child only
    // until the next one is added.
    EXPECT_EQ(level.clip->getChildAt(level.clip->numChildren() - 1), drowned->bubbles);
    EXPECT_EQ(drowned->sprite->currentLabel(), "water");
    // Unlike a kill, drowning keeps the body in the world, so the creature goes on moving and the
    // bubbles have something to follow. A fall keeps it too.
    ASSERT_TRUE(drowned->body());
    run(level, 20);
    EXPECT_EQ(drowned->bubbles->x(), drowned->sprite->x());  // the bubbles follow the floating body
    EXPECT_EQ(drowned->bubbles->y(), drowned->sprite->y());
    EXPECT_GT(drowned->sprite->y(), -100.0);

    TestCreature* fallen = creature(level, 400, -100);
    fallen->Fall();
    EXPECT_FALSE(fallen->alive);
    EXPECT_TRUE(fallen->body());
}

TEST_F(Creatures, AHitTakesTenHealthAndKillsAtNone) {
    TestLevel level(1, "flat");
    TestCreature* weak = creature(level, 0, -100);
    weak->health = 10;
    // The hit takes the health from 10 to 0, which kills at once. The tougher creature below drops
    // from 20 to 10, lives on, and gets a pause of KICK_AGAIN_DELAY.
    weak->WasKicked();
    EXPECT_EQ(weak->health, 0);
    EXPECT_FALSE(weak->alive);
    EXPECT_EQ(weak->kills, 1);

    TestCreature* tough = creature(level, 200, -100);
    tough->health = 20;
    tough->WasKicked();
    EXPECT_EQ(tough->health, 10);
    EXPECT_TRUE(tough->alive);
    EXPECT_EQ(tough->sprite->currentLabel(), "pine");
    EXPECT_DOUBLE_EQ(tough->kickAgainPause, LiveObject::KICK_AGAIN_DELAY);
}
