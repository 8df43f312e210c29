/*
 * Answers a hook's questions straight from the Box2D contact and passes its enabled flag back; the
 * normal is zero when the manifold has no points.
 */
#include "engine/physics/PreSolveContact.h"

#include "engine/physics/internal/Box2D.h"

namespace px {

Body& PreSolveContact::bodyA() const { return a_->body(); }
Body& PreSolveContact::bodyB() const { return b_->body(); }

Vec2 PreSolveContact::normal() const {
    b2WorldManifold wm;
    c_->GetWorldManifold(&wm);
    return c_->GetManifold()->pointCount > 0 ? box2d::fromB2(wm.normal) : Vec2{};
}

bool PreSolveContact::enabled() const { return c_->IsEnabled(); }
void PreSolveContact::setEnabled(bool enabled) { c_->SetEnabled(enabled); }

} // namespace px
