// Level 7's own mechanisms and rule, built from the game's own map: the key's
// ledge that holds the key alone, the plank hung from the rope bridge by a
// hanger and a hub, and the lost-crate rule at the frame's bottom edge. What
// every level must hold is the every-level test's.
#include "Chapter1Fixture.h"
#include "support/LevelChecks.h"

#include <cmath>
#include <initializer_list>
#include <string>
#include <vector>

#include "chapter1/Levels/Level_07.h"
#include "engine/physics/Fixture.h"

using namespace chapter1;
using leveltest::bodyCalled;
using leveltest::putAt;

namespace {

class Level07 : public ch1test::GameLevelTest {
protected:
    static px::Point at(const px::Body& body) { return {body.position().x * Level::PTM, body.position().y * Level::PTM}; }
    // The ledge is land1's second body: the only static one on that child
    // with a polygon piece.
    static px::Body* ledgeOf(const Level& level) {
        for (px::Body* b : level.world->bodies()) {
            const px::DisplayObject* art = leveltest::artOf(*b);
            if (art && art->name() == "land1" && b->fixtures().size() == 1 &&
                b->fixtures().front()->kind() == px::FixtureKind::Polygon)
                return b;
        }
        return nullptr;
    }
};

} // namespace

TEST_F(Level07, TheLedgeHoldsTheKeyAndNothingElse) {
    Level_07 level;
    px::Body* ledge = ledgeOf(level);
    ASSERT_TRUE(ledge);
    EXPECT_EQ(ledge->type(), px::BodyType::Static);
    for (const px::Fixture* f : ledge->fixtures()) {
        EXPECT_EQ(f->filter(), (px::Filter{2, 0xFFFE}));
        EXPECT_DOUBLE_EQ(f->friction(), 0.3);
    }
    px::Body* key = leveltest::bodyOn(level, "key");
    ASSERT_TRUE(key);
    for (const px::Fixture* f : key->fixtures()) EXPECT_EQ(f->filter(), (px::Filter{3, 0xFFFF}));

    // Dropped with its weight over the pit, the key lands on the ledge and
    // stays level there; without the ledge it would tip into the pit.
    putAt(key, 130, 280);
    run(level, 60);
    EXPECT_NEAR(at(*key).y, 300, 1);
    EXPECT_NEAR(key->angle(), 0, 0.02);
}

// Dropped onto the ledge away from the key, each falls on into the pit.
TEST_F(Level07, ThePlayerTheCrateAndTheBoxesFallThroughTheLedge) {
    for (const char* child : {"playerBall", "box1", "rollBox1", "rollBox2"}) {
        SCOPED_TRACE(child);
        SetUp();
        {
            Level_07 level;
            px::Body* body = bodyCalled(level, child);
            ASSERT_TRUE(body);
            putAt(body, 330, 240);
            run(level, 20);
            EXPECT_GT(at(*body).y, 330) << "the ledge's top is at y 300";
        }
        TearDown();
    }
}

// The plank hangs by two one-segment ropes from a hub node 25 px above its
// top edge, 20 px either side of its middle; the hub hangs by a two-segment
// hanger from the rope bridge's node 4, through a middle node of its own.
TEST_F(Level07, ThePlankHangsFromAHubOnAHangerFromTheBridgesFourthNode) {
    Level_07 level;
    px::Body* plank = leveltest::bodyOn(level, "bridge");
    ASSERT_TRUE(plank);
    EXPECT_DOUBLE_EQ(plank->angularDamping(), 0.5);
    EXPECT_NEAR(plank->mass(), 3 * 190.0 * 15 / 900, 1e-3);

    std::vector<px::Joint*> toPlank;
    for (px::Joint* j : level.world->joints())
        if (j->bodyB() == plank) toPlank.push_back(j);
    ASSERT_EQ(toPlank.size(), 2u);
    px::Body* hub = toPlank[0]->bodyA();
    EXPECT_EQ(toPlank[1]->bodyA(), hub);
    EXPECT_NEAR(at(*hub).x, -1078, 1e-3);
    EXPECT_NEAR(at(*hub).y, 276 - 25, 1e-3);
    std::vector<double> ends;
    for (const px::Joint* j : toPlank) {
        EXPECT_EQ(j->kind(), px::JointKind::Rope);
        EXPECT_NEAR(j->anchorB().y * Level::PTM, 276, 1e-3);
        ends.push_back(j->anchorB().x * Level::PTM);
    }
    EXPECT_NEAR(std::abs(ends[0] - ends[1]), 40, 1e-3);
    EXPECT_NEAR((ends[0] + ends[1]) / 2, -1078, 1e-3);

    auto parentOf = [&](const px::Body* b) -> px::Body* {
        for (px::Joint* j : level.world->joints())
            if (j->bodyB() == b && j->kind() == px::JointKind::Rope) return j->bodyA();
        return nullptr;
    };
    px::Body* middle = parentOf(hub);
    ASSERT_TRUE(middle);
    EXPECT_NEAR(at(*middle).y, (194 + 251) / 2.0, 1e-3);
    px::Body* node4 = parentOf(middle);
    ASSERT_TRUE(node4);
    EXPECT_NEAR(at(*node4).x, -1410 + 4 * 83, 1e-3);
    EXPECT_NEAR(at(*node4).y, 221 - 4 * 6.875, 1e-3);
    for (const px::Body* node : {hub, middle, node4}) {
        EXPECT_EQ(node->type(), px::BodyType::Dynamic);
        ASSERT_EQ(node->fixtures().size(), 1u);
        EXPECT_TRUE(node->fixtures().front()->isSensor());
    }
    // The hanger's top point finds node 4 alone, and the hub point the hub.
    EXPECT_EQ(level.GetBodyAtPoint(Level::CTV(-1078, 194)), node4);
    EXPECT_EQ(level.GetBodyAtPoint(Level::CTV(-1078, 251)), hub);
}

TEST_F(Level07, TheCrateIsLostOnlyBelowTheFramesBottomEdge) {
    struct Case { double y; bool lost; };
    const Case cases[] = {{232.5, false}, {599.99, false}, {600, false}, {600.01, true}, {700, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.y));
        SetUp();
        {
            Level_07 level;
            ASSERT_EQ(level.frame.bottom(), 600);
            run(level, 2);
            px::Body* crate = leveltest::bodyOn(level, "box1");
            ASSERT_TRUE(crate);
            putAt(crate, 275, c.y);
            crate->setType(px::BodyType::Static);  // held where the case puts it
            run(level, 1);
            EXPECT_EQ(level.status, c.lost ? Level::LOSE : Level::PLAY);
            run(level, 3);
            EXPECT_EQ(timesHeard("NeedReset"), c.lost ? 1 : 0);  // once
        }
        TearDown();
    }
}
