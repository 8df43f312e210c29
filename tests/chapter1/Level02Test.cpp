// Level 2's own mechanism, built from the game's own map: the bridge plank
// hinged to the first of land2's two bodies and resting on the stopper.
// What every level must hold is the every-level test's.
#include "Chapter1Fixture.h"

#include <numbers>
#include <vector>

#include "chapter1/Levels/Level_02.h"
#include "engine/physics/Fixture.h"

using namespace chapter1;

namespace {

// Oldest first, as the level built them.
std::vector<px::Body*> bodiesOn(const Level& level, const std::string& child) {
    std::vector<px::Body*> out;
    for (px::Body* b : level.world->bodies())
        if (const auto* s = b->userPointer<px::DisplayObject>(); s && s->name() == child) out.insert(out.begin(), b);
    return out;
}

double degrees(const px::Body& b) { return b.angle() * 180 / std::numbers::pi; }

using Level02 = ch1test::GameLevelTest;

} // namespace

TEST_F(Level02, Land2CarriesTwoLandBodiesAndTheBridgeIsHingedToTheFirst) {
    Level_02 level;
    const std::vector<px::Body*> land2 = bodiesOn(level, "land2");
    ASSERT_EQ(land2.size(), 2u);
    for (px::Body* b : land2) {
        EXPECT_EQ(b->type(), px::BodyType::Static);
        EXPECT_NEAR(b->fixtures().front()->friction(), 0.4, 1e-9);
    }
    EXPECT_EQ(land2[0]->fixtures().size(), 18u) << "the ground";
    EXPECT_EQ(land2[1]->fixtures().size(), 4u) << "the floating ledge";

    const std::vector<px::Body*> bridge = bodiesOn(level, "wood1");
    ASSERT_EQ(bridge.size(), 1u);
    std::vector<px::Joint*> hinges;
    for (px::Joint* j : level.world->joints())
        if (j->bodyA() == bridge[0] || j->bodyB() == bridge[0]) hinges.push_back(j);
    ASSERT_EQ(hinges.size(), 1u);
    const px::Joint& hinge = *hinges.front();
    EXPECT_EQ(hinge.kind(), px::JointKind::Revolute);
    EXPECT_EQ(hinge.bodyA(), bridge[0]);
    EXPECT_EQ(hinge.bodyB(), land2[0]);
    EXPECT_FALSE(hinge.collideConnected());
    const px::Vec2 origin = bridge[0]->position();
    EXPECT_NEAR(hinge.anchorA().x, origin.x, 1e-6);
    EXPECT_NEAR(hinge.anchorA().y, origin.y, 1e-6);
}

// Hinged at one end only, the bridge lies level under the crate anywhere
// along it because its free end rests on the stopper.
TEST_F(Level02, TheBridgeHoldsTheCrateLevelAcrossThePit) {
    for (const double x : {20.0, 90.0, 160.0}) {
        SCOPED_TRACE(x);
        SetUp();
        {
            Level_02 level;
            px::Body* crate = bodiesOn(level, "box1").front();
            px::Body* bridge = bodiesOn(level, "wood1").front();
            crate->setTransform(Level::CTV(x, 40 - 37.5 - 1), 0);
            crate->setLinearVelocity({0, 0});
            run(level, 60);
            EXPECT_NEAR(degrees(*bridge), 0, 1);
            EXPECT_NEAR(crate->position().y * Level::PTM, 2.5, 2) << "on the bridge's top, flush with the ground";
            EXPECT_EQ(level.status, Level::PLAY);
        }
        TearDown();
    }
}
