#pragma once
#include "chapter1/Levels/Level.h"

namespace chapter1 {

// Level 5: a pool crossed on a plank, a kicker over a pit, a box's hollow,
// and a gap under a rope bridge crossed on a stopped rack car. The rope
// bridge, its ties and the rack under them are scenery the ball passes
// through; only the car's deck and cogs carry it. No rule of its own.
class Level_05 : public Level {
public:
    static constexpr int ID = 5;

    Level_05();

private:
    void BuildRackUnderBridge();
    void BuildFallZones();
};

} // namespace chapter1
