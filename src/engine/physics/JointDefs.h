#pragma once
#include "engine/physics/Vec2.h"

namespace px {

class Body;
class Joint;

// The game's joint codes; a joint answers its own with kind().
enum class JointKind {
    Revolute = 1,
    Prismatic = 2,
    Distance = 3,
    Pulley = 4,
    Gear = 6,
    Weld = 8,
    Friction = 9,
    Rope = 10,
};

// Anchors are world points in metres. Angles, limits and motor speeds of the
// revolute and prismatic joints are body B relative to body A.

struct RevoluteJointDef {
    Body* bodyA = nullptr;
    Body* bodyB = nullptr;
    bool collideConnected = false;
    Vec2 anchor;
    bool enableLimit = false;
    double lowerAngle = 0.0;       // rad
    double upperAngle = 0.0;       // rad
    bool enableMotor = false;
    double motorSpeed = 0.0;       // rad/s
    double maxMotorTorque = 0.0;   // N·m
};

struct PrismaticJointDef {
    Body* bodyA = nullptr;
    Body* bodyB = nullptr;
    bool collideConnected = false;
    Vec2 anchor;
    Vec2 axis{1.0, 0.0};           // fixed in body A; normalised here
    bool enableLimit = false;
    double lowerTranslation = 0.0; // m
    double upperTranslation = 0.0; // m
    bool enableMotor = false;
    double motorSpeed = 0.0;       // m/s
    double maxMotorForce = 0.0;    // N
};

// Keeps the anchors at the distance they have when the joint is made.
struct DistanceJointDef {
    Body* bodyA = nullptr;
    Body* bodyB = nullptr;
    bool collideConnected = false;
    Vec2 anchorA;
    Vec2 anchorB;
};

// The anchors never get farther apart than maxLength; closer is free.
struct RopeJointDef {
    Body* bodyA = nullptr;
    Body* bodyB = nullptr;
    bool collideConnected = false;
    Vec2 anchorA;
    Vec2 anchorB;
    double maxLength = 0.0;        // m
};

// lengthA + ratio * lengthB stays constant, each length measured from its
// ground anchor to its body anchor.
struct PulleyJointDef {
    Body* bodyA = nullptr;
    Body* bodyB = nullptr;
    bool collideConnected = false;
    Vec2 groundAnchorA;
    Vec2 groundAnchorB;
    Vec2 anchorA;
    Vec2 anchorB;
    double ratio = 1.0;
};

// Keeps joint1's coordinate plus ratio times joint2's constant. Both joints
// are revolute or prismatic joints of the same world.
struct GearJointDef {
    Body* bodyA = nullptr;
    Body* bodyB = nullptr;
    bool collideConnected = false;
    Joint* joint1 = nullptr;
    Joint* joint2 = nullptr;
    double ratio = 1.0;
};

struct WeldJointDef {
    Body* bodyA = nullptr;
    Body* bodyB = nullptr;
    bool collideConnected = false;
    Vec2 anchor;
};

struct FrictionJointDef {
    Body* bodyA = nullptr;
    Body* bodyB = nullptr;
    bool collideConnected = false;
    Vec2 anchor;
    double maxForce = 0.0;         // N
    double maxTorque = 0.0;        // N·m
};

} // namespace px
