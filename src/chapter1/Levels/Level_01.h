#pragma once
#include "chapter1/Levels/Level.h"

namespace chapter1 {

// Level 1: hills, a crate to push against a wooden tower, and a chain
// bridge of six planks. The level is lost when the crate falls back down
// the slope it starts above.
class Level_01 : public Level {
public:
    static constexpr int ID = 1;

    Level_01();
    void Update() override;

private:
    void BuildBridge(px::Body* start, px::Body* end);
    void HoldPlank(px::Body* a, px::Body* b, px::Point from, px::Point to);

    px::MovieClipPtr box1_;
};

} // namespace chapter1
