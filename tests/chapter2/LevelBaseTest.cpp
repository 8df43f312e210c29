// Chapter 2's level base on its test map: which filters stop which bodies
// (wood and limit bodies), the limit body's and the ledge's geometry, the
// one-way rule at its thresholds, culling at the checkpoint, and the clip
// and parallax on whole pixels.
#include "Chapter2Fixture.h"

#include <cmath>
#include <functional>

#include "app/RootClasses.h"
#include "chapter1/GameObjects/RollBox.h"
#include "chapter2/ContactListener.h"
#include "chapter2/GameObjects/OneSide.h"
#include "engine/physics/Fixture.h"

using chapter1::GeomInfo;
using chapter2::Level;

namespace {

// y grows downwards, so whatever stands on the land has a negative y: a ball 40 px across rests
// with its centre at kGround - 20.
constexpr double kGround = 0;  // the test map's land top

class Chapter2Base : public ch2test::Chapter2Test {
protected:
    void SetUp() override {
        Chapter2Test::SetUp();
        app::registerRootClasses(chapterArt.classes());  // the box clip's frame scripts
    }
    // A bare body with no game object made for it here, so a test can give it filters of its own
    // or use it as something that is neither the player nor a box.
    static px::Body* ballAt(chapter1::Level& level, double x, double y, px::Vec2 velocity = {}) {
        px::Body* b = level.CreateBody({x, y}, 0, px::BodyType::Dynamic, {1, 0.4, 0}, false, GeomInfo::Circle(40));
        b->setLinearVelocity(velocity);
        return b;
    }
    static px::Point at(const px::Body& b) { return {b.position().x * Level::PTM, b.position().y * Level::PTM}; }
};

} // namespace

TEST_F(Chapter2Base, WoodAndLimitBodiesStopOnlyTheFiltersTheyAreMadeFor) {
    // The two obstacles are told apart by different halves of the filter. Wood goes by the mover's
    // mask: a BUTTON with ALL is stopped, the same BUTTON without the WOOD bit passes. A limit
    // goes by the category: PLATFORM and BUTTON are stopped, category 1 passes even with a full
    // mask.
    struct Case { const char* what; int category, mask; bool wall; bool stopped; };
    const int notWood = Level::ALL & ~Level::WOOD;
    const Case cases[] = {
        {"a plain body at wood", 1, Level::ALL, true, true},
        {"a plain body at a limit", 1, Level::ALL, false, false},
        {"a platform at wood", Level::PLATFORM, notWood, true, false},
        {"a platform at a limit", Level::PLATFORM, notWood, false, true},
        {"a hold button at wood", Level::BUTTON, notWood, true, false},
        {"a hold button at a limit", Level::BUTTON, notWood, false, true},
        {"a switch at wood", Level::BUTTON, Level::ALL, true, true},
        {"a box of a respawn rule at wood", Level::ALL, notWood, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ch2test::TestLevel level(2, "c5test");
        if (c.wall) level.CreateWoodBody(place(level, "wood1", 300, kGround), GeomInfo::Box(-10, -100, 10, 0));
        else level.CreateLimitBody({300, kGround - 20});
        // The mover starts 150 px left of the obstacle and already touches the land, so the
        // obstacle alone decides whether it gets past x 300 in the 45 frames.
        px::Body* mover = ballAt(level, 150, kGround - 20, {6, 0});
        chapter1::Level::SetCollision({mover}, 0, c.category, c.mask);
        run(level, 45);
        EXPECT_EQ(at(*mover).x < 300, c.stopped) << "x " << at(*mover).x;
    }
}

TEST_F(Chapter2Base, ALimitBodyIsAFortyPixelUprightFivePixelsAboveItsPoint) {
    ch2test::TestLevel level(2, "c5test");
    // Given y -30, the body stands at -35 and reaches 20 px each way, from -55 to -15. With y
    // downwards, the box's lower edge is the upright's top.
    px::Body* limit = level.CreateLimitBody({250, -30});
    EXPECT_NEAR(at(*limit).x, 250, 1e-4);  // the engine keeps float
    EXPECT_NEAR(at(*limit).y, -35, 1e-4);
    ASSERT_EQ(limit->fixtures().size(), 2u);  // a loop of two points: the segment twice
    const px::Aabb box = limit->fixtures().front()->worldAabb();
    EXPECT_NEAR(box.lower.y * Level::PTM, -55, 0.5);
    EXPECT_NEAR(box.upper.y * Level::PTM, -15, 0.5);
}

TEST_F(Chapter2Base, ALedgeRunsAtItsFirstPointsHeightLeftwardsWhenTheSecondLiesLeft) {
    ch2test::TestLevel level(2, "c5test");
    auto art = place(level, "wood2", 400.5, -100.5);
    // The first point places the body: 400.5 + 10 = 410.5 and -100.5 - 5 = -105.5. The second
    // gives only the other end's x, 400.5 - 90 = 310.5; its height of 7 is ignored, or the bounds
    // below would reach down to -93.5.
    chapter2::OneSide* ledge = level.CreateOneSide(art, GeomInfo::Edge({{10, -5}, {-90, 7}}));
    ASSERT_TRUE(ledge);
    px::Body* body = ledge->body();
    EXPECT_NEAR(at(*body).x, 410.5, 1e-4);  // the engine keeps float
    EXPECT_NEAR(at(*body).y, -105.5, 1e-4);
    // The art is neither snapped nor moved.
    EXPECT_EQ(art->x(), 400.5);
    const px::Aabb box = body->fixtures().front()->worldAabb();
    EXPECT_NEAR(box.lower.x * Level::PTM, 310.5, 0.5);
    EXPECT_NEAR(box.upper.x * Level::PTM, 410.5, 0.5);
    EXPECT_NEAR(box.upper.y * Level::PTM, -105.5, 0.5);
    EXPECT_TRUE(chapter2::ContactListener::IsOneWaySurface(*body));
}

TEST_F(Chapter2Base, TheOneWayRuleHoldsBodiesOnlyAboveTheSurface) {
    // above is the height of the body's centre over the surface, in px. The cases pin a threshold
    // of 18 for the ball, 15 for a box and 0 for anything else, and a rise of 0.1 m/s or more lets
    // the ball through. On level 12 the ball also falls through strictly between x 976 and 1071,
    // while boxes are still held there.
    struct Case { const char* what; int level; const char* who; double x, above, vy; bool holds; };
    const Case cases[] = {
        // Positions are kept in float, so the strict edges are tested a hair either side.
        {"the ball 17.9 px above", 2, "ball", 500, 17.9, 0, false},
        {"the ball 18.1 px above at rest", 2, "ball", 500, 18.1, 0, true},
        {"the ball 18.1 px above falling", 2, "ball", 500, 18.1, 3, true},
        {"the ball rising at 0.1 m/s", 2, "ball", 500, 30, -0.1, false},
        {"the ball rising slower", 2, "ball", 500, 30, -0.09, true},
        {"a box 14.9 px above", 2, "box", 500, 14.9, 0, false},
        {"a box 15.1 px above", 2, "box", 500, 15.1, 0, true},
        {"another body a hair below the surface", 2, "body", 500, -0.1, 0, false},
        {"another body a hair above", 2, "body", 500, 0.1, 0, true},
        {"the ball on level 12 at x 976", 12, "ball", 976, 30, 0, true},
        {"the ball on level 12 between the lines", 12, "ball", 1000, 30, 0, false},
        {"the ball on level 12 at x 1071", 12, "ball", 1071, 30, 0, true},
        {"a box on level 12 between the lines", 12, "box", 1000, 30, 0, true},
    };
    const double surfaceY = -200;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ch2test::TestLevel level(c.level, "c5test");
        const chapter2::ContactListener rule(c.level);
        // The ledge is centred under the tested x, reaching 50 px to each side, so in the level 12
        // cases the position on the map matters and not the ledge's end.
        auto art = place(level, "ledge", c.x - 50, surfaceY);
        px::Body* surface = level.CreateOneSide(art, GeomInfo::Edge({{0, 0}, {100, 0}}))->body();
        px::Body* other = nullptr;
        if (std::string(c.who) == "ball") other = level.player->body();
        else if (std::string(c.who) == "box") other = level.CreateStaticBox(place(level, "box", c.x, 0, 0, "RollBox"))->body();
        else other = ballAt(level, c.x, 0);
        other->setTransform(Level::CTV(c.x, surfaceY - c.above), 0);
        other->setLinearVelocity({0, c.vy});
        // Holds is asked directly, with no step run since the body was placed: gravity or a
        // contact would shift the height and speed the case sets.
        EXPECT_EQ(rule.Holds(*surface, *other), c.holds);
    }
}

TEST_F(Chapter2Base, TheBallJumpsThroughALedgeFromBelowAndStandsOnIt) {
    ch2test::TestLevel level(2, "c5test");
    level.CreateOneSide(place(level, "ledge", 100, -80), GeomInfo::Edge({{0, 0}, {200, 0}}));
    level.player->body()->setTransform(Level::CTV(200, -20), 0);
    // The ball settles on the land first, so the jump starts from rest, 60 px below the ledge.
    run(level, 5);
    level.player->body()->setLinearVelocity({0, -11});  // up through the ledge
    // Two seconds cover both halves of the rule: the rising ball is let through, then the falling
    // one is held with its centre 20 px above the ledge at -80.
    run(level, 60);
    EXPECT_NEAR(level.player->sprite->y(), -100, 2) << "standing on the ledge";
    EXPECT_EQ(level.player->condition, chapter1::LiveObject::LAND);
}

// Four factories, three places and two levels make 24 builds, each on a fresh level, so a box left
// from one case can't answer for the next.
TEST_F(Chapter2Base, EveryBoxFactoryCullsAtAndLeftOfTheCheckpointBuildsOnePixelRightAndTheBossLevelCullsNothing) {
    using Factory = std::function<chapter1::RollBox*(Level&, const px::MovieClipPtr&)>;
    struct Kind { const char* what; Factory make; };
    const Kind kinds[] = {
        {"rolling box", [](Level& l, const px::MovieClipPtr& s) { return l.CreateRollBox(s, 0, 900); }},
        {"standing box", [](Level& l, const px::MovieClipPtr& s) { return l.CreateStaticBox(s); }},
        {"charging box", [](Level& l, const px::MovieClipPtr& s) { return l.CreateTaranBox(s, 0, 900); }},
        {"ninja box", [](Level& l, const px::MovieClipPtr& s) { return l.CreateNinjaBox(s, 0, 900); }},
    };
    struct Place { double x; bool builtOnLevel2; };
    const Place places[] = {{650, false}, {700, false}, {701, true}};  // the checkpoint stands at x 700
    // Set once for the whole loop, since each level built below reads the same static value.
    chapter1::Level::checkPoint = 1;
    for (const Kind& k : kinds)
        for (const Place& p : places)
            for (int id : {2, 15}) {
                SCOPED_TRACE(std::string(k.what) + " at x " + std::to_string(int(p.x)) + " on level " +
                             std::to_string(id));
                ch2test::TestLevel level(id, "c5test", ch2test::buildTestMap);
                chapter1::RollBox* box = k.make(level, place(level, "box", p.x, -20, 0, "RollBox"));
                // Level 15 keeps its boxes wherever they stand. On level 2 the comparison includes
                // the checkpoint's own x: 700 is culled, 701 is built.
                const bool built = id == 15 || p.builtOnLevel2;
                EXPECT_EQ(box != nullptr, built);
                EXPECT_EQ(level.clip->getChildByName("box") != nullptr, built) << "culled art leaves the clip";
                // The null check comes first because a culled box has no runPhase to read.
                if (box && std::string(k.what) == "standing box") EXPECT_EQ(box->runPhase, 0);
            }
}

TEST_F(Chapter2Base, TheClipAndTheBackgroundsStandOnWholePixelsAfterTheViewsLeftEdge) {
    struct Case { int level; double ballX; };
    for (const Case& c : {Case{2, 613.3}, Case{15, 613.3}}) {
        SCOPED_TRACE("level " + std::to_string(c.level));
        ch2test::TestLevel level(c.level, "c5test");
        // The fractions are deliberate: with a whole position the view could land on whole pixels
        // without any rounding, and the checks below would prove nothing.
        level.player->body()->setTransform(Level::CTV(c.ballX, -20.4), 0);
        run(level, 1);
        EXPECT_EQ(level.clip->x(), std::floor(level.clip->x()));
        EXPECT_EQ(level.clip->y(), std::floor(level.clip->y()));
        // The lead is how far into the view the camera's focus lies. Taking it off makes t the
        // share of the frame's width that the view's left edge has passed, 0 at the frame's left
        // end. Level 15 is computed without a lead.
        const double lead = c.level == 15 ? 0 : level.camera->width() * level.camera->focusX();
        const double t = (level.camera->x() - level.frame.left() - lead) / level.frame.width;
        // The backgrounds are placed in the clip's own coordinates, so the screen points (0, 0)
        // and (0, 480) are converted first: back1 follows the upper one, back2 the lower.
        const px::Point p = level.clip->globalToLocal({0, 0});
        const px::Point q = level.clip->globalToLocal({0, 480});
        // The further the view has gone, the more the background slides left. For a width of 1000
        // the full slide is 260 px, so at t = 0.5 it stands 130 px left of p.x. floor rounds
        // towards minus infinity, so -2.5 becomes -3, where a cast to int would give -2.
        EXPECT_EQ(level.back1->x(), std::floor(p.x - (level.back1->width() - 100 - 640) * t));
        EXPECT_EQ(level.back1->y(), std::floor(p.y));
        EXPECT_EQ(level.back2->x(), std::floor(q.x - (level.back2->width() - 100 - 640) * t));
        EXPECT_EQ(level.back2->y(), std::floor(q.y));
    }
}
