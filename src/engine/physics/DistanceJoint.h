#pragma once
#include "engine/physics/Joint.h"

namespace px {

// A rigid distance (kind Distance) or a rope (kind Rope): a rope holds its
// anchors at most length() apart and leaves them free when closer.
class DistanceJoint final : public Joint {
public:
    double length() const;          // the held distance, or the rope's length
    void setLength(double metres);
    double currentLength() const;   // between the anchors now

private:
    friend class World;
    using Joint::Joint;
};

} // namespace px
