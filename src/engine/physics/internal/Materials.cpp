/*
 * Checks material values against what Box2D's floats can hold; checkedMaterial works on a copy and
 * replaces each bad value separately, so a bad density leaves a good friction alone.
 */
#include "engine/physics/internal/Materials.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/physics/internal/Box2D.h"

namespace px {

// fits refuses NaN, infinities and doubles too large for a float; zero passes.
bool validDensity(double v) { return box2d::fits(v) && v >= 0.0; }
bool validFriction(double v) { return box2d::fits(v) && v >= 0.0; }
bool validRestitution(double v) { return box2d::fits(v) && v >= 0.0; }

FixtureDef checkedMaterial(const FixtureDef& def) {
    FixtureDef out = def;
    if (!validDensity(def.density)) {
        logError("physics: density " + std::to_string(def.density) + " replaced by 0");
        out.density = 0.0;
    }
    if (!validFriction(def.friction)) {
        logError("physics: friction " + std::to_string(def.friction) + " replaced by 0");
        out.friction = 0.0;
    }
    if (!validRestitution(def.restitution)) {
        logError("physics: restitution " + std::to_string(def.restitution) + " replaced by 0");
        out.restitution = 0.0;
    }
    return out;
}

} // namespace px
