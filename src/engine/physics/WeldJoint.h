#pragma once
#include "engine/physics/Joint.h"

namespace px {

// Glues two bodies together at an anchor.
class WeldJoint final : public Joint {
private:
    friend class World;
    using Joint::Joint;
};

} // namespace px
