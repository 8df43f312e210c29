/*
 * Gives read access to a pulley's ground points, ratio and present rope lengths; there are no
 * setters.
 */
#pragma once
#include "engine/physics/Joint.h"

namespace px {

class PulleyJoint final : public Joint {
public:
    Vec2 groundAnchorA() const;
    Vec2 groundAnchorB() const;
    double ratio() const;
    double currentLengthA() const;
    double currentLengthB() const;

private:
    friend class World;
    using Joint::Joint;
};

} // namespace px
