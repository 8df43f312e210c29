#pragma once
#include "chapter1/Levels/Level.h"

namespace chapter1 {

// Level 9: a standing box held still on the start, a pit bridged by a loose
// plank, a crate pushed to a catapult whose capstan is geared ten to one to
// its arm, the box on the flat, a pool crossed on two floating crates, and
// a chasm crossed on loose planks over a pier. The attempt is lost once the
// first crate or the plank falls out of the level.
class Level_09 : public Level {
public:
    static constexpr int ID = 9;

    Level_09();
    void Update() override;

    // The standing box of the start; none when culled.
    RollBox* roll1 = nullptr;

private:
    void BuildCatapult();
    void BuildFallZones();

    px::MovieClipPtr plane1_;
    px::MovieClipPtr box1_;
};

} // namespace chapter1
