#pragma once
#include "chapter1/GameObjects/Water.h"

namespace chapter2 {

// Chapter 2's water: a body whose first fixture is a sensor (a saw, its
// base, a rope's node) is neither floated, nor splashes, nor drowns.
class Water : public chapter1::Water {
public:
    using chapter1::Water::Water;

protected:
    bool TakesIn(const px::Body& other) const override;
};

} // namespace chapter2
