#include "engine/physics/GearJoint.h"

#include "engine/physics/internal/Box2D.h"

namespace px {

GearJoint::GearJoint(World& world, b2Joint* joint, Body* a, Body* b, bool collide, Joint* j1, Joint* j2, double ratio)
    : Joint(world, joint, JointKind::Gear, a, b, collide, false), joint1_(j1), joint2_(j2), ratio_(ratio) {}

// Box2D gears the coordinates it sees; a swapped joint sees its own negated.
double GearJoint::engineRatio(double ratio) const { return ratio * joint1_->sign() * joint2_->sign(); }

} // namespace px
