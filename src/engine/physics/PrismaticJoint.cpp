/*
 * Presents Box2D's slider in the game's body order. Signed values pass through sign() on the way
 * in and out, so a slider held swapped reads and moves as it was defined. On a joint that is not
 * live the getters give zero or false and the setters do nothing. A setter that changes something
 * wakes both bodies; one given the present value leaves them asleep.
 */
#include "engine/physics/PrismaticJoint.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/physics/internal/Box2D.h"

namespace px {

namespace {
// The cast is unchecked: it relies on World pairing this class with a b2PrismaticJoint.
b2PrismaticJoint* pri(b2Joint* j) { return static_cast<b2PrismaticJoint*>(j); }
} // namespace

double PrismaticJoint::translation() const { return live() ? sign() * pri(b2_)->GetJointTranslation() : 0.0; }
double PrismaticJoint::speed() const { return live() ? sign() * pri(b2_)->GetJointSpeed() : 0.0; }

Vec2 PrismaticJoint::axis() const {
    if (!live()) return {};
    // Box2D fixes the axis in its body A; a swapped slider keeps the same
    // world axis because the joint holds the two bodies' turn together.
    return box2d::fromB2(pri(b2_)->GetBodyA()->GetWorldVector(pri(b2_)->GetLocalAxisA()));
}

bool PrismaticJoint::limitEnabled() const { return live() && pri(b2_)->IsLimitEnabled(); }

void PrismaticJoint::enableLimit(bool on) {
    if (!live() || pri(b2_)->IsLimitEnabled() == on) return;
    pri(b2_)->EnableLimit(on);
    wakeBodies();
}

double PrismaticJoint::lowerLimit() const {
    if (!live()) return 0.0;
    // Mirroring a range swaps its ends: game limits 1 to 3 are held as -3 to -1, so the lower one
    // is minus Box2D's upper, 1.
    return sign() > 0 ? pri(b2_)->GetLowerLimit() : -pri(b2_)->GetUpperLimit();
}

double PrismaticJoint::upperLimit() const {
    if (!live()) return 0.0;
    return sign() > 0 ? pri(b2_)->GetUpperLimit() : -pri(b2_)->GetLowerLimit();
}

void PrismaticJoint::setLimits(double lower, double upper) {
    if (!live()) return;
    if (!box2d::fits(lower) || !box2d::fits(upper) || lower > upper) {
        logError("physics: slider limits " + std::to_string(lower) + " to " + std::to_string(upper) + " ignored");
        return;
    }
    // Box2D stores floats, so the new values are narrowed before comparing. The double 0.1 differs
    // from the float 0.1, and without the cast setting the same limits every frame would keep
    // waking the bodies.
    if (lowerLimit() == static_cast<float>(lower) && upperLimit() == static_cast<float>(upper)) return;
    if (sign() > 0) pri(b2_)->SetLimits(static_cast<float>(lower), static_cast<float>(upper));
    else pri(b2_)->SetLimits(static_cast<float>(-upper), static_cast<float>(-lower));
    wakeBodies();
}

bool PrismaticJoint::motorEnabled() const { return live() && pri(b2_)->IsMotorEnabled(); }

void PrismaticJoint::enableMotor(bool on) {
    if (!live() || pri(b2_)->IsMotorEnabled() == on) return;
    pri(b2_)->EnableMotor(on);
    wakeBodies();
}

double PrismaticJoint::motorSpeed() const { return live() ? sign() * pri(b2_)->GetMotorSpeed() : 0.0; }

void PrismaticJoint::setMotorSpeed(double metresPerSecond) {
    if (!live() || !box2d::fits(metresPerSecond) || motorSpeed() == static_cast<float>(metresPerSecond)) return;
    pri(b2_)->SetMotorSpeed(static_cast<float>(sign() * metresPerSecond));
    wakeBodies();
}

// A size without direction, so sign() plays no part.
double PrismaticJoint::maxMotorForce() const { return live() ? pri(b2_)->GetMaxMotorForce() : 0.0; }

void PrismaticJoint::setMaxMotorForce(double force) {
    if (!live()) return;
    if (!box2d::fits(force) || force < 0.0) {
        logError("physics: motor force " + std::to_string(force) + " ignored");
        return;
    }
    if (pri(b2_)->GetMaxMotorForce() == static_cast<float>(force)) return;
    pri(b2_)->SetMaxMotorForce(static_cast<float>(force));
    wakeBodies();
}

double PrismaticJoint::motorForce(double invDt) const {
    return live() ? sign() * pri(b2_)->GetMotorForce(static_cast<float>(invDt)) : 0.0;
}

} // namespace px
