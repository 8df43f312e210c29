#pragma once
#include "chapter1/Levels/Level.h"

namespace chapter1 {

// Level 15: the boss's arena, one screen with a flat floor. The boss writes
// the level run's checkpoints 1 and 2 itself, so a lost attempt resumes at
// the phase reached, with the ball where the art has it; the level's points
// are the five minions'. Only the boss's death animation wins it.
class Level_15 : public Level {
public:
    static constexpr int ID = BOSS_LEVEL;
    // The floor's rectangle, px, from land1's origin.
    static constexpr double FLOOR_WIDTH = 654.95;
    static constexpr double FLOOR_HEIGHT = 149;
    // The boss's patrol bounds in its rolls.
    static constexpr double BOSS_X1 = 100;
    static constexpr double BOSS_X2 = 540;

    Level_15();

    BossBox* boss = nullptr;

    const LiveObject* Boss() const override;
};

} // namespace chapter1
