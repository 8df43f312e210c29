// Level 4's own mechanisms, built from the game's own map: the planks
// hanging from the rope bridge, the mechanisms rebuilt at each checkpoint
// with the boxes behind it gone, and achievement 2 earned by the gold
// walkthrough. What every level must hold is the every-level test's.
#include "Chapter1Fixture.h"
#include "GameFixture.h"
#include "support/LevelChecks.h"

#include "chapter1/Levels/Level_04.h"
#include "devtools/GamePlay.h"
#include "devtools/WalkthroughRunner.h"
#include "engine/physics/Fixture.h"

using namespace chapter1;

namespace {

constexpr double kBridgeY = -206;
constexpr double kPlankTop = -128;

class Level04 : public ch1test::GameLevelTest {
protected:
    static std::vector<px::Joint*> ropesEndingOn(const Level& level, const px::Body* body) {
        std::vector<px::Joint*> out;
        for (px::Joint* j : level.world->joints())
            if (j->kind() == px::JointKind::Rope && j->bodyB() == body) out.push_back(j);
        return out;
    }
    static int ropeSegments(const Level& level) {
        int n = 0;
        for (px::Joint* j : level.world->joints()) n += j->kind() == px::JointKind::Rope;
        return n;
    }
};

} // namespace

TEST_F(Level04, EachHangingRopeRunsFromItsBridgeNodeTo78PxBelowOnItsPlanksTopEdge) {
    Level_04 level;
    struct Case { const char* plank; double xs[2]; };
    const Case cases[] = {{"bridge1", {453, 535.5}}, {"bridge2", {700.5, 783}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.plank);
        px::Body* plank = leveltest::bodyOn(level, c.plank);
        ASSERT_TRUE(plank);
        EXPECT_NEAR(plank->linearDamping(), 1, 1e-9);
        const std::vector<px::Joint*> ends = ropesEndingOn(level, plank);
        ASSERT_EQ(ends.size(), 2u);
        for (std::size_t k = 0; k < 2; ++k) {
            px::Joint* j = ends[k];
            // The plank's origin is the middle of its top edge: the rope ends on that edge.
            EXPECT_NEAR(j->anchorB().y * 30, kPlankTop, 1e-3);
            EXPECT_NEAR((j->anchorB().y - plank->position().y) * 30, 0, 1e-3);
            const double x = j->anchorB().x * 30;
            EXPECT_TRUE(std::abs(x - c.xs[0]) < 1e-3 || std::abs(x - c.xs[1]) < 1e-3) << x;
            // Up the rope, three segments of 26 px through two new nodes of density 1, to a bridge node.
            int segments = 1;
            while (j->bodyA()->fixtures().front()->density() == 1 && !ropesEndingOn(level, j->bodyA()).empty()) {
                EXPECT_NEAR(j->as<px::DistanceJoint>()->length() * 30, 26, 1e-3);
                j = ropesEndingOn(level, j->bodyA()).front();
                ++segments;
            }
            EXPECT_EQ(segments, 3);
            EXPECT_NEAR(j->anchorA().y * 30, kBridgeY, 1e-3);
            EXPECT_NEAR(j->anchorA().x * 30, x, 1e-3);
            const px::Body* top = j->bodyA();
            EXPECT_NE(top, level.ground);
            EXPECT_TRUE(top->fixtures().front()->isSensor()) << "a node of the rope bridge";
            EXPECT_NEAR(top->fixtures().front()->density(), 2, 1e-9);
            EXPECT_NEAR(top->position().x * 30, x, 1e-3);
        }
    }
}

TEST_F(Level04, ARebuildAtACheckpointBuildsEveryMechanismAgainButNoBoxBehindIt) {
    const char* mechanisms[] = {"plane1", "wheel1", "wheel2", "bridge1", "bridge2", "box1", "wood1", "wood2", "ball1"};
    for (const int checkPoint : {1, 2}) {
        SCOPED_TRACE("checkpoint " + std::to_string(checkPoint));
        SetUp();
        Level::checkPoint = checkPoint;
        Level_04 level;
        for (const char* name : mechanisms) EXPECT_TRUE(leveltest::bodyOn(level, name)) << name;
        // The rope bridge's 8 segments and the four hanging ropes' 3 each.
        EXPECT_EQ(ropeSegments(level), 8 + 4 * 3);
        EXPECT_FALSE(level.clip->getChildByName("littleBox1")) << "it starts left of checkpoint 1";
        EXPECT_TRUE(level.clip->getChildByName("ach2"));
        run(level, 30);
        EXPECT_EQ(level.status, Level::PLAY);
        TearDown();
    }
}

class Level04Achievement : public ch1test::GameTest {};

TEST_F(Level04Achievement, TheGoldWalkthroughEarnsAchievement2) {
    std::string error;
    const auto wt = devtools::Walkthrough::load(
        std::string(PELLIX_SOURCE_DIR) + "/tests/walkthroughs/chapter1/level04.txt", error);
    ASSERT_TRUE(wt) << error;
    ASSERT_FALSE(won(2));
    devtools::GamePlay play(stage, 4, 0);
    const auto result = devtools::WalkthroughRunner::run(*wt, play);
    ASSERT_TRUE(result.ok) << result.message;
    EXPECT_TRUE(won(2));
}
