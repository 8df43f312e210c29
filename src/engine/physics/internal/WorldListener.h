#pragma once
#include <box2d/box2d.h>

namespace px {

class World;

// Box2D's callbacks into the world: the belts and the game's pre-solve hook.
class WorldListener final : public b2ContactListener {
public:
    explicit WorldListener(World& world) : world_(&world) {}
    void PreSolve(b2Contact* contact, const b2Manifold* oldManifold) override;

private:
    World* world_;
};

} // namespace px
