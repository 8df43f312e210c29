#pragma once
#include "engine/physics/FixtureDef.h"

namespace px {

// The material with every value Box2D would reject replaced (and logged):
// negative or non-finite density, friction or restitution.
FixtureDef checkedMaterial(const FixtureDef& def);
bool validDensity(double v);
bool validFriction(double v);
bool validRestitution(double v);

} // namespace px
