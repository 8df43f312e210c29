/*
 * Reads and changes the length of a b2DistanceJoint that acts as a rigid rod or as a rope. A rope
 * is bounded by the maximum length, a rod by equal minimum and maximum.
 */
#include "engine/physics/DistanceJoint.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/physics/internal/Box2D.h"

namespace px {

namespace {
b2DistanceJoint* dist(b2Joint* j) { return static_cast<b2DistanceJoint*>(j); }
} // namespace

double DistanceJoint::length() const {
    if (!live()) return 0.0;
    return kind() == JointKind::Rope ? dist(b2_)->GetMaxLength() : dist(b2_)->GetLength();
}

void DistanceJoint::setLength(double metres) {
    if (!live()) return;
    if (!box2d::fits(metres) || metres < 0.0) {
        logError("physics: joint length " + std::to_string(metres) + " ignored");
        return;
    }
    const float m = static_cast<float>(metres);
    b2DistanceJoint* j = dist(b2_);
    // Compared as the float the engine stores, so setting the same length again does not wake the
    // bodies.
    if (length() == m) return;
    if (kind() == JointKind::Rope) {
        j->SetMaxLength(m);
        j->SetLength(m);
        wakeBodies();
        return;
    }
    // Box2D clamps the minimum to the current maximum and back: move the
    // bound on the side of the change first.
    if (m >= j->GetMaxLength()) {
        j->SetMaxLength(m);
        j->SetMinLength(m);
    } else {
        j->SetMinLength(m);
        j->SetMaxLength(m);
    }
    j->SetLength(m);
    wakeBodies();
}

double DistanceJoint::currentLength() const { return live() ? dist(b2_)->GetCurrentLength() : 0.0; }

} // namespace px
