#include "engine/physics/internal/WorldListener.h"

#include <exception>
#include <string>

#include "engine/core/Log.h"
#include "engine/physics/World.h"
#include "engine/physics/internal/BeltDrive.h"
#include "engine/physics/internal/Box2D.h"

namespace px {

void WorldListener::PreSolve(b2Contact* contact, const b2Manifold* oldManifold) {
    (void)oldManifold;
    Fixture* fa = box2d::fixtureOf(contact->GetFixtureA());
    Fixture* fb = box2d::fixtureOf(contact->GetFixtureB());
    Body& a = fa->body();
    Body& b = fb->body();
    // Destroyed during this step: it must push nothing any more.
    if (a.isGone() || b.isGone()) {
        contact->SetEnabled(false);
        return;
    }
    if (world_->preSolve_) {
        PreSolveContact view(contact, fa, fb);
        // An exception must not unwind through Box2D, which would stay locked.
        try {
            world_->preSolve_(view);
        } catch (const std::exception& e) {
            logError(std::string("physics: pre-solve hook failed: ") + e.what());
        } catch (...) {
            logError("physics: pre-solve hook failed");
        }
    }
    if (contact->IsEnabled()) world_->belts_->preSolve(contact, a, b);
}

} // namespace px
