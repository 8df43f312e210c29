#pragma once
#include "engine/physics/Vec2.h"

namespace px {

enum class BodyType { Static, Kinematic, Dynamic };

// How a body starts. Every field can be changed later on the body itself.
struct BodyDef {
    BodyType type = BodyType::Static;
    Vec2 position;             // m, the body's origin
    double angle = 0.0;        // rad, clockwise on screen
    Vec2 linearVelocity;       // m/s
    double angularVelocity = 0.0;  // rad/s, clockwise on screen
    double linearDamping = 0.0;
    double angularDamping = 0.0;
    bool allowSleep = true;
    bool awake = true;
    bool bullet = false;       // continuous collision against other moving bodies
};

} // namespace px
