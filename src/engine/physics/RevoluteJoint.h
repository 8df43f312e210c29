#pragma once
#include "engine/physics/Joint.h"

namespace px {

// A pin. Its angle, speed, limits and motor are body B's turn relative to
// body A, in radians, clockwise on screen; limits and motors may change
// every frame.
class RevoluteJoint final : public Joint {
public:
    double angle() const;
    double speed() const;  // rad/s
    bool limitEnabled() const;
    void enableLimit(bool on);
    double lowerLimit() const;
    double upperLimit() const;
    void setLimits(double lower, double upper);
    bool motorEnabled() const;
    void enableMotor(bool on);
    double motorSpeed() const;
    void setMotorSpeed(double radPerSecond);
    double maxMotorTorque() const;
    void setMaxMotorTorque(double torque);
    double motorTorque(double invDt) const;

private:
    friend class World;
    using Joint::Joint;
};

} // namespace px
