// The buoyancy controller: floating depth, drag, current, membership.
#include <gtest/gtest.h>

#include "PhysicsHelpers.h"
#include "engine/core/Log.h"

using namespace px;
using namespace pxtest;

namespace {

// The water of the game: surface at y 0, normal up the screen.
BuoyancyParams water(Vec2 current = {}) {
    BuoyancyParams p;
    p.normal = {0, -1};
    p.offset = 0.0;
    p.density = 0.7;
    p.linearDrag = 5;
    p.angularDrag = 2;
    p.velocity = current;
    return p;
}

// Share of a circle's area below y 0, from its centre's y.
double circleWetShare(double y, double r) {
    const double h = std::clamp(-y, -r, r);  // centre height above the surface
    const double cap = r * r * std::acos(h / r) - h * std::sqrt(r * r - h * h);
    return cap / (M_PI * r * r);
}

} // namespace

TEST(Buoyancy, BodiesFloatAtTheirDensityRatio) {
    for (double ratio : {0.25, 0.5, 0.8}) {
        SCOPED_TRACE(ratio);
        World w({0, 15});
        BuoyancyController* bc = w.createBuoyancyController(water());
        const double hh = 0.25;
        Body* raft = makeBox(w, BodyType::Dynamic, {0, -0.5}, 1.0, hh, material(0.7 * ratio));
        Body* ball = makeBall(w, BodyType::Dynamic, {5, -0.8}, 0.5, material(0.7 * ratio));
        bc->addBody(raft);
        bc->addBody(ball);
        run(w, 12.0);
        EXPECT_NEAR(raft->angle(), 0.0, 0.01);
        const double raftShare = (raft->position().y + hh) / (2 * hh);
        EXPECT_NEAR(raftShare, ratio, 0.02 * ratio);
        EXPECT_NEAR(circleWetShare(ball->position().y, 0.5), ratio, 0.02 * ratio);
        EXPECT_NEAR(raft->linearVelocity().length(), 0.0, 0.01);
    }
}

TEST(Buoyancy, AFluidVelocityCarriesAFloatingBox) {
    World w({0, 15});
    BuoyancyController* bc = w.createBuoyancyController(water());
    Body* box = makeBox(w, BodyType::Dynamic, {0, 0}, 0.5, 0.5, material(0.35));
    bc->addBody(box);
    run(w, 10.0);  // settles, may fall asleep
    bc->setFluidVelocity({1.5, 0});
    EXPECT_TRUE(box->isAwake());
    run(w, 4.0);
    EXPECT_NEAR(box->linearVelocity().x, 1.5, 0.05 * 1.5);
    EXPECT_GT(box->position().x, 3.0);
}

TEST(Buoyancy, MembersComeAndGoOneByOne) {
    World w({0, 15});
    BuoyancyController* bc = w.createBuoyancyController(water());
    Body* a = makeBox(w, BodyType::Dynamic, {0, 0}, 0.5, 0.5, material(0.35));
    Body* b = makeBox(w, BodyType::Dynamic, {3, 0}, 0.5, 0.5, material(0.35));
    Body* still = makeBox(w, BodyType::Static, {6, 0}, 0.5, 0.5);
    bc->addBody(a);
    bc->addBody(a);
    bc->addBody(b);
    bc->addBody(still);  // static bodies are members but never pushed
    EXPECT_EQ(bc->bodies(), (std::vector<Body*>{a, b, still}));
    run(w, 2.0);
    bc->removeBody(a);
    EXPECT_FALSE(bc->contains(a));
    run(w, 2.0);
    EXPECT_GT(a->position().y, 10.0);  // sinks once out of the water
    EXPECT_LT(b->position().y, 1.0);
    w.destroyBody(b);  // leaves the controller by itself
    EXPECT_FALSE(bc->contains(b));
    run(w, 0.5);
    EXPECT_EQ(still->position().y, 0.0);

    LogCapture log;
    bc->setSurface({0, 0}, 0);
    EXPECT_TRUE(log.contains("normal"));
    EXPECT_EQ(bc->params().normal, (Vec2{0, -1}));
}
