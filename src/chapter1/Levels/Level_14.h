#pragma once
#include "chapter1/Levels/Level.h"

namespace chapter1 {

// Level 14: a springboard on wheels taken off from to the high ledge, a pool
// crossed on two pedestals with a standing box on each, the charging box's
// floor, and a plank leaning on a stone ball up to the last ledge. The
// attempt is lost once the springboard, or the plank or the stone ball, has
// fallen out of the level while the player still needs it.
class Level_14 : public Level {
public:
    static constexpr int ID = 14;
    // The springboard is needed while the player is left of this line.
    static constexpr double JUMPER_NEEDED_LEFT_OF = -808;
    // The plank and the ball are needed while the player is left of this
    // line and below the other (y down): under the last ledge.
    static constexpr double RAMP_NEEDED_LEFT_OF = 780;
    static constexpr double RAMP_NEEDED_BELOW = 160;

    Level_14();
    void Update() override;

private:
    void BuildSpringboard();
    void BuildFallZones();

    px::MovieClipPtr jumper_;
    px::MovieClipPtr plank_;
    px::MovieClipPtr ball_;
};

} // namespace chapter1
