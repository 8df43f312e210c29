// The level base's builders: bodies from art, fixtures, joints by code,
// ropes, the body under a point and the drawing of ropes.
#include "Chapter1Fixture.h"

#include <cmath>

#include "chapter1/GameObjects/JointObject.h"
#include "engine/display/Snapshot.h"
#include "engine/physics/Fixture.h"
#include "engine/render/Renderer.h"

using namespace chapter1;
using ch1test::TestLevel;

namespace {

// These tests call a level's builders with sizes in pixels and read the results back from the
// physics world in metres, 30 px to the metre, with y growing downwards. Each test builds its own
// level on the "flat" map, so the body and joint counts of one test cannot leak into another.
class Builders : public ch1test::Chapter1Test {};

// Takes a snapshot of the world's bodies, runs `build`, and keeps the bodies that were not there
// before. Bodies are compared by address, so `build` should only add bodies: one made at the
// address of a body destroyed meanwhile would be missed.
std::vector<px::Body*> bodiesMadeDuring(Level& level, const std::function<void()>& build) {
    std::vector<px::Body*> before;
    for (px::Body* b : level.world->bodies()) before.push_back(b);
    build();
    std::vector<px::Body*> made;
    for (px::Body* b : level.world->bodies())
        if (std::find(before.begin(), before.end(), b) == before.end()) made.push_back(b);
    std::reverse(made.begin(), made.end());  // creation order
    return made;
}

// The world lists its newest joint first, so the list is reversed and index 0 is the oldest joint
// still there. It covers the whole level, so a test that builds in stages sees the earlier joints
// too.
std::vector<px::Joint*> jointsOf(const Level& level) {
    std::vector<px::Joint*> out;
    for (px::Joint* j : level.world->joints()) out.push_back(j);
    std::reverse(out.begin(), out.end());
    return out;
}

} // namespace

TEST_F(Builders, EdgeLoopsAreClosedAndEveryGeometryGetsItsFixtures) {
    TestLevel level(1, "flat");
    // Three points give three edges because the loop is closed from (0, 50) back to (0, 0). With
    // two points the closing edge runs back over the first one, hence two fixtures for the segment
    // below.
    px::Body* triangle = level.CreateBody({100, -300}, 0, px::BodyType::Static, {0, 0.4, 0}, false,
                                          GeomInfo::Edge({{0, 0}, {50, 0}, {0, 50}}));
    EXPECT_EQ(triangle->fixtures().size(), 3u);
    px::Body* segment = level.CreateBody({100, -300}, 0, px::BodyType::Static, {0, 0, 0}, false,
                                         GeomInfo::Edge({{0, 0}, {50, 0}}));
    EXPECT_EQ(segment->fixtures().size(), 2u);  // the same segment twice

    px::Body* ball = level.CreateBody({100, -300}, 90, px::BodyType::Dynamic, {1, 0.2, 0.1}, true,
                                      GeomInfo::Circle(40));
    ASSERT_EQ(ball->fixtures().size(), 1u);
    // At density 1 the mass equals the area in square metres: a diameter of 40 px is a radius of
    // 20 / 30 = 0.667 m, so about 1.396. Taking the 40 for a radius would give four times that.
    EXPECT_NEAR(ball->mass(), M_PI * (20.0 / 30) * (20.0 / 30), 1e-3);  // radius diameter / 60 m
    EXPECT_TRUE(ball->fixtures().front()->isSensor());
    EXPECT_NEAR(ball->angle(), M_PI / 2, 1e-6);
    EXPECT_NEAR(ball->position().x, 100.0 / 30, 1e-6);

    // Rounded boxes have more than 8 points; two pieces make two fixtures.
    std::vector<px::Point> roundBox;
    // The minus sign makes these points wind the opposite way to the small triangle below, so the
    // crate also shows that pieces of either winding get their fixture.
    for (int i = 0; i < 15; ++i)
        roundBox.push_back({37.5 * std::cos(-2 * M_PI * i / 15), 37.5 * std::sin(-2 * M_PI * i / 15)});
    px::Body* crate = level.CreateBody({300, -300}, 0, px::BodyType::Dynamic, {0.2, 0.7, 0}, false,
                                       GeomInfo::Polygons({roundBox, {{-5, -5}, {5, -5}, {5, 5}}}));
    EXPECT_EQ(crate->fixtures().size(), 2u);
    EXPECT_NEAR(crate->fixtures().front()->friction(), 0.7, 1e-9);
}

TEST_F(Builders, ASpriteBodyCarriesItsSpriteAndLandIsStaticWithFriction) {
    TestLevel level(1, "flat");
    auto plank = place(level, "plank", 200, -200, 30);
    // The builder takes position and angle from the sprite: placed at 30 degrees, the body must
    // stand at pi / 6 before any update has run.
    px::Body* body = level.CreateSpriteBody(plank, px::BodyType::Dynamic, {1, 0.4, 0}, false,
                                            GeomInfo::Box(-5, -7.5, 82, 7.5));
    ASSERT_TRUE(body);
    EXPECT_EQ(body->userPointer<px::DisplayObject>(), plank.get());
    EXPECT_NEAR(body->angle(), M_PI / 6, 1e-6);
    // Updates carry the body's position back to the sprite, times 30. The two must agree after the
    // last step, so the copy has to come after the physics moved the body.
    run(level, 10);
    EXPECT_NEAR(plank->x(), body->position().x * 30, 1e-9);
    EXPECT_NEAR(plank->y(), body->position().y * 30, 1e-9);
    EXPECT_GT(plank->y(), -200.0);  // it fell with its body

    // No body type or friction is passed here: static and 0.4 come from CreateLandBody itself.
    px::Body* land = level.CreateLandBody(place(level, "land9", 0, -100), GeomInfo::Edge({{0, 0}, {40, 0}, {0, 40}}));
    EXPECT_EQ(land->type(), px::BodyType::Static);
    EXPECT_NEAR(land->fixtures().front()->friction(), 0.4, 1e-9);
}

TEST_F(Builders, JointCodesMakeTheirKindsAndEveryJointCarriesItsDrawFlag) {
    TestLevel level(1, "flat");
    auto box = [&](double x) {
        return level.CreateBody({x, -300}, 0, px::BodyType::Dynamic, {1, 0.4, 0}, false, GeomInfo::Box(-10, -10, 10, 10));
    };
    px::Body* a = box(100);
    px::Body* b = box(150);
    struct Case { int code; px::JointKind kind; JointParams params; };
    // The pin and the slider are made ahead of the table because the gear case stores their
    // pointers in its parameters. Each ties one of the two boxes to the ground body.
    px::Joint* pin = level.CreateJoint(Level::REVOLUTE, a, level.ground, false, false, JointParams::Pin(Level::CTV(100, -300)));
    px::Joint* slider = level.CreateJoint(Level::PRISMATIC, b, level.ground, false, false,
                                          JointParams::Slider(Level::CTV(150, -300), {1, 0}));
    const Case cases[] = {
        {Level::DISTANCE, px::JointKind::Distance, JointParams::Distance(Level::CTV(100, -300), Level::CTV(150, -300))},
        {Level::PULLEY, px::JointKind::Pulley, JointParams::Pulley(60, 90, 1)},
        {Level::GEAR, px::JointKind::Gear, JointParams::Gear(pin, slider, 1)},
        {Level::WELD, px::JointKind::Weld, JointParams::Weld(Level::CTV(125, -300))},
        {Level::FRICTION_JOINT, px::JointKind::Friction, JointParams::Friction(Level::CTV(125, -300))},
        {Level::ROPE, px::JointKind::Rope, JointParams::Rope(Level::CTV(100, -300), Level::CTV(150, -300), 2)},
    };
    // Must stay ahead of the loop, which hands both pointers to CreateJoint in the gear case.
    ASSERT_TRUE(pin && slider);
    EXPECT_EQ(pin->kind(), px::JointKind::Revolute);
    EXPECT_EQ(slider->kind(), px::JointKind::Prismatic);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        // The last flag is the draw flag. It is kept in the JointObject behind the joint's user
        // pointer, and kinds that are never drawn as ropes, such as the weld, carry it as well.
        px::Joint* j = level.CreateJoint(c.code, a, b, false, true, c.params);
        ASSERT_TRUE(j);
        EXPECT_EQ(j->kind(), c.kind);
        ASSERT_TRUE(j->userPointer<JointObject>());
        EXPECT_TRUE(j->userPointer<JointObject>()->draw);
    }
    px::LogCapture log;
    // A code without a joint kind yields null and a log entry instead of a joint, so a caller
    // working from codes has to be ready for null.
    EXPECT_EQ(level.CreateJoint(5, a, b, false, true, {}), nullptr);
    EXPECT_EQ(level.CreateJoint(7, a, b, false, true, {}), nullptr);
    EXPECT_TRUE(log.contains("joint code 5"));
}

TEST_F(Builders, PulleyGroundAnchorsStandAboveEachBodysCentreOfMass) {
    TestLevel level(1, "flat");
    // This box reaches from 0 to 20 px below its origin, which puts its centre of mass at y =
    // -290. The anchor 60 px above that is at -350 px, or -11.67 m; measured from the origin it
    // would be at -360. The second box is centred on its origin, so there the two measures agree.
    px::Body* a = level.CreateBody({100, -300}, 0, px::BodyType::Dynamic, {1, 0, 0}, false, GeomInfo::Box(-10, 0, 10, 20));
    px::Body* b = level.CreateBody({200, -300}, 0, px::BodyType::Dynamic, {1, 0, 0}, false, GeomInfo::Box(-10, -10, 10, 10));
    auto* pulley = level.CreateJoint(Level::PULLEY, a, b, false, false, JointParams::Pulley(60, 90, 1))->as<px::PulleyJoint>();
    ASSERT_TRUE(pulley);
    EXPECT_NEAR(pulley->groundAnchorA().x, 100.0 / 30, 1e-6);
    EXPECT_NEAR(pulley->groundAnchorA().y, (-300.0 + 10 - 60) / 30, 1e-6);  // centre of mass 10 px below the origin
    EXPECT_NEAR(pulley->groundAnchorB().y, (-300.0 - 90) / 30, 1e-6);
}

TEST_F(Builders, ABridgeRopeHangsFreeNodesBetweenTwoFixedPoints) {
    TestLevel level(1, "flat");
    // Eight segments over 660 px are 82.5 px each, so the first node sits at 288 + 82.5 = 370.5.
    // Both ends are held by the ground body and need no node, which leaves 7 nodes for 8 joints.
    const auto nodes = bodiesMadeDuring(level, [&] { level.CreateBridgeRope({288, -206}, {948, -206}, 8, 2); });
    ASSERT_EQ(nodes.size(), 7u);
    const double xs[] = {370.5, 453, 535.5, 618, 700.5, 783, 865.5};
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        EXPECT_NEAR(nodes[i]->position().x * 30, xs[i], 1e-3);  // the engine keeps floats
        EXPECT_NEAR(nodes[i]->position().y * 30, -206, 1e-3);
        EXPECT_NEAR(nodes[i]->mass(), 2.0, 1e-6);  // a node square is one square metre
        EXPECT_TRUE(nodes[i]->fixtures().front()->isSensor());
    }
    const auto joints = jointsOf(level);
    ASSERT_EQ(joints.size(), 8u);
    // The joints are made from the first point to the second, so the ground is body A of the
    // oldest and body B of the newest.
    EXPECT_EQ(joints.front()->bodyA(), level.ground);
    EXPECT_EQ(joints.back()->bodyB(), level.ground);
    for (px::Joint* j : joints) {
        ASSERT_EQ(j->kind(), px::JointKind::Rope);
        // A rope joint is read through the DistanceJoint class although its kind is Rope. Its
        // length is kept in metres, hence the factor of 30.
        EXPECT_NEAR(j->as<px::DistanceJoint>()->length() * 30, 82.5, 1e-4);
        EXPECT_TRUE(j->userPointer<JointObject>()->draw);
    }
    // Hanging, the rope sags but no segment stretches beyond its length.
    run(level, 60);
    // One pixel of slack is allowed, since a solver working in steps can leave a joint slightly
    // overstretched.
    for (px::Joint* j : joints) EXPECT_LE(j->as<px::DistanceJoint>()->currentLength() * 30, 82.5 + 1.0);
}

TEST_F(Builders, ARopeOfOneSegmentIsOneJointAndARopeOfNoneIsRefused) {
    TestLevel level(1, "flat");
    px::Body* a = staticBox(level, 0, -300, 20, -280);
    px::Body* b = level.CreateBody({100, -250}, 0, px::BodyType::Dynamic, {1, 0.4, 0}, false, GeomInfo::Box(-10, -10, 10, 10));
    // One segment has no inner nodes, so the joint links the two given bodies directly and the
    // world gains no body.
    const auto made = bodiesMadeDuring(level, [&] { level.CreateRope({10, -290}, {100, -250}, a, b, 1, 1); });
    EXPECT_TRUE(made.empty());
    auto joints = jointsOf(level);
    ASSERT_EQ(joints.size(), 1u);
    EXPECT_EQ(joints[0]->bodyA(), a);
    EXPECT_EQ(joints[0]->bodyB(), b);

    // A missing end gets a node of its own.
    EXPECT_EQ(bodiesMadeDuring(level, [&] { level.CreateRope({10, -290}, {10, -200}, a, nullptr, 3, 1); }).size(), 3u);

    // The three-segment rope above had a null end: two inner nodes plus one node standing in for
    // that end made its 3 bodies.
    px::LogCapture log;
    const auto none = bodiesMadeDuring(level, [&] {
        level.CreateRope({0, 0}, {100, 0}, nullptr, nullptr, 0, 1);
        level.CreateRope({0, 0}, {100, 0}, nullptr, nullptr, -2, 1);
    });
    EXPECT_TRUE(none.empty());
    // One joint from the first rope and three from the second. The refused ropes, with 0 and -2
    // segments, must not leave a joint behind any more than a body.
    EXPECT_EQ(jointsOf(level).size(), 4u);
    EXPECT_TRUE(log.contains("rope of 0 segments"));
}

TEST_F(Builders, TheBodyAtAPointHonoursStaticBodiesAndSensors) {
    TestLevel level(1, "flat");
    // The body's origin is at (0, 0) and only its box lies at 100 to 200, so finding it at (150,
    // -250) depends on the shape and not on the body's position.
    px::Body* block = staticBox(level, 100, -300, 200, -200);
    px::Body* node = level.CreateBody({500, -300}, 0, px::BodyType::Dynamic, {1, 0, 0}, true, GeomInfo::Box(-15, -15, 15, 15));
    // The flag decides whether static bodies count: the same point gives the block with true and
    // null with false. Sensors are found in any case, as the node shows.
    EXPECT_EQ(level.GetBodyAtPoint(Level::CTV(150, -250), true), block);
    EXPECT_EQ(level.GetBodyAtPoint(Level::CTV(150, -250), false), nullptr);
    EXPECT_EQ(level.GetBodyAtPoint(Level::CTV(505, -295)), node);
    EXPECT_EQ(level.GetBodyAtPoint(Level::CTV(900, -300)), nullptr);
}

TEST_F(Builders, DensityAndFrictionReachEveryFixture) {
    TestLevel level(1, "flat");
    // Two squares of 30 px are one square metre each, so the mass is 2 at density 1 and must
    // become 6 at density 3. A density that reached just one fixture, or a mass not recomputed
    // afterwards, would show here.
    px::Body* b = level.CreateBody({100, -300}, 0, px::BodyType::Dynamic, {1, 0.4, 0}, false,
                                   GeomInfo::Polygons({{{0, 0}, {30, 0}, {30, 30}, {0, 30}}, {{30, 0}, {60, 0}, {60, 30}, {30, 30}}}));
    Level::SetDensity(b, 3);
    EXPECT_NEAR(b->mass(), 6.0, 1e-6);
    Level::SetFriction(b, 0.9);
    for (px::Fixture* f : b->fixtures()) EXPECT_NEAR(f->friction(), 0.9, 1e-9);
    // The last two arguments must arrive unchanged as the filter of both fixtures.
    Level::SetCollision({b}, 0, 4, 0xFFE9);
    for (px::Fixture* f : b->fixtures()) EXPECT_EQ(f->filter(), (px::Filter{4, 0xFFE9}));
}

TEST_F(Builders, OnlyDrawnRopeAndDistanceJointsAreDrawnEachFrame) {
    TestLevel level(1, "flat");
    px::Body* a = staticBox(level, 0, -300, 20, -280);
    px::Body* b = level.CreateBody({100, -250}, 0, px::BodyType::Dynamic, {1, 0.4, 0}, false, GeomInfo::Box(-10, -10, 10, 10));
    // A revolute joint with the draw flag set and a rope joint with it cleared each meet one of
    // the two conditions for drawing, so the layer must stay empty until the distance joint below
    // meets both.
    level.CreateJoint(Level::REVOLUTE, a, b, false, true, JointParams::Pin(Level::CTV(10, -290)));
    level.CreateJoint(Level::ROPE, a, b, false, false, JointParams::Rope(Level::CTV(10, -290), Level::CTV(100, -250), 4));
    run(level, 1);
    EXPECT_TRUE(level.drawDown->graphics().empty());
    level.CreateJoint(Level::DISTANCE, a, b, false, true, JointParams::Distance(Level::CTV(10, -290), Level::CTV(100, -250)));
    // Ropes are drawn during the update, so a new joint shows up only after another frame.
    run(level, 1);
    EXPECT_FALSE(level.drawDown->graphics().empty());
    // The rope layer lies right above the far background.
    EXPECT_EQ(level.clip->getChildIndex(level.drawDown), level.clip->getChildIndex(level.back2) + 1);
    EXPECT_EQ(level.clip->getChildIndex(level.drawUp), level.clip->numChildren() - 2);  // the camera above it
}

TEST_F(Builders, ARopeIsASolidLineUnderDashesOfThreeEverySeven) {
    auto renderer = px::Renderer::offscreen(16, 16);
    ASSERT_TRUE(renderer);
    auto sprite = std::make_shared<px::Sprite>();
    // The rope runs from x = 10 to 20, so a pixel's offset along it is x - 10: pixel 11 falls in
    // the first dash, 15 in the gap from 3 to 7, 18 in the second dash, and 25 lies past the end.
    Level::DrawRope(sprite->graphics(), 10, 10, 20, 10);
    // The opaque white background makes pixels the rope does not touch read as 0xFFFFFF.
    const px::Image img = px::drawToImage(*sprite, *renderer, 32, 20, {}, {255, 255, 255, 255});
    const auto rgb = [&](int x, int y) {
        const px::Color c = img.at(x, y);
        return (std::uint32_t(c.r) << 16) | (std::uint32_t(c.g) << 8) | c.b;
    };
    const std::uint32_t dash = 0xBEB073, solid = 0x8C815B;
    EXPECT_EQ(rgb(11, 10), dash);   // 0..3 px
    EXPECT_EQ(rgb(15, 10), solid);  // the gap shows the line below
    EXPECT_EQ(rgb(18, 10), dash);   // 7..10 px
    EXPECT_EQ(rgb(15, 8), solid);   // wider than the dashes
    EXPECT_EQ(rgb(25, 10), 0xFFFFFFu);
}
