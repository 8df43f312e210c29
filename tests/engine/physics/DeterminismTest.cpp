// Same build, same inputs: the same world, to the bit.
#include <gtest/gtest.h>

#include <cstring>

#include "PhysicsHelpers.h"

using namespace px;
using namespace pxtest;

namespace {

// The type has no members because only the address matters: build stores it as user data, and the
// pre-solve hook knows a ledge by finding a non-null pointer of this type.
struct Ledge {};

// Everything the adapter adds to Box2D at once: split polygons, ropes,
// gears over swapped joints, buoyancy, belts, a one-way rule, destruction.
Body* build(World& w, Ledge* ledgeMark) {
    makeBox(w, BodyType::Static, {0, 10}, 30, 0.5);
    Body* belt = makeBox(w, BodyType::Static, {-15, 9.4}, 5, 0.1);
    belt->setBeltSpeed(2.0);
    Body* ledge = makeBody(w, BodyType::Static, {5, 5});
    ledge->addEdgeLoop({{0, 0}, {6, 0}}, material(0));
    ledge->userData() = ledgeMark;
    BuoyancyController* bc = w.createBuoyancyController({{0, -1}, -8.0, 0.7, 5, 2, {0.5, 0}});
    std::vector<Vec2> gon;
    // Thirteen corners are more than Box2D's eight, so a body given this polygon is made of
    // several pieces.
    for (int i = 0; i < 13; ++i) gon.push_back({0.4 * std::cos(2 * M_PI * i / 13), 0.3 * std::sin(2 * M_PI * i / 13)});
    for (int i = 0; i < 40; ++i) {
        // Ten columns 4 m apart and four rows 1.5 m apart, stacked upwards since y grows
        // downwards: i = 23 is column 3 of row 2, at (-8, -5).
        const Vec2 at{-20.0 + (i % 10) * 4.0, -2.0 - (i / 10) * 1.5};
        Body* b = makeBody(w, BodyType::Dynamic, at, 0.1 * i);
        if (i % 3 == 0) b->addCircle({}, 0.35, material(0.5 + 0.1 * (i % 4), 0.3, 0.2));
        else if (i % 3 == 1) b->addPolygon(rectangle(0.4, 0.3), material(0.6, 0.5));
        else b->addPolygon(gon, material(0.4, 0.4));
        // Shapes repeat every three bodies and buoyancy every two, so the controller gets balls,
        // boxes and split polygons alike.
        if (i % 2 == 0) bc->addBody(b);
    }
    Body* bob = makeBall(w, BodyType::Dynamic, {0, -4}, 0.3);
    w.createRopeJoint({.bodyA = w.ground(), .bodyB = bob, .anchorA = {2, -6}, .anchorB = {0, -4}, .maxLength = 3});
    Body* rack = makeBox(w, BodyType::Dynamic, {20, 2}, 2, 0.2);
    Body* wheel = makeBall(w, BodyType::Dynamic, {20, 0}, 1);
    auto* slider = w.createPrismaticJoint({.bodyA = rack, .bodyB = w.ground(), .anchor = {20, 2}, .axis = {1, 0}});
    auto* pin = w.createRevoluteJoint(
        {.bodyA = wheel, .bodyB = w.ground(), .anchor = {20, 0}, .enableMotor = true, .motorSpeed = 1, .maxMotorTorque = 50});
    // The gear takes both joints by pointer, so they are made first. The pin's motor then drives
    // the rack sideways through it.
    w.createGearJoint({.bodyA = rack, .bodyB = wheel, .joint1 = slider, .joint2 = pin, .ratio = 1});
    w.setPreSolveHook([](PreSolveContact& c) {
        // Either body of the pair may be the ledge, so both are tried.
        Body* surface = c.bodyB().userPointer<Ledge>() ? &c.bodyB() : c.bodyA().userPointer<Ledge>() ? &c.bodyA() : nullptr;
        if (!surface) return;
        Body& other = surface == &c.bodyA() ? c.bodyB() : c.bodyA();
        // Smaller y is higher: over the ledge at y 5, a body centred at 4.7 is held and one at 5.2
        // passes.
        c.setEnabled(other.position().y < surface->position().y);
    });
    return rack;
}

std::vector<double> state(const World& w) {
    std::vector<double> s;
    for (Body* b : w.bodies()) {
        s.insert(s.end(), {b->position().x, b->position().y, b->angle(), b->linearVelocity().x,
                           b->linearVelocity().y, b->angularVelocity()});
    }
    return s;
}

} // namespace

TEST(Determinism, TwoIdenticalWorldsStayBitIdenticalFor1000Steps) {
    Ledge mark1, mark2;
    World one({0, 15}), two({0, 15});
    Body* rack = build(one, &mark1);
    build(two, &mark2);
    for (int i = 0; i < 1000; ++i) {
        if (i == 500) {
            // The same body of each, by list position.
            auto a = one.bodies().begin(), b = two.bodies().begin();
            for (int k = 0; k < 7; ++k) ++a, ++b;
            one.destroyBody(*a);
            two.destroyBody(*b);
        }
        one.step(kStep, 10, 10);
        two.step(kStep, 10, 10);
    }
    const std::vector<double> s1 = state(one), s2 = state(two);
    ASSERT_EQ(s1.size(), s2.size());
    // Comparing bytes is stricter than == on doubles, which takes 0.0 and -0.0 as equal. The size
    // check above keeps the read inside both vectors.
    EXPECT_EQ(std::memcmp(s1.data(), s2.data(), s1.size() * sizeof(double)), 0);
    EXPECT_GT(std::abs(rack->position().x - 20.0), 0.5);  // and the scene did move
}
