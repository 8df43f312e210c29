// Level 1 as built from the game's own map: its children, numbers and
// bodies, the chain bridge, and the lost-crate rule.
#include "Chapter1Fixture.h"

#include <cmath>

#include "chapter1/Game.h"
#include "chapter1/GameObjects/JointObject.h"
#include "chapter1/GameObjects/Star.h"
#include "chapter1/Levels/Level_01.h"
#include "engine/physics/Fixture.h"

using namespace chapter1;

namespace {

class Level01 : public ch1test::Chapter1Test {
protected:
    px::ArtLibrary gameArt{std::string(PELLIX_SOURCE_DIR) + "/assets"};
    px::ArtLibrary& levelArt() override { return gameArt; }
    static px::Body* bodyOf(const Level& level, const std::string& child) {
        for (px::Body* b : level.world->bodies())
            if (const auto* s = b->userPointer<px::DisplayObject>(); s && s->name() == child) return b;
        return nullptr;
    }
    static void moveCrate(Level& level, double x, double y) {
        px::Body* crate = bodyOf(level, "box1");
        crate->setTransform(Level::CTV(x, y), 0);
        crate->setLinearVelocity({0, 0});
        crate->setType(px::BodyType::Static);  // held where the case puts it
    }
};

} // namespace

TEST_F(Level01, TheArtHoldsEveryChildTheLevelNamesAndNoMore) {
    px::LogCapture log;
    Level_01 level;
    for (const char* name : {"playerBall", "background1", "background2", "land1", "land2", "wood1", "wood2", "box1",
                             "bridge1", "bridge2", "bridge3", "bridge4", "bridge5", "bridge6"})
        EXPECT_TRUE(level.clip->getChildByName(name)) << name;
    EXPECT_FALSE(level.clip->getChildByName("mainFrame"));  // read and removed
    EXPECT_EQ(level.frame, (px::Rect{-1480, -240, 3240, 800}));
    EXPECT_TRUE(log.lines().empty()) << log.lines().front();
    // The outlines: land and wood loops, the crate's one 15-point piece.
    EXPECT_EQ(level.clip->points("land1").size(), 49u);
    EXPECT_EQ(level.clip->points("land2").size(), 12u);
    EXPECT_EQ(level.clip->points("wood1").size(), 12u);
    EXPECT_EQ(level.clip->points("wood2").size(), 4u);
    const auto crate = level.clip->polygons("box1");
    ASSERT_EQ(crate.size(), 1u);
    EXPECT_EQ(crate[0].size(), 15u);
    for (const px::Point& p : crate[0]) EXPECT_LE(std::max(std::abs(p.x), std::abs(p.y)), 37.5 + 1e-9);
}

TEST_F(Level01, ItsStarsAreWorthExactlyTheLevelsMaximumScore) {
    Level_01 level;
    int points = 0;
    for (px::Body* b : level.world->bodies())
        if (auto* s = dynamic_cast<Star*>(b->userPointer<GameObject>())) points += s->score;
    EXPECT_EQ(points, Game::maxScores[0]);
}

TEST_F(Level01, TheBodiesHaveTheirMaterialsAndTheBallStartsOnTheGround) {
    Level_01 level;
    px::Body* crate = bodyOf(level, "box1");
    ASSERT_TRUE(crate);
    EXPECT_EQ(crate->type(), px::BodyType::Dynamic);
    EXPECT_NEAR(crate->fixtures().front()->friction(), 0.7, 1e-9);
    EXPECT_NEAR(crate->mass(), 0.2 * (75.0 * 75 - 4 * 18) / 900, 0.01);  // corners cut by about 6 px
    for (const char* wood : {"wood1", "wood2", "land1", "land2"}) {
        px::Body* b = bodyOf(level, wood);
        ASSERT_TRUE(b) << wood;
        EXPECT_EQ(b->type(), px::BodyType::Static);
        EXPECT_NEAR(b->fixtures().front()->friction(), 0.4, 1e-9);
        EXPECT_EQ(b->fixtures().front()->kind(), px::FixtureKind::Edge);
    }
    run(level, 30);
    EXPECT_EQ(level.player->condition, LiveObject::LAND);
    EXPECT_NEAR(level.player->sprite->x(), -1400, 1);
}

TEST_F(Level01, SixPlanksArePinnedAtTheirOriginsAndTheLastOneToTheLandAt1065) {
    Level_01 level;
    std::vector<px::Body*> planks;
    for (int k = 1; k <= 6; ++k) {
        px::Body* b = bodyOf(level, "bridge" + std::to_string(k));
        ASSERT_TRUE(b) << k;
        EXPECT_EQ(b->type(), px::BodyType::Dynamic);
        EXPECT_NEAR(b->mass(), 87.0 * 15 / 900, 1e-3);
        EXPECT_NEAR(b->position().x * 30, 597 + 78 * (k - 1), 1e-3);
        planks.push_back(b);
    }
    px::Body* land1 = bodyOf(level, "land1");
    px::Body* land2 = bodyOf(level, "land2");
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

TEST_F(Level01, NoAttemptStartsLost) {
    const int checkPoints = int(Level_01().checkPoints.size());
    EXPECT_EQ(checkPoints, 1);  // level 1 has no extra checkpoint
    for (int checkPoint = 0; checkPoint < checkPoints; ++checkPoint) {
        Level::checkPoint = checkPoint;
        px::LogCapture log;
        Level_01 level;
        run(level, 60);
        EXPECT_EQ(level.status, Level::PLAY);
        EXPECT_FALSE(log.contains("first frame"));
    }
}

TEST_F(Level01, TheViewKeepsInsideTheFrameFromEdgeToEdge) {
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
