/*
 * Packs the values for each joint kind into one shared record; fields a kind does not set keep
 * their defaults, such as a ratio of 1 and an axis of (1, 0).
 */
#include "chapter1/Levels/JointParams.h"

namespace chapter1 {

JointParams JointParams::Pin(px::Vec2 anchor) {
    JointParams p;
    p.anchor = anchor;
    return p;
}

JointParams JointParams::Slider(px::Vec2 anchor, px::Vec2 axis) {
    JointParams p;
    p.anchor = anchor;
    p.axis = axis;
    return p;
}

JointParams JointParams::Distance(px::Vec2 anchorA, px::Vec2 anchorB) {
    JointParams p;
    p.anchor = anchorA;
    p.anchorB = anchorB;
    return p;
}

JointParams JointParams::Pulley(double heightA, double heightB, double ratio) {
    JointParams p;
    p.heightA = heightA;
    p.heightB = heightB;
    p.ratio = ratio;
    return p;
}

// The two joints are held as bare pointers and not owned, so they must still exist when the record
// is used.
JointParams JointParams::Gear(px::Joint* joint1, px::Joint* joint2, double ratio) {
    JointParams p;
    p.joint1 = joint1;
    p.joint2 = joint2;
    p.ratio = ratio;
    return p;
}

JointParams JointParams::Weld(px::Vec2 anchor) { return Pin(anchor); }
JointParams JointParams::Friction(px::Vec2 anchor) { return Pin(anchor); }

JointParams JointParams::Rope(px::Vec2 anchorA, px::Vec2 anchorB, double maxLength) {
    // A rope is a distance record plus a length limit, so its two anchors are stored the same way.
    JointParams p = Distance(anchorA, anchorB);
    p.maxLength = maxLength;
    return p;
}

} // namespace chapter1
