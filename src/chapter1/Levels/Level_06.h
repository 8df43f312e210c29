#pragma once
#include "chapter1/Levels/Level.h"

namespace px {
class RevoluteJoint;
}

namespace chapter1 {

// Level 6: a charging box's floor, a lift that climbs and lowers itself on a
// rack for ever, a pool crossed with a crate and a walled cart as steps, a
// chute to a valley, and a podium from which the last crate falls onto the
// last charging box. Its rule drives the lift between two lines, holding it
// at each reversal, and ends the attempt when a crate or the cart is lost.
class Level_06 : public Level {
public:
    static constexpr int ID = 6;
    // The lift turns at these lines of its art's y (level px).
    static constexpr double LIFT_HIGH_LINE = 118;
    static constexpr double LIFT_LOW_LINE = 378;
    // How long a reversal holds it, s.
    static constexpr double LIFT_HOLD = 0.75;

    Level_06();
    void Update() override;

    px::Body* liftBody = nullptr;
    px::Body* gearBody = nullptr;
    px::RevoluteJoint* gearJoint = nullptr;
    // What is left of the hold, s.
    double liftDelay = 0.0;

private:
    void BuildLift();
    void BuildCart();
    void RunLift();
    void HoldLift(bool hold);

    px::MovieClipPtr liftArt_;
    px::MovieClipPtr box1_;
    px::MovieClipPtr box2_;
    px::MovieClipPtr cargo_;
};

} // namespace chapter1
