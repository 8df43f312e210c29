/*
 * Presents Box2D's pin in the game's body order, with angles, speeds, limits and torque turned
 * back through sign() when the bodies are held swapped. Every call checks live() first, so a
 * destroyed pin reads as zero or false and ignores changes. Setters skip a value that is already
 * set, and otherwise wake both bodies so that the change shows.
 */
#include "engine/physics/RevoluteJoint.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/physics/internal/Box2D.h"

namespace px {

namespace {
// Unchecked, like its counterparts for other joints: World must have paired this class with a
// b2RevoluteJoint.
b2RevoluteJoint* rev(b2Joint* j) { return static_cast<b2RevoluteJoint*>(j); }
} // namespace

double RevoluteJoint::angle() const { return live() ? sign() * rev(b2_)->GetJointAngle() : 0.0; }
double RevoluteJoint::speed() const { return live() ? sign() * rev(b2_)->GetJointSpeed() : 0.0; }
bool RevoluteJoint::limitEnabled() const { return live() && rev(b2_)->IsLimitEnabled(); }

void RevoluteJoint::enableLimit(bool on) {
    if (!live() || rev(b2_)->IsLimitEnabled() == on) return;
    rev(b2_)->EnableLimit(on);
    wakeBodies();
}

double RevoluteJoint::lowerLimit() const {
    if (!live()) return 0.0;
    // A swapped pin with game limits -0.5 to 1.0 is held as -1.0 to 0.5; minus Box2D's upper limit
    // gives back -0.5.
    return sign() > 0 ? rev(b2_)->GetLowerLimit() : -rev(b2_)->GetUpperLimit();
}

double RevoluteJoint::upperLimit() const {
    if (!live()) return 0.0;
    return sign() > 0 ? rev(b2_)->GetUpperLimit() : -rev(b2_)->GetLowerLimit();
}

void RevoluteJoint::setLimits(double lower, double upper) {
    if (!live()) return;
    if (!box2d::fits(lower) || !box2d::fits(upper) || lower > upper) {
        logError("physics: revolute limits " + std::to_string(lower) + " to " + std::to_string(upper) + " ignored");
        return;
    }
    // Compared as floats, the form Box2D keeps, so that repeating the same limits is recognised
    // and does not wake the bodies.
    if (lowerLimit() == static_cast<float>(lower) && upperLimit() == static_cast<float>(upper)) return;
    if (sign() > 0) rev(b2_)->SetLimits(static_cast<float>(lower), static_cast<float>(upper));
    else rev(b2_)->SetLimits(static_cast<float>(-upper), static_cast<float>(-lower));
    wakeBodies();
}

bool RevoluteJoint::motorEnabled() const { return live() && rev(b2_)->IsMotorEnabled(); }

void RevoluteJoint::enableMotor(bool on) {
    if (!live() || rev(b2_)->IsMotorEnabled() == on) return;
    rev(b2_)->EnableMotor(on);
    wakeBodies();
}

double RevoluteJoint::motorSpeed() const { return live() ? sign() * rev(b2_)->GetMotorSpeed() : 0.0; }

void RevoluteJoint::setMotorSpeed(double radPerSecond) {
    if (!live() || !box2d::fits(radPerSecond) || motorSpeed() == static_cast<float>(radPerSecond)) return;
    // The check above compares in game signs, while Box2D gets its own: on a swapped pin 2 rad/s
    // is stored as -2 and read back as 2.
    rev(b2_)->SetMotorSpeed(static_cast<float>(sign() * radPerSecond));
    wakeBodies();
}

double RevoluteJoint::maxMotorTorque() const { return live() ? rev(b2_)->GetMaxMotorTorque() : 0.0; }

void RevoluteJoint::setMaxMotorTorque(double torque) {
    if (!live()) return;
    if (!box2d::fits(torque) || torque < 0.0) {
        logError("physics: motor torque " + std::to_string(torque) + " ignored");
        return;
    }
    if (rev(b2_)->GetMaxMotorTorque() == static_cast<float>(torque)) return;
    rev(b2_)->SetMaxMotorTorque(static_cast<float>(torque));
    wakeBodies();
}

double RevoluteJoint::motorTorque(double invDt) const {
    return live() ? sign() * rev(b2_)->GetMotorTorque(static_cast<float>(invDt)) : 0.0;
}

} // namespace px
