// One world step of a level-sized scene: 300 bodies, as a level of the game
// has them (static land, crates, balls, rounded boxes, rope nodes, water).
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

#include "engine/physics/World.h"

namespace {

using namespace px;

// Simulated seconds per step; the 60 warm-up steps below make two seconds.
constexpr double kStep = 1.0 / 30.0;

FixtureDef material(double density, double friction = 0.4, double restitution = 0.0) {
    FixtureDef d;
    d.density = density;
    d.friction = friction;
    d.restitution = restitution;
    return d;
}

// Takes half extents and lists the corners by increasing angle, the same winding as roundedBox.
std::vector<Vec2> box(double hw, double hh) { return {{-hw, -hh}, {hw, -hh}, {hw, hh}, {-hw, hh}}; }

// Puts three points on each corner's quarter circle, 12 in all. For (0.6, 0.35, 0.12) the first
// corner's centre is (0.48, 0.23), giving (0.6, 0.23), about (0.565, 0.315) and (0.48, 0.35). r
// must stay below both half extents, or points of neighbouring corners coincide or cross.
std::vector<Vec2> roundedBox(double hw, double hh, double r) {
    std::vector<Vec2> pts;
    const Vec2 c[4] = {{hw - r, hh - r}, {-hw + r, hh - r}, {-hw + r, -hh + r}, {hw - r, -hh + r}};
    for (int k = 0; k < 4; ++k)
        for (int i = 0; i < 3; ++i) {
            // The product is already a double when it is divided by 2, so i = 1 gives 45 degrees
            // and is not rounded down to 0.
            const double a = k * M_PI / 2 + (M_PI / 2) * i / 2;
            pts.push_back({c[k].x + r * std::cos(a), c[k].y + r * std::sin(a)});
        }
    return pts;
}

Body* body(World& w, BodyType type, Vec2 at) {
    BodyDef d;
    d.type = type;
    d.position = at;
    return w.createBody(d);
}

// 100 static and 200 dynamic bodies along a 200 m level.
std::unique_ptr<World> level() {
    auto w = std::make_unique<World>(Vec2{0, 15});
    for (int i = 0; i < 100; ++i) {
        // Pieces stand 2 apart but are 2.4 wide, so neighbours overlap by 0.4 and leave no gap
        // along the level. Odd ones are edge loops and even ones polygons, so both kinds of land
        // take part in the step.
        Body* land = body(*w, BodyType::Static, {i * 2.0, 10.0 + 2.0 * std::sin(i * 0.3)});
        if (i % 2) land->addEdgeLoop({{-1.2, 0}, {1.2, 0}, {1.2, 3}, {-1.2, 3}}, material(0));
        else land->addPolygon(box(1.2, 1.5), material(0));
    }
    BuoyancyController* water = w->createBuoyancyController({{0, -1}, -8.5, 0.7, 5, 2, {}});
    for (int i = 0; i < 200; ++i) {
        // Neighbours differ by at least 1.1 in height, which keeps the wider boxes from
        // overlapping at the start although they are only 1 apart in x.
        const Vec2 at{i * 1.0, 2.0 + (i % 5) * 1.1};
        Body* b = body(*w, BodyType::Dynamic, at);
        switch (i % 4) {
            case 0: b->addCircle({}, 0.4, material(1, 0.15)); break;
            case 1: b->addPolygon(box(0.45, 0.45), material(1)); break;
            case 2: b->addPolygon(roundedBox(0.6, 0.35, 0.12), material(0.5)); break;
            default: b->addPolygon(box(0.5, 0.5), material(0.4)); break;
        }
        // Picks 20 bodies, in turn circles and rounded boxes, since i % 4 is 0 or 2 for multiples
        // of 10.
        if (i % 10 == 0) water->addBody(b);
        // Picks ten of the plain boxes (5, 25, up to 185). Each hangs from a point 2 above its
        // start, so a length of 2.5 leaves 0.5 of slack.
        if (i % 20 == 5)
            w->createRopeJoint({.bodyA = w->ground(), .bodyB = b, .anchorA = at - Vec2{0, 2}, .anchorB = at, .maxLength = 2.5});
    }
    return w;
}

void BM_Step300BodyLevel(benchmark::State& state) {
    auto w = level();
    // Set before the warm-up, so that bodies can already fall asleep during it.
    w->setSleepingAllowed(state.range(0) != 0);
    for (int i = 0; i < 60; ++i) w->step(kStep, 10, 10);  // let contacts form
    for (auto _ : state) w->step(kStep, 10, 10);
    state.SetLabel(state.range(0) ? "settled, mostly asleep" : "everything awake");
}
BENCHMARK(BM_Step300BodyLevel)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

} // namespace
