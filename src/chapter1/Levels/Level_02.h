#pragma once
#include "chapter1/Levels/Level.h"

namespace chapter1 {

// Level 2: a crate pushed over a plank bridge hinged across a pit and along
// a rolling box's stretch, to climb a wall too high to jump. No rule: a
// crate lost in the pit leaves the player the reset key.
class Level_02 : public Level {
public:
    static constexpr int ID = 2;

    Level_02();
};

} // namespace chapter1
