#pragma once
#include "engine/display/MovieClip.h"

namespace px {
class Symbol;
}

namespace app {

// The enemy box's timeline clip. Its frame scripts end every labelled
// stretch: "base" holds still, the "angry", "look_around" and "water"
// stretches loop until the enemy code sends the clip elsewhere, "pine" (the
// hurt stretch) returns to the base pose, and "die" stays on its last frame.
// The child clip `helmet` is the helmet the enemy code shows, hides or
// knocks off (its "destroy" label).
class RollBox_26 : public px::MovieClip {
public:
    explicit RollBox_26(const px::Symbol& symbol);
};

} // namespace app
