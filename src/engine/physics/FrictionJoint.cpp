/*
 * Reads and sets the force and torque limits of a b2FrictionJoint. Reads answer 0 and writes do
 * nothing when the joint is not live; a negative or unfit limit is logged and the old one stays.
 */
#include "engine/physics/FrictionJoint.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/physics/internal/Box2D.h"

namespace px {

namespace {
b2FrictionJoint* fri(b2Joint* j) { return static_cast<b2FrictionJoint*>(j); }
} // namespace

double FrictionJoint::maxForce() const { return live() ? fri(b2_)->GetMaxForce() : 0.0; }

void FrictionJoint::setMaxForce(double force) {
    if (!live()) return;
    if (!box2d::fits(force) || force < 0.0) {
        logError("physics: friction joint force " + std::to_string(force) + " ignored");
        return;
    }
    // Narrowed before comparing: 0.1 as a double never equals the stored float, so repeating the
    // same call would otherwise wake the bodies each time.
    if (fri(b2_)->GetMaxForce() == static_cast<float>(force)) return;
    fri(b2_)->SetMaxForce(static_cast<float>(force));
    wakeBodies();
}

double FrictionJoint::maxTorque() const { return live() ? fri(b2_)->GetMaxTorque() : 0.0; }

void FrictionJoint::setMaxTorque(double torque) {
    if (!live()) return;
    if (!box2d::fits(torque) || torque < 0.0) {
        logError("physics: friction joint torque " + std::to_string(torque) + " ignored");
        return;
    }
    if (fri(b2_)->GetMaxTorque() == static_cast<float>(torque)) return;
    fri(b2_)->SetMaxTorque(static_cast<float>(torque));
    wakeBodies();
}

} // namespace px
