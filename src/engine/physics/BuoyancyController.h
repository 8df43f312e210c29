#pragma once
#include <vector>

#include "engine/physics/Vec2.h"

namespace px {

class Body;
class World;

struct BuoyancyParams {
    Vec2 normal{0.0, -1.0};  // out of the fluid; (0, -1) is up the screen
    double offset = 0.0;     // the surface is dot(normal, p) == offset
    double density = 1.0;    // kg/m²
    double linearDrag = 0.0;
    double angularDrag = 0.0;
    Vec2 velocity;           // of the fluid, m/s
};

// Floats the bodies added to it: every step each awake member gets the
// buoyancy of its submerged area at that area's centroid, a drag towards the
// fluid's velocity and an angular drag. Members are added and removed one by
// one, and waken as they do; a destroyed body leaves it by itself.
class BuoyancyController {
public:
    BuoyancyController(const BuoyancyController&) = delete;
    BuoyancyController& operator=(const BuoyancyController&) = delete;

    const BuoyancyParams& params() const { return params_; }
    void setSurface(Vec2 normal, double offset);
    void setDensity(double density);
    void setLinearDrag(double drag);
    void setAngularDrag(double drag);
    // Wakes the members, so a current reaches bodies that fell asleep.
    void setFluidVelocity(Vec2 velocity);

    void addBody(Body* body);
    void removeBody(Body* body);
    bool contains(const Body* body) const;
    const std::vector<Body*>& bodies() const { return bodies_; }

private:
    friend class World;
    BuoyancyController(World& world, const BuoyancyParams& params);
    void apply(Vec2 gravity) const;

    World* world_;
    BuoyancyParams params_;
    std::vector<Body*> bodies_;  // in the order added, for determinism
};

} // namespace px
