#pragma once
#include <vector>

#include "engine/physics/FixtureDef.h"
#include "engine/physics/Vec2.h"

class b2Fixture;

namespace px {

class Body;

// An axis-aligned box in world metres.
struct Aabb {
    Vec2 lower;
    Vec2 upper;
};

// One logical fixture: a polygon, a circle or one edge segment. A polygon of
// more than 8 vertices is several convex pieces in the engine; every change
// here reaches all of them, and friction and restitution changes reach the
// contacts that already exist, from the next step on.
class Fixture {
public:
    Fixture(const Fixture&) = delete;
    Fixture& operator=(const Fixture&) = delete;

    Body& body() const { return *body_; }
    FixtureKind kind() const { return kind_; }
    int pieceCount() const { return static_cast<int>(pieces_.size()); }

    double density() const { return def_.density; }
    // Recomputes the body's mass at once.
    void setDensity(double density);
    double friction() const { return def_.friction; }
    void setFriction(double friction);
    double restitution() const { return def_.restitution; }
    void setRestitution(double restitution);
    bool isSensor() const { return def_.sensor; }
    void setSensor(bool sensor);
    Filter filter() const { return def_.filter; }
    void setFilter(Filter filter);

    // Whether the shape holds a world point under the body's current
    // transform. Edges hold no points.
    bool testPoint(Vec2 worldPoint) const;
    // The box around every piece under the body's current transform
    // (polygons padded by the engine's skin of about 0.3 px); empty at the
    // body's position for a fixture that has gone.
    Aabb worldAabb() const;

private:
    friend class Body;
    friend class World;
    Fixture(Body& body, FixtureKind kind, const FixtureDef& def) : body_(&body), kind_(kind), def_(def) {}
    void forgetPieces() { pieces_.clear(); }
    bool editable(const char* what) const;

    Body* body_;
    FixtureKind kind_;
    FixtureDef def_;
    std::vector<b2Fixture*> pieces_;
    unsigned long queryMark_ = 0;  // last query that reported it, to report it once
};

} // namespace px
