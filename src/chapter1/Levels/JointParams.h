#pragma once
#include "engine/physics/Vec2.h"

namespace px {
class Joint;
}

namespace chapter1 {

// The parameters of CreateJoint, by joint kind. Anchors are world points in
// metres; the pulley's heights are pixels.
struct JointParams {
    px::Vec2 anchor;          // revolute, prismatic, weld, friction; the first anchor of distance and rope
    px::Vec2 anchorB;         // distance, rope
    px::Vec2 axis{1.0, 0.0};  // prismatic, fixed in body A
    double maxLength = 0.0;   // rope, m
    double heightA = 0.0;     // pulley, px
    double heightB = 0.0;     // pulley, px
    double ratio = 1.0;       // pulley, gear
    px::Joint* joint1 = nullptr;  // gear
    px::Joint* joint2 = nullptr;  // gear

    static JointParams Pin(px::Vec2 anchor);
    static JointParams Slider(px::Vec2 anchor, px::Vec2 axis);
    static JointParams Distance(px::Vec2 anchorA, px::Vec2 anchorB);
    static JointParams Pulley(double heightA, double heightB, double ratio);
    static JointParams Gear(px::Joint* joint1, px::Joint* joint2, double ratio);
    static JointParams Weld(px::Vec2 anchor);
    static JointParams Friction(px::Vec2 anchor);
    static JointParams Rope(px::Vec2 anchorA, px::Vec2 anchorB, double maxLength);
};

} // namespace chapter1
