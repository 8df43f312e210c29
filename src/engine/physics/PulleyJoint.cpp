/*
 * Reads the pulley's values from Box2D, or zero when the joint is not live; no sign() is needed
 * because World never swaps a pulley's bodies.
 */
#include "engine/physics/PulleyJoint.h"

#include "engine/physics/internal/Box2D.h"

namespace px {

namespace {
// Relies on World giving a PulleyJoint a b2PulleyJoint; nothing is checked here.
b2PulleyJoint* pul(b2Joint* j) { return static_cast<b2PulleyJoint*>(j); }
} // namespace

Vec2 PulleyJoint::groundAnchorA() const { return live() ? box2d::fromB2(pul(b2_)->GetGroundAnchorA()) : Vec2{}; }
Vec2 PulleyJoint::groundAnchorB() const { return live() ? box2d::fromB2(pul(b2_)->GetGroundAnchorB()) : Vec2{}; }
double PulleyJoint::ratio() const { return live() ? pul(b2_)->GetRatio() : 0.0; }
double PulleyJoint::currentLengthA() const { return live() ? pul(b2_)->GetCurrentLengthA() : 0.0; }
double PulleyJoint::currentLengthB() const { return live() ? pul(b2_)->GetCurrentLengthB() : 0.0; }

} // namespace px
