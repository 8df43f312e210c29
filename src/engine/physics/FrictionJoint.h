#pragma once
#include "engine/physics/Joint.h"

namespace px {

// Resists relative motion of two bodies up to a force and a torque.
class FrictionJoint final : public Joint {
public:
    double maxForce() const;
    void setMaxForce(double force);
    double maxTorque() const;
    void setMaxTorque(double torque);

private:
    friend class World;
    using Joint::Joint;
};

} // namespace px
