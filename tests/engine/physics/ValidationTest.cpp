// Everything that would make Box2D abort or corrupt itself is refused with
// one line on stderr, and the world goes on.
#include <gtest/gtest.h>

#include <functional>
#include <limits>

#include "PhysicsHelpers.h"
#include "engine/core/Log.h"

using namespace px;
using namespace pxtest;

// Runs a table of bad inputs, giving every case a new world with one dynamic ball and one static
// box, so that one case can't disturb the next. A case passes when its lambda returns true, the
// log holds the expected words and the world can still be stepped.
TEST(Validation, BadInputIsLoggedAndRefused) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        const char* name;
        std::function<bool(World&, Body*, Body*)> refused;  // true when nothing bad was made
        const char* message;
    };
    // Refusal doesn't always mean a null result. The concave polygon still gives a fixture and
    // logs a line, a negative density becomes 0, and a NaN friction leaves the 0.4 set at
    // creation. The edge loop (0,0), (0,0), (1,0) has three sides, the first without length, so
    // two remain.
    const Case cases[] = {
        {"two-point polygon", [](World&, Body* d, Body*) { return d->addPolygon({{0, 0}, {1, 0}}, material(1)) == nullptr; }, "no area"},
        {"collinear polygon", [](World&, Body* d, Body*) { return d->addPolygon({{0, 0}, {1, 0}, {2, 0}, {3, 0}}, material(1)) == nullptr; }, "no area"},
        {"polygon with NaN", [=](World&, Body* d, Body*) { return d->addPolygon({{0, 0}, {1, nan}, {0, 1}}, material(1)) == nullptr; }, "non-finite"},
        {"concave polygon", [](World&, Body* d, Body*) { return d->addPolygon({{0, 0}, {2, 0}, {1, 0.2}, {2, 2}, {0, 2}}, material(1)) != nullptr; }, "not convex"},
        {"zero circle", [](World&, Body* d, Body*) { return d->addCircle({}, 0, material(1)) == nullptr; }, "circle"},
        {"NaN circle", [=](World&, Body* d, Body*) { return d->addCircle({}, nan, material(1)) == nullptr; }, "circle"},
        {"one-point edge loop", [](World&, Body* d, Body*) { return d->addEdgeLoop({{0, 0}}, material(1)).empty(); }, "edge loop"},
        {"zero-length edge", [](World&, Body* d, Body*) { return d->addEdgeLoop({{0, 0}, {0, 0}, {1, 0}}, material(1)).size() == 2; }, "zero-length"},
        {"negative density", [](World&, Body* d, Body*) { return d->addCircle({}, 1, material(-1))->density() == 0.0; }, "density"},
        {"NaN friction", [=](World&, Body* d, Body*) { d->firstFixture()->setFriction(nan); return d->firstFixture()->friction() == 0.4; }, "friction"},
        {"body at NaN", [=](World& w, Body*, Body*) { return makeBody(w, BodyType::Dynamic, {nan, 0}) == nullptr; }, "non-finite"},
        {"negative damping", [](World&, Body* d, Body*) { d->setLinearDamping(-1); return d->linearDamping() == 0.0; }, "damping"},
        {"joint to itself", [](World& w, Body* d, Body*) { return w.createRevoluteJoint({.bodyA = d, .bodyB = d}) == nullptr; }, "itself"},
        {"joint without body", [](World& w, Body* d, Body*) { return w.createWeldJoint({.bodyA = d}) == nullptr; }, "two bodies"},
        {"zero slider axis", [](World& w, Body* d, Body* s) { return w.createPrismaticJoint({.bodyA = d, .bodyB = s, .axis = {0, 0}}) == nullptr; }, "axis"},
        {"bad revolute limits", [](World& w, Body* d, Body* s) { return w.createRevoluteJoint({.bodyA = d, .bodyB = s, .enableLimit = true, .lowerAngle = 1, .upperAngle = -1}) == nullptr; }, "limit"},
        {"negative rope", [](World& w, Body* d, Body* s) { return w.createRopeJoint({.bodyA = d, .bodyB = s, .maxLength = -1}) == nullptr; }, "rope"},
        {"zero pulley ratio", [](World& w, Body* d, Body* s) { return w.createPulleyJoint({.bodyA = d, .bodyB = s, .groundAnchorA = {0, -1}, .groundAnchorB = {1, -1}, .ratio = 0}) == nullptr; }, "ratio"},
        {"gear over a weld", [](World& w, Body* d, Body* s) {
             // Both joints are valid by themselves, but a Box2D gear couples just revolute and
             // prismatic joints, so the weld rules it out.
             Joint* weld = w.createWeldJoint({.bodyA = d, .bodyB = s});
             Joint* pin = w.createRevoluteJoint({.bodyA = s, .bodyB = d});
             return w.createGearJoint({.bodyA = d, .bodyB = s, .joint1 = weld, .joint2 = pin}) == nullptr;
         }, "gear"},
        {"gear over static bodies", [](World& w, Body*, Body* s) {
             // A second static body lets both joints have a kind that a gear accepts while nothing
             // they connect can move.
             Body* s2 = makeBox(w, BodyType::Static, {9, 9}, 1, 1);
             Joint* a = w.createRevoluteJoint({.bodyA = s, .bodyB = s2});
             Joint* b = w.createRevoluteJoint({.bodyA = s2, .bodyB = s});
             return w.createGearJoint({.bodyA = s, .bodyB = s2, .joint1 = a, .joint2 = b}) == nullptr;
         }, "dynamic"},
        {"slider limits reversed", [](World& w, Body* d, Body* s) {
             // The slider starts with valid limits so that the reversed pair 2, 1 has something to
             // spoil: the refused call must leave both -1 and 1 as they were.
             PrismaticJoint* j = w.createPrismaticJoint({.bodyA = d, .bodyB = s, .enableLimit = true, .lowerTranslation = -1, .upperTranslation = 1});
             j->setLimits(2, 1);
             return j->lowerLimit() == -1.0 && j->upperLimit() == 1.0;
         }, "limits"},
        {"empty step", [](World& w, Body*, Body*) { w.step(0, 10, 10); return w.stepCount() == 0; }, "step"},
        {"NaN step", [=](World& w, Body*, Body*) { w.step(nan, 10, 10); return w.stepCount() == 0; }, "step"},
        {"destroy the ground", [](World& w, Body*, Body*) { w.destroyBody(w.ground()); return !w.ground()->isGone(); }, "ground"},
        {"body of another world", [](World& w, Body*, Body*) {
             // This world ends when the lambda returns, so the stranger has to be asked whether it
             // is gone before that.
             World other({0, 0});
             Body* stranger = makeBall(other, BodyType::Dynamic, {}, 1);
             w.destroyBody(stranger);
             return !stranger->isGone();
         }, "another world"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        World w({0, 15});
        Body* dynamic = makeBall(w, BodyType::Dynamic, {0, 0}, 0.5, material(1, 0.4));
        Body* still = makeBox(w, BodyType::Static, {3, 0}, 1, 1);
        // Capturing starts after the bodies are made, so the expected words have to come from the
        // refused call.
        LogCapture log;
        EXPECT_TRUE(c.refused(w, dynamic, still));
        // The empty check comes first because front() on an empty list is undefined.
        EXPECT_TRUE(log.contains(c.message)) << (log.lines().empty() ? "(nothing logged)" : log.lines().front());
        run(w, 0.2);  // and the world still steps
    }
}

// A rack on a slider and a wheel on a pin are tied by a gear. Making the rack static must remove
// the gear with a log line, yet leave the slider in place.
TEST(Validation, AGearLosesItsWayWhenItsDrivenBodyStopsMoving) {
    World w({0, 0});
    Body* rack = makeBox(w, BodyType::Dynamic, {0, 2}, 2, 0.2);
    Body* wheel = makeBall(w, BodyType::Dynamic, {0, 0}, 1);
    // The slider names its moving body first and the ground second, the pin the other way round;
    // the gear has to accept both orders.
    auto* slider = w.createPrismaticJoint({.bodyA = rack, .bodyB = w.ground(), .anchor = {0, 2}});
    auto* pin = w.createRevoluteJoint({.bodyA = w.ground(), .bodyB = wheel});
    GearJoint* gear = w.createGearJoint({.bodyA = rack, .bodyB = wheel, .joint1 = slider, .joint2 = pin});
    ASSERT_NE(gear, nullptr);
    LogCapture log;
    rack->setType(BodyType::Static);  // a latched switch, say
    // The pointer is read after the joint has gone, so the GearJoint object must outlive the joint
    // it stands for.
    EXPECT_TRUE(gear->isGone());
    EXPECT_FALSE(slider->isGone());
    EXPECT_TRUE(log.contains("gear"));
    run(w, 0.5);
    w.destroyJoint(pin);
    // The pin is already destroyed here. The repeated call must do no harm, which the further
    // steps check.
    w.destroyJoint(pin);
    run(w, 0.5);
}
