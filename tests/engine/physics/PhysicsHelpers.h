/*
 * Builds the small scenes of the physics tests, in metres with y growing downwards, and steps them
 * at a fixed rate. makeBox and makeBall each give a body from makeBody one centred fixture, and
 * run then advances the whole world.
 */
#pragma once
#include <cmath>
#include <vector>

#include "engine/physics/World.h"

namespace pxtest {

using px::Body;
using px::BodyDef;
using px::BodyType;
using px::FixtureDef;
using px::Vec2;
using px::World;

inline constexpr double kStep = 1.0 / 30.0;

inline FixtureDef material(double density, double friction = 0.4, double restitution = 0.0) {
    FixtureDef d;
    d.density = density;
    d.friction = friction;
    d.restitution = restitution;
    return d;
}

inline std::vector<Vec2> rectangle(double halfWidth, double halfHeight, Vec2 centre = {}) {
    return {centre + Vec2{-halfWidth, -halfHeight}, centre + Vec2{halfWidth, -halfHeight},
            centre + Vec2{halfWidth, halfHeight}, centre + Vec2{-halfWidth, halfHeight}};
}

inline Body* makeBody(World& w, BodyType type, Vec2 at, double angle = 0.0) {
    BodyDef d;
    d.type = type;
    d.position = at;
    d.angle = angle;
    return w.createBody(d);
}

inline Body* makeBox(World& w, BodyType type, Vec2 at, double hw, double hh, const FixtureDef& m = material(1.0)) {
    Body* b = makeBody(w, type, at);
    b->addPolygon(rectangle(hw, hh), m);
    return b;
}

inline Body* makeBall(World& w, BodyType type, Vec2 at, double radius, const FixtureDef& m = material(1.0)) {
    Body* b = makeBody(w, type, at);
    b->addCircle({}, radius, m);
    return b;
}

inline void run(World& w, double seconds) {
    // Rounding keeps 0.2 s at 6 steps even if the division lands just below 6.
    const int steps = static_cast<int>(std::lround(seconds / kStep));
    for (int i = 0; i < steps; ++i) w.step(kStep, 10, 10);
}

// The game's contact angle: 0 floor below, -90 wall left, 90 wall right.
inline double contactAngle(Vec2 n) {
    // A wall on the right has normal (-1, 0): atan2 gives 180, the formula -270, and the wrap 90.
    // A ceiling's (0, 1) gives exactly -180, which is kept.
    double a = -std::atan2(n.y, n.x) * 180.0 / M_PI - 90.0;
    if (a < -180.0) a += 360.0;
    return a;
}

} // namespace pxtest
