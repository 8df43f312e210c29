#pragma once
#include "chapter1/Levels/Level.h"

namespace px {
class RevoluteJoint;
}

namespace chapter1 {

// Level 10: a cable car over a gap no jump clears (rails, trolley and posts
// filtered away from everything else, the basket solid), a bank with a crate
// and a box, water whose current drifts the floating crate to a motor-driven
// water mill, and two swings that rock a heavy box each. No rule of its own.
class Level_10 : public Level {
public:
    static constexpr int ID = 10;

    Level_10();

private:
    void BuildCableCar();
    void BuildWaterWithCurrent();
    void BuildWaterMill(px::Body* land);
    void BuildSwing(const std::string& swing, const std::string& box);
    void BuildFallZones();
};

} // namespace chapter1
