#include "engine/physics/internal/BeltDrive.h"

#include <algorithm>

#include "engine/physics/World.h"
#include "engine/physics/internal/Box2D.h"

namespace px {

using box2d::fromB2;
using box2d::toB2;

void BeltDrive::preSolve(b2Contact* contact, Body& a, Body& b) {
    const double sa = a.beltSpeed(), sb = b.beltSpeed();
    if (sa == 0.0 && sb == 0.0 && contact->GetTangentSpeed() == 0.0f) return;
    b2WorldManifold wm;
    contact->GetWorldManifold(&wm);
    // Box2D drives dot(vB - vA, t) towards the tangent speed, t = (n.y, -n.x)
    // with n from A to B. Belt speeds are positive to the right, so measure
    // them along whichever of t and -t points right.
    const Vec2 n = fromB2(wm.normal);
    const Vec2 t{n.y, -n.x};
    const double side = t.x >= 0.0 ? 1.0 : -1.0;
    const Vec2 right = t * side;
    contact->SetTangentSpeed(static_cast<float>((sa - sb) * side));
    if (sa != 0.0 && sb == 0.0) carry(b, right * sa);
    if (sb != 0.0 && sa == 0.0) carry(a, right * sb);
}

void BeltDrive::carry(Body& body, Vec2 surfaceVelocity) {
    if (body.type() != BodyType::Dynamic || body.isGone()) return;
    const long step = world_->stepCount();
    if (body.carriedStep_ == step) return;  // one belt per body and step
    body.carriedStep_ = step;
    const Vec2 change = surfaceVelocity - body.carried_;
    if (change.x != 0.0 || change.y != 0.0) {
        b2Body* b = body.b2_;
        b->SetLinearVelocity(b->GetLinearVelocity() + toB2(change));
    }
    body.carried_ = surfaceVelocity;
    if (std::find(carried_.begin(), carried_.end(), &body) == carried_.end()) carried_.push_back(&body);
}

void BeltDrive::afterStep() {
    const long step = world_->stepCount();
    std::erase_if(carried_, [&](Body* body) {
        if (body->isGone()) return true;
        if (body->carriedStep_ == step) return false;
        bool onBelt = false, onOther = false;
        for (const Contact& c : body->contacts()) {
            if (!c.touching || !c.enabled || c.sensor) continue;
            (c.other->beltSpeed() != 0.0 ? onBelt : onOther) = true;
        }
        if (onOther && !onBelt) {
            body->carried_ = {};
            return true;
        }
        return false;
    });
}

} // namespace px
