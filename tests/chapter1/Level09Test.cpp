// Level 9's own mechanisms and rules, built from the game's own map: the
// catapult's geared capstan and arm, the held box of the start, and the
// lost crate and plank. What every level must hold is the every-level test's.
#include "Chapter1Fixture.h"
#include "support/LevelChecks.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "chapter1/GameObjects/RollBox.h"
#include "chapter1/Levels/Level_09.h"
#include "engine/physics/Fixture.h"
#include "engine/physics/GearJoint.h"
#include "engine/physics/RevoluteJoint.h"

using namespace chapter1;

namespace {

constexpr double kArmLower = -0.41879895051282756;
constexpr double kArmUpper = -0.03;

class Level09 : public ch1test::GameLevelTest {
protected:
    static px::Body* body(const Level& level, const std::string& child) {
        px::Body* b = leveltest::bodyOn(level, child);
        EXPECT_TRUE(b) << child;
        return b;
    }
    // The arm's pin on the stand and the gear over the two pins.
    static px::RevoluteJoint* armPin(const Level& level) {
        for (px::Joint* j : level.world->joints())
            if (j->kind() == px::JointKind::Revolute && j->bodyB() == leveltest::bodyOn(level, "jumpPlane"))
                return j->as<px::RevoluteJoint>();
        return nullptr;
    }
    static px::GearJoint* gear(const Level& level) {
        for (px::Joint* j : level.world->joints())
            if (j->kind() == px::JointKind::Gear) return j->as<px::GearJoint>();
        return nullptr;
    }
    // Spins the capstan with a torque for some frames; the arm's angles
    // seen on the way, the lowest and the highest.
    struct Range {
        double low = 1e9, high = -1e9;
    };
    static Range turnCapstan(Level& level, double torque, int frames) {
        px::Body* cross = leveltest::bodyOn(level, "cross");
        const px::RevoluteJoint* pin = armPin(level);
        Range seen;
        for (int i = 0; i < frames; ++i) {
            cross->applyTorque(torque);
            run(level, 1);
            seen.low = std::min(seen.low, pin->angle());
            seen.high = std::max(seen.high, pin->angle());
        }
        return seen;
    }
    static void holdAt(Level& level, const std::string& child, double y) {
        px::Body* b = leveltest::bodyOn(level, child);
        b->setTransform(Level::CTV(b->position().x * Level::PTM, y), 0);
        b->setLinearVelocity({0, 0});
        b->setType(px::BodyType::Static);  // held where the case puts it
    }
};

} // namespace

// The capstan and the arm are pinned to the stand, and the gear couples the
// two pins at ratio 10: the capstan's pin first, the arm's second.
TEST_F(Level09, TheGearCouplesTheCapstansPinToTheArmsPinAtTen) {
    Level_09 level;
    const px::GearJoint* g = gear(level);
    ASSERT_TRUE(g);
    EXPECT_EQ(g->bodyA(), body(level, "cross"));
    EXPECT_EQ(g->bodyB(), body(level, "jumpPlane"));
    EXPECT_DOUBLE_EQ(g->ratio(), 10);
    EXPECT_FALSE(g->collideConnected());
    const px::Body* stand = body(level, "plane2");
    ASSERT_TRUE(g->joint1() && g->joint2());
    EXPECT_EQ(g->joint1()->bodyA(), stand);
    EXPECT_EQ(g->joint1()->bodyB(), body(level, "cross"));
    EXPECT_EQ(g->joint2()->bodyA(), stand);
    EXPECT_EQ(g->joint2()->bodyB(), body(level, "jumpPlane"));
    const px::RevoluteJoint* pin = armPin(level);
    ASSERT_TRUE(pin);
    EXPECT_TRUE(pin->limitEnabled());
    EXPECT_FLOAT_EQ(pin->lowerLimit(), kArmLower);  // the engine keeps them in float
    EXPECT_FLOAT_EQ(pin->upperLimit(), kArmUpper);
}

// The arm starts at 0, outside its range: its stop winds it in within the
// first second, and the capstan with it, ten times as far the other way.
// Turned clockwise, the capstan raises the arm ten times slower to its upper
// stop; turned back, it lowers it to the lower one. A stop holds within the
// engine's angular slop (2 degrees): struck hard, the arm gives that much.
TEST_F(Level09, TheArmStaysBetweenItsStopsAndTheCapstanTurnsTenTimesAsFar) {
    constexpr double kSlop = 2 * M_PI / 180 + 1e-3;
    Level_09 level;
    const px::RevoluteJoint* pin = armPin(level);
    px::Body* cross = body(level, "cross");
    ASSERT_TRUE(pin && cross);
    const double crossAtStart = cross->angle();
    run(level, 30);
    EXPECT_LE(pin->angle(), kArmUpper + 0.01);
    EXPECT_GT(cross->angle() - crossAtStart, 0.2) << "wound clockwise with the arm";

    const double arm0 = pin->angle(), cross0 = cross->angle();
    for (int i = 0; i < 60 && pin->angle() > -0.3; ++i) {
        cross->applyTorque(8);
        run(level, 1);
    }
    ASSERT_LE(pin->angle(), -0.3) << "anticlockwise";
    // The gear gives a little under load, as the stops do.
    EXPECT_NEAR((cross->angle() - cross0) / (pin->angle() - arm0), -10, 0.8);

    const Range up = turnCapstan(level, 8, 120);
    EXPECT_GE(up.low, kArmLower - kSlop);
    EXPECT_LE(up.low, kArmLower + 0.01) << "the arm reaches its upper stop";
    const Range down = turnCapstan(level, -8, 150);
    EXPECT_LE(down.high, kArmUpper + kSlop);
    EXPECT_GE(down.high, kArmUpper - 0.01) << "and comes back down to its lower stop";
    EXPECT_GE(down.low, kArmLower - kSlop);
}

// The box of the start is built a hundredth as heavy as the box on the flat
// (density 0.01 against 1), and stands where it was built: its first run phase drives it
// right for a frame at most, then the rule holds it standing.
TEST_F(Level09, TheBoxOfTheStartIsVeryLightAndStands) {
    Level_09 level;
    ASSERT_TRUE(level.roll1);
    px::Body* b = level.roll1->body();
    ASSERT_TRUE(b);
    for (const px::Fixture* f : b->fixtures()) EXPECT_DOUBLE_EQ(f->density(), 0.01);
    const px::Body* usual = body(level, "rollBox2");
    ASSERT_TRUE(usual);
    EXPECT_NEAR(b->mass() / usual->mass(), 0.01, 1e-6);
    const double x0 = level.roll1->sprite->x();
    run(level, 1);
    EXPECT_EQ(level.roll1->runPhase, Enemy::STANDING);
    run(level, 90);
    EXPECT_EQ(level.roll1->runPhase, Enemy::STANDING);
    EXPECT_NEAR(level.roll1->sprite->x(), x0, 3);
}

// From either extra checkpoint the box of the start lies behind the ball and
// is not built; the rule then has no box to hold.
TEST_F(Level09, FromACheckpointTheBoxOfTheStartIsCulledAndTheRuleSkipsIt) {
    for (int cp = 1; cp <= 2; ++cp) {
        SCOPED_TRACE("checkpoint " + std::to_string(cp));
        SetUp();
        Level::checkPoint = cp;
        {
            Level_09 level;
            EXPECT_FALSE(level.roll1);
            EXPECT_FALSE(level.clip->getChildByName("rollBox1"));
            run(level, 30);
            EXPECT_EQ(level.status, Level::PLAY);
        }
        TearDown();
    }
}

// The crate and the plank are lost once they lie below the frame's bottom
// (y 560), not at it.
TEST_F(Level09, TheCrateOrThePlankIsLostOnlyBelowTheFramesBottom) {
    struct Case {
        const char* child;
        double y;
        bool lost;
    };
    const Case cases[] = {{"box1", 559.99, false}, {"box1", 560, false}, {"box1", 560.01, true},
                          {"plane1", 560, false},  {"plane1", 560.01, true}, {"plane1", 900, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.child) + " at y " + std::to_string(c.y));
        SetUp();
        {
            Level_09 level;
            run(level, 2);
            holdAt(level, c.child, c.y);
            run(level, 1);
            EXPECT_EQ(level.status, c.lost ? Level::LOSE : Level::PLAY);
            EXPECT_EQ(timesHeard("NeedReset"), c.lost ? 1 : 0);
        }
        TearDown();
    }
}

// The frame holds every number the level names (the standing box's left
// bound, the last view point), both boxes start between their bounds, and
// the box on the flat patrols from bound to bound on its ground (rolling,
// its middle rises by up to half its diagonal less half its side).
TEST_F(Level09, TheFrameHoldsItsNumbersAndTheBoxOnTheFlatPatrolsOnItsGround) {
    Level_09 level;
    EXPECT_LT(level.frame.left(), -1380);
    EXPECT_GE(level.frame.right(), 1657 + 30) << "the last view point";
    RollBox* flat = nullptr;
    for (px::Body* b : level.world->bodies()) {
        auto* box = dynamic_cast<RollBox*>(b->userPointer<GameObject>());
        if (!box) continue;
        EXPECT_GT(box->sprite->x(), box->x1) << box->sprite->name();
        EXPECT_LT(box->sprite->x(), box->x2) << box->sprite->name();
        if (box != level.roll1) flat = box;
    }
    ASSERT_TRUE(flat);
    const double y0 = flat->sprite->y();
    double left = flat->sprite->x(), right = left;
    for (int i = 0; i < 450; ++i) {
        run(level, 1);
        left = std::min(left, flat->sprite->x());
        right = std::max(right, flat->sprite->x());
        ASSERT_NEAR(flat->sprite->y(), y0, 8) << "frame " << i << " at x " << flat->sprite->x();
    }
    EXPECT_TRUE(flat->alive);
    EXPECT_LT(left, -380);
    EXPECT_GT(right, 110);
}
