// Level 1's own mechanisms and rule, built from the game's own map: the
// chain bridge, the lost-crate rule and its view points. What every level
// must hold is the every-level test's.
#include "Chapter1Fixture.h"
#include "support/LevelChecks.h"

#include <cmath>

#include "chapter1/Game.h"
#include "chapter1/GameObjects/JointObject.h"
#include "chapter1/Levels/Level_01.h"
#include "engine/physics/Fixture.h"

using namespace chapter1;

namespace {

class Level01 : public ch1test::GameLevelTest {
protected:
    static void moveCrate(Level& level, double x, double y) {
        px::Body* crate = leveltest::bodyOn(level, "box1");
        crate->setTransform(Level::CTV(x, y), 0);
        crate->setLinearVelocity({0, 0});
        crate->setType(px::BodyType::Static);  // held where the case puts it
    }
};

} // namespace

TEST_F(Level01, SixPlanksArePinnedAtTheirOriginsAndTheLastOneToTheLandAt1065) {
    Level_01 level;
    std::vector<px::Body*> planks;
    for (int k = 1; k <= 6; ++k) {
        px::Body* b = leveltest::bodyOn(level, "bridge" + std::to_string(k));
        ASSERT_TRUE(b) << k;
        EXPECT_EQ(b->type(), px::BodyType::Dynamic);
        EXPECT_NEAR(b->mass(), 87.0 * 15 / 900, 1e-3);
        EXPECT_NEAR(b->position().x * 30, 597 + 78 * (k - 1), 1e-3);
        planks.push_back(b);
    }
    px::Body* land1 = leveltest::bodyOn(level, "land1");
    px::Body* land2 = leveltest::bodyOn(level, "land2");
    int pins = 0, ropes = 0;
    for (px::Joint* j : level.world->joints()) {
        EXPECT_FALSE(j->collideConnected());
        ASSERT_TRUE(j->userPointer<JointObject>());
        EXPECT_FALSE(j->userPointer<JointObject>()->draw);
        const auto k = std::find(planks.begin(), planks.end(), j->bodyB()) - planks.begin();
        if (j->kind() == px::JointKind::Revolute) {
            ++pins;
            if (j->bodyB() == land2) {
                EXPECT_EQ(j->bodyA(), planks[5]);
                EXPECT_NEAR(j->anchorA().x * 30, 1065, 1e-3);
                EXPECT_NEAR(j->anchorA().y * 30, 192, 1e-3);
            } else {
                ASSERT_LT(k, 6);
                EXPECT_EQ(j->bodyA(), k == 0 ? land1 : planks[std::size_t(k - 1)]);
                EXPECT_NEAR(j->anchorA().x * 30, 597 + 78 * k, 1e-3);  // at plank k's origin
            }
        } else {
            ASSERT_EQ(j->kind(), px::JointKind::Rope);
            ++ropes;
            EXPECT_NEAR(j->as<px::DistanceJoint>()->length() * 30, 78, 1e-3);
        }
    }
    EXPECT_EQ(pins, 7);
    EXPECT_EQ(ropes, 6);
    // The bridge holds: after a while it hangs between its ends, sagging a little.
    run(level, 90);
    for (px::Body* p : planks) EXPECT_NEAR(p->position().y * 30, 200, 12);
}

TEST_F(Level01, TheCrateIsLostOnlyLeftOf170AndBelow200) {
    struct Case { double x, y; bool lost; };
    // The engine keeps positions in float: "exactly 170" reads back a hair off.
    const Case cases[] = {{260, 192.5, false}, {170.01, 260, false}, {100, 199.99, false}, {169.99, 200.01, true},
                          {-300, 330, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.x) + ", " + std::to_string(c.y));
        SetUp();
        Level_01 level;
        run(level, 2);
        moveCrate(level, c.x, c.y);
        run(level, 1);
        EXPECT_EQ(level.status, c.lost ? Level::LOSE : Level::PLAY);
        EXPECT_EQ(timesHeard("NeedReset"), c.lost ? 1 : 0);
        run(level, 3);
        EXPECT_EQ(timesHeard("NeedReset"), c.lost ? 1 : 0);  // once
        TearDown();
    }
}

TEST_F(Level01, ItsFirstAndLastViewPointsHoldTheViewAtTheFramesEnds) {
    Level_01 level;
    run(level, 1);
    // The ball starts left of the first view point's reach: the frame's left edge shows at the screen's.
    EXPECT_NEAR(level.clip->x() + level.frame.left(), 0, 1e-6);
    EXPECT_NEAR(level.clip->y(), 240 - 283, 1e-6);
    level.player->body()->setTransform(Level::CTV(1700, 100), 0);
    run(level, 1);
    EXPECT_NEAR(level.clip->x() + level.frame.right(), 640, 1e-6);
    EXPECT_NEAR(level.clip->y(), 240 - 105, 1e-6);
}
