#pragma once
#include "engine/physics/Joint.h"

namespace px {

// Keeps joint1's coordinate plus ratio times joint2's constant, in the signs
// the two joints report.
class GearJoint final : public Joint {
public:
    Joint* joint1() const { return joint1_; }
    Joint* joint2() const { return joint2_; }
    double ratio() const { return ratio_; }

private:
    friend class World;
    GearJoint(World& world, b2Joint* joint, Body* a, Body* b, bool collide, Joint* j1, Joint* j2, double ratio);
    double engineRatio(double ratio) const;

    Joint* joint1_;
    Joint* joint2_;
    double ratio_;
};

} // namespace px
