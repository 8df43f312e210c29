/*
 * Answers for a joint in the game's body order, whichever way round Box2D holds it. A swapped
 * joint exchanges its anchors and negates its reactions. Once the joint is gone, the anchors come
 * from the last saved points and the reactions are zero.
 */
#include "engine/physics/Joint.h"

#include "engine/physics/World.h"
#include "engine/physics/internal/Box2D.h"

namespace px {

using box2d::fromB2;

Joint::Joint(World& world, b2Joint* joint, JointKind kind, Body* a, Body* b, bool collide, bool swapped)
    : world_(&world), b2_(joint), kind_(kind), bodyA_(a), bodyB_(b), collideConnected_(collide), swapped_(swapped) {}

void Joint::wakeBodies() const {
    b2_->GetBodyA()->SetAwake(true);
    b2_->GetBodyB()->SetAwake(true);
}

Vec2 Joint::anchorA() const {
    if (gone_ || !b2_) return lastAnchorA_;
    return fromB2(swapped_ ? b2_->GetAnchorB() : b2_->GetAnchorA());
}

Vec2 Joint::anchorB() const {
    if (gone_ || !b2_) return lastAnchorB_;
    return fromB2(swapped_ ? b2_->GetAnchorA() : b2_->GetAnchorB());
}

Vec2 Joint::reactionForce(double invDt) const {
    if (!live()) return {};
    // Box2D reports the force on its own body B; for a swapped joint that is the game's body A,
    // and the opposite force acts on B.
    return fromB2(b2_->GetReactionForce(static_cast<float>(invDt))) * sign();
}

double Joint::reactionTorque(double invDt) const {
    if (!live()) return 0.0;
    return b2_->GetReactionTorque(static_cast<float>(invDt)) * sign();
}

} // namespace px
