#pragma once
#include "chapter1/Levels/Level.h"

namespace chapter1 {

// Level 3: a plateau ending in a cliff, a valley with a rolling box, steps up
// to a ledge where a stone ball waits, and a pool that drowns the ball but
// not the stone one: rolled in, it sinks and becomes the stepping stone to
// the high far bank. No rule of its own.
class Level_03 : public Level {
public:
    static constexpr int ID = 3;

    Level_03();
};

} // namespace chapter1
