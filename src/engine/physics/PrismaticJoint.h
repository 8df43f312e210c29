#pragma once
#include "engine/physics/Joint.h"

namespace px {

// A slider. Its translation is body B's anchor minus body A's along the axis,
// which is fixed in body A; its speed, limits and motor follow the same sign.
// With the moving part as A and the ground as B, moving along +axis makes the
// translation negative and a motor speed s drives the part at -s.
class PrismaticJoint final : public Joint {
public:
    double translation() const;  // m
    double speed() const;        // m/s
    Vec2 axis() const;           // world, unit
    bool limitEnabled() const;
    void enableLimit(bool on);
    double lowerLimit() const;
    double upperLimit() const;
    void setLimits(double lower, double upper);
    bool motorEnabled() const;
    void enableMotor(bool on);
    double motorSpeed() const;
    void setMotorSpeed(double metresPerSecond);
    double maxMotorForce() const;
    void setMaxMotorForce(double force);
    double motorForce(double invDt) const;

private:
    friend class World;
    using Joint::Joint;
};

} // namespace px
