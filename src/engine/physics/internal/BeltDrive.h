#pragma once
#include <vector>

#include "engine/physics/Vec2.h"

class b2Contact;

namespace px {

class Body;
class World;

// Carries bodies along surfaces that have a belt speed.
//
// Every touching contact with a belt gets the belt's speed as Box2D's
// tangent speed, so friction holds the other body at the belt's surface
// velocity. Friction alone would carry a box but only a fraction of a ball:
// it spends most of the speed difference on spin. So a body that comes onto
// a belt, or whose belt changes speed, is moved into the belt's frame at once:
// its velocity gains the difference between the belt's surface velocity and
// the one it was last carried at. Leaving the belt into the air keeps that
// frame (a bounce is not boosted twice); landing on other ground drops it.
class BeltDrive {
public:
    explicit BeltDrive(World& world) : world_(&world) {}

    // From the pre-solve of an enabled, touching, non-sensor contact.
    void preSolve(b2Contact* contact, Body& a, Body& b);
    // After Box2D's step: forget the frame of bodies that landed elsewhere.
    void afterStep();

private:
    void carry(Body& body, Vec2 surfaceVelocity);

    World* world_;
    std::vector<Body*> carried_;  // bodies with a belt frame, in the order they got it
};

} // namespace px
