#pragma once
#include "engine/physics/Vec2.h"

class b2Contact;

namespace px {

class Body;
class Fixture;

// A touching, non-sensor contact about to be solved in this step. The world
// is locked meanwhile: a hook may read bodies, set velocities and enable or
// disable the contact, and nothing else. A disabled contact pushes nothing in
// this step only; the hook is asked again in the next one.
class PreSolveContact {
public:
    Fixture& fixtureA() const { return *a_; }
    Fixture& fixtureB() const { return *b_; }
    Body& bodyA() const;
    Body& bodyB() const;
    Vec2 normal() const;  // world, unit, from fixture A towards fixture B
    bool enabled() const;
    void setEnabled(bool enabled);

private:
    friend class WorldListener;
    PreSolveContact(b2Contact* contact, Fixture* a, Fixture* b) : c_(contact), a_(a), b_(b) {}
    b2Contact* c_;
    Fixture* a_;
    Fixture* b_;
};

} // namespace px
