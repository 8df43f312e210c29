// Level 5's own mechanisms, built from the game's own map: the rack and the
// rope bridge that carry nothing, the rack car that does, and the ties that
// found the bridge's nodes and the rack. What every level must hold is the
// every-level test's.
#include "Chapter1Fixture.h"
#include "support/LevelChecks.h"

#include <algorithm>
#include <initializer_list>
#include <string>

#include "chapter1/Levels/Level_05.h"
#include "engine/physics/DistanceJoint.h"
#include "engine/physics/Fixture.h"

using namespace chapter1;
using leveltest::bodyCalled;
using leveltest::putAt;

namespace {

class Level05 : public ch1test::GameLevelTest {
protected:
    // Each case on a level of its own, built anew.
    template <class Case>
    void inFreshLevels(std::initializer_list<const char*> children, const Case& check) {
        for (const char* child : children) {
            SCOPED_TRACE(child);
            SetUp();
            {
                Level_05 level;
                px::Body* body = bodyCalled(level, child);
                ASSERT_TRUE(body);
                check(level, *body);
            }
            TearDown();
        }
    }
    static bool startsWith(const std::string& s, const std::string& prefix) { return s.rfind(prefix, 0) == 0; }
};

} // namespace

// Dropped over the gap, through the line of the rope bridge and the rack
// under it, each falls on past the rack's bar (y 136 to 141).
TEST_F(Level05, ThePlayerTheStoneBallAndTheBoxFallThroughTheBridgeAndTheRack) {
    inFreshLevels({"playerBall", "ball1", "rollBox1"}, [&](Level_05& level, px::Body& body) {
        putAt(&body, 945, 10);
        run(level, 30);
        EXPECT_GT(body.position().y * Level::PTM, 200);
    });
}

// Moved into the open gap, each holds up the ball dropped onto it.
TEST_F(Level05, TheCogsAndTheCarsDeckAreSolid) {
    inFreshLevels({"gear1", "gear2", "motorPlane"}, [&](Level_05& level, px::Body& part) {
        for (const px::Fixture* f : part.fixtures()) {
            EXPECT_FALSE(f->isSensor());
            EXPECT_EQ(f->filter(), px::Filter{});
        }
        part.setTransform(Level::CTV(930, 250), 0);
        px::Body* ball = level.player->body();
        putAt(ball, 930, 200);
        run(level, 20);
        EXPECT_LT(ball->position().y * Level::PTM, 240) << "it fell through";
    });
}

// Each tie is one drawn rope of 81 px from a free sensor node of the rope
// bridge (the body found at its top) to a gear plane (found at its foot).
TEST_F(Level05, EachTieJoinsABridgeNodeToAGearPlane) {
    Level_05 level;
    for (int k = 1; k <= 4; ++k) {
        const px::Body* plane = leveltest::bodyOn(level, "gearPlane" + std::to_string(k));
        ASSERT_TRUE(plane);
        for (const px::Fixture* f : plane->fixtures()) EXPECT_EQ(f->filter(), (px::Filter{2, 0xFFFE}));
    }
    std::vector<double> tieXs;
    for (px::Joint* j : level.world->joints()) {
        const px::DisplayObject* foot = leveltest::artOf(*j->bodyB());
        if (!foot || !startsWith(foot->name(), "gearPlane")) continue;
        ASSERT_EQ(j->kind(), px::JointKind::Rope);
        EXPECT_NEAR(j->as<px::DistanceJoint>()->length() * Level::PTM, 81, 1e-3);
        const px::Body* node = j->bodyA();
        EXPECT_EQ(node->type(), px::BodyType::Dynamic);
        ASSERT_EQ(node->fixtures().size(), 1u);
        EXPECT_TRUE(node->fixtures().front()->isSensor());
        EXPECT_NEAR(j->anchorA().y * Level::PTM, 58, 1e-3);
        EXPECT_NEAR(j->anchorB().y * Level::PTM, 139, 1e-3);
        tieXs.push_back(j->anchorA().x * Level::PTM);
    }
    std::sort(tieXs.begin(), tieXs.end());
    ASSERT_EQ(tieXs.size(), 3u);
    EXPECT_NEAR(tieXs[0], 878, 1e-3);
    EXPECT_NEAR(tieXs[1], 1040, 1e-3);
    EXPECT_NEAR(tieXs[2], 1202, 1e-3);
}
