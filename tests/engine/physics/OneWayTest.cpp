// A chapter's one-way rule through the pre-solve hook: bodies pass a ledge
// from below and stand on it from above.
#include <gtest/gtest.h>

#include <string>

#include "PhysicsHelpers.h"

using namespace px;
using namespace pxtest;

namespace {
struct Ledge {};
} // namespace

TEST(PreSolve, AOneWayRuleLetsAFastBallPassUpThroughALedgeAndStandOnIt) {
    World w({0, 15});
    Ledge marker;
    Body* ledge = makeBody(w, BodyType::Static, {-2, 0});
    ledge->addEdgeLoop({{0, 0}, {4, 0}}, material(0, 0.4));
    ledge->userData() = &marker;
    makeBox(w, BodyType::Static, {0, 4}, 5, 0.5);  // the floor below
    const double r = 0.7;
    Body* ball = makeBall(w, BodyType::Dynamic, {0, 2}, r);

    // The player's rule: kept while its centre is more than 18 px above the
    // surface and it is not rising faster than 0.1 m/s.
    w.setPreSolveHook([](PreSolveContact& c) {
        Body* surface = c.bodyB().userPointer<Ledge>() ? &c.bodyB() : c.bodyA().userPointer<Ledge>() ? &c.bodyA() : nullptr;
        if (!surface) return;
        Body& other = surface == &c.bodyA() ? c.bodyB() : c.bodyA();
        c.setEnabled(other.position().y + 18.0 / 30.0 < surface->position().y && other.linearVelocity().y > -0.1);
    });
    ball->setLinearVelocity({0, -12});
    double highest = 2.0;
    bool sawDisabled = false;
    for (int i = 0; i < 120; ++i) {
        w.step(kStep, 10, 10);
        highest = std::min(highest, ball->position().y);
        for (const Contact& c : ball->contacts())
            if (c.other == ledge && c.touching && !c.enabled) sawDisabled = true;
    }
    EXPECT_TRUE(sawDisabled);
    EXPECT_LT(highest, -2.0);
    EXPECT_NEAR(ball->position().y, -r, 0.02);
    EXPECT_NEAR(ball->linearVelocity().y, 0.0, 0.01);
}
