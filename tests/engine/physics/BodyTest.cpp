// Bodies: the list order, safe destruction during walks, run-time changes
// that Box2D would leave half done (sleep, types, friction of existing
// contacts).
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "PhysicsHelpers.h"
#include "engine/core/Log.h"

using namespace px;
using namespace pxtest;

TEST(World, StartsWithAGroundBodyAndListsNewestFirst) {
    World w({0, 15});
    Body* ground = w.ground();
    ASSERT_NE(ground, nullptr);
    EXPECT_EQ(ground->type(), BodyType::Static);
    EXPECT_TRUE(ground->fixtures().empty());
    EXPECT_EQ(ground->position(), (Vec2{0, 0}));
    Body* a = makeBox(w, BodyType::Static, {1, 0}, 1, 1);
    Body* b = makeBall(w, BodyType::Dynamic, {3, 0}, 1);
    std::vector<Body*> order(w.bodies().begin(), w.bodies().end());
    EXPECT_EQ(order, (std::vector<Body*>{b, a, ground}));
    LogCapture log;
    w.destroyBody(ground);
    EXPECT_FALSE(ground->isGone());
    EXPECT_TRUE(log.contains("ground"));
}

TEST(World, BodiesDestroyedDuringAWalkAreSkippedAndNothingElseBreaks) {
    World w({0, 15});
    Body* floor = makeBox(w, BodyType::Static, {0, 1}, 10, 0.5);
    std::vector<Body*> boxes;
    for (int i = 0; i < 5; ++i) boxes.push_back(makeBox(w, BodyType::Dynamic, {-4.0 + 2 * i, 0.0}, 0.5, 0.49));
    // A joint and a gear that die with a body.
    PrismaticJoint* slider = w.createPrismaticJoint({.bodyA = boxes[1], .bodyB = w.ground(), .anchor = {-2, 0}, .axis = {1, 0}});
    Body* wheel = makeBall(w, BodyType::Dynamic, {0, -3}, 0.5);
    RevoluteJoint* pin = w.createRevoluteJoint({.bodyA = w.ground(), .bodyB = wheel, .anchor = {0, -3}});
    GearJoint* gear = w.createGearJoint({.bodyA = boxes[1], .bodyB = wheel, .joint1 = slider, .joint2 = pin, .ratio = 1});
    ASSERT_NE(gear, nullptr);
    run(w, 0.5);

    // Walking newest first: wheel, boxes 4..0, floor, ground.
    std::vector<Body*> visited;
    Body* made = nullptr;
    for (Body* b : w.bodies()) {
        visited.push_back(b);
        if (b == boxes[4]) {
            w.destroyBody(boxes[4]);  // itself
            w.destroyBody(boxes[1]);  // one still ahead
            made = makeBall(w, BodyType::Dynamic, {0, -6}, 0.2);
        }
    }
    EXPECT_EQ(visited, (std::vector<Body*>{wheel, boxes[4], boxes[3], boxes[2], boxes[0], floor, w.ground()}));
    EXPECT_TRUE(slider->isGone());
    EXPECT_TRUE(gear->isGone());
    EXPECT_FALSE(pin->isGone());

    // The floor's contact list, walked while its entries die.
    int seen = 0;
    for (const Contact& c : floor->contacts()) {
        ++seen;
        EXPECT_NE(c.other, boxes[1]);
        EXPECT_NE(c.other, boxes[4]);
        if (c.other == boxes[0]) w.destroyBody(boxes[2]);
        if (c.other == boxes[2]) w.destroyBody(boxes[0]);
    }
    EXPECT_EQ(seen, 2);  // boxes 0 and 3, or 2 and 3: the first one met removes the other

    // The dead stay inert objects: reads answer where they died, writes do nothing.
    const Vec2 at = boxes[1]->position();
    boxes[1]->setLinearVelocity({5, 5});
    boxes[1]->applyForceToCentre({100, 0});
    EXPECT_TRUE(boxes[1]->contacts().empty());
    EXPECT_EQ(slider->translation(), 0.0);
    slider->setMotorSpeed(3);
    run(w, 1.0);
    EXPECT_EQ(boxes[1]->position(), at);
    EXPECT_NE(made, nullptr);
    EXPECT_EQ(w.bodyCount(), 6u);  // ground, floor, box 3, one of boxes 0/2, wheel, the new ball
}

TEST(World, ABodyDestroyedInsideTheStepGoesAfterIt) {
    World w({0, 15});
    Body* floor = makeBox(w, BodyType::Static, {0, 1}, 10, 0.5);
    Body* box = makeBox(w, BodyType::Dynamic, {0, 0}, 0.5, 0.49);
    run(w, 0.2);
    bool once = false;
    w.setPreSolveHook([&](PreSolveContact& c) {
        if (once) return;
        once = true;
        Body& other = &c.bodyA() == floor ? c.bodyB() : c.bodyA();
        LogCapture log;
        EXPECT_EQ(w.createBody(BodyDef{}), nullptr);
        other.setType(BodyType::Static);
        EXPECT_TRUE(log.contains("while the world steps"));
        w.destroyBody(&other);
    });
    w.step(kStep, 10, 10);
    EXPECT_TRUE(box->isGone());
    EXPECT_TRUE(floor->contacts().empty());
    run(w, 0.5);
    EXPECT_EQ(w.bodyCount(), 2u);
}

TEST(Body, MovingOrReleasingABodyWakesIt) {
    World w({0, 15});
    makeBox(w, BodyType::Static, {0, 1}, 10, 0.5);
    Body* held = makeBox(w, BodyType::Dynamic, {-3, -2}, 0.5, 0.5);
    held->setLinearDamping(10000);  // a hammer held still in the air
    Body* resting = makeBox(w, BodyType::Dynamic, {3, 0}, 0.5, 0.49);
    run(w, 3.0);
    ASSERT_FALSE(held->isAwake());
    ASSERT_FALSE(resting->isAwake());
    const double heldY = held->position().y;
    held->setLinearDamping(0);
    resting->setTransform({3, -3}, 0.5);
    EXPECT_TRUE(held->isAwake());
    EXPECT_TRUE(resting->isAwake());
    run(w, 0.4);
    EXPECT_GT(held->position().y, heldY + 0.5);
    EXPECT_GT(resting->position().y, -2.5);
}

TEST(Body, TypeChangesAtRunTime) {
    World w({0, 15});
    Body* b = makeBox(w, BodyType::Static, {0, 0}, 0.5, 0.5);
    run(w, 0.5);
    EXPECT_EQ(b->position().y, 0.0);
    b->setType(BodyType::Dynamic);
    EXPECT_NEAR(b->mass(), 1.0, 1e-6);
    run(w, 0.5);
    EXPECT_GT(b->position().y, 1.0);
    b->setType(BodyType::Static);
    const double y = b->position().y;
    run(w, 0.5);
    EXPECT_EQ(b->position().y, y);
    EXPECT_EQ(b->linearVelocity(), (Vec2{0, 0}));
}

TEST(Fixture, AFrictionChangeReachesTheContactOnTheNextStep) {
    World w({0, 15});
    Body* floor = makeBox(w, BodyType::Static, {0, 1}, 50, 0.5, material(0, 1.0));
    Body* control = makeBox(w, BodyType::Dynamic, {0, 0}, 0.5, 0.49, material(1, 0.0));
    Body* braked = makeBox(w, BodyType::Dynamic, {-5, 0}, 0.5, 0.49, material(1, 0.0));
    (void)floor;
    control->setLinearVelocity({5, 0});
    braked->setLinearVelocity({5, 0});
    run(w, 0.5);  // both slide without friction
    ASSERT_NEAR(braked->linearVelocity().x, 5.0, 1e-4);
    ASSERT_FALSE(braked->contacts().empty());
    braked->firstFixture()->setFriction(1.0);
    w.step(kStep, 10, 10);
    // Full friction: 15 m/s² for 1/30 s.
    EXPECT_NEAR(braked->linearVelocity().x, 4.5, 0.02);
    EXPECT_NEAR(control->linearVelocity().x, 5.0, 1e-4);
    braked->firstFixture()->setFriction(0.0);
    w.step(kStep, 10, 10);
    EXPECT_NEAR(braked->linearVelocity().x, 4.5, 0.02);
}

// A sensor segment on a probe body, replaced every frame: each one's pairs
// show after the step that follows it, a removed one takes its pairs along,
// and a copy of a contact naming it stays readable until the next step.
TEST(Fixture, ASegmentAddedAndRemovedBetweenStepsTakesItsPairsWithIt) {
    World w({0, 15});
    Body* box = makeBox(w, BodyType::Dynamic, {0, 0}, 0.5, 0.5);
    Body* ball = makeBall(w, BodyType::Dynamic, {4, 0}, 0.5);
    w.setGravity({0, 0});
    Body* probe = makeBody(w, BodyType::Kinematic, {0, 0});
    FixtureDef sensor = material(0);
    sensor.sensor = true;
    Fixture* first = probe->addEdge({0, 0}, {4, 0}, sensor);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->kind(), FixtureKind::Edge);
    EXPECT_TRUE(probe->contacts().empty());  // pairs come with the next step
    w.step(kStep, 10, 10);
    const ContactList seen = probe->contacts();
    std::vector<Body*> others;
    for (const Contact& c : seen) {
        EXPECT_TRUE(c.sensor);
        others.push_back(c.other);
    }
    EXPECT_EQ(others.size(), 2u);
    EXPECT_NE(std::find(others.begin(), others.end(), box), others.end());
    EXPECT_NE(std::find(others.begin(), others.end(), ball), others.end());

    probe->destroyFixture(first);
    EXPECT_TRUE(probe->fixtures().empty());
    EXPECT_TRUE(probe->contacts().empty());
    EXPECT_TRUE(box->contacts().empty());
    for (const Contact& c : seen) EXPECT_EQ(c.fixture, first);  // inert, still there
    first->setFriction(1);
    EXPECT_FALSE(first->testPoint({1, 0}));

    Fixture* second = probe->addEdge({0, 0}, {0, -3}, sensor);  // towards nothing but the box
    w.step(kStep, 10, 10);
    EXPECT_EQ(probe->contacts().size(), 1u);
    EXPECT_EQ(probe->fixtures(), (std::vector<Fixture*>{second}));

    LogCapture log;
    EXPECT_EQ(probe->addEdge({1, 1}, {1, 1.001}, sensor), nullptr);
    probe->destroyFixture(box->firstFixture());
    EXPECT_EQ(box->fixtures().size(), 1u);
    EXPECT_EQ(log.lines().size(), 2u);
    w.destroyBody(probe);
    probe->destroyFixture(second);  // a gone body's fixtures go with it
    run(w, 0.1);
}
