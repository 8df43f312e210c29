#pragma once
#include "engine/display/MovieClip.h"

namespace px {
class Symbol;
}

namespace app {

// The timeline clips inside the bosses' death animations: at frame 45 the
// clip stops and wins the fifteenth level through the running game screen
// (Bridge::Game). They are the only way a fifteenth level is won. With no
// game screen, or one that has no level any more, the clip only stops; a
// clip off the stage runs no scripts at all.
class BossDeathClip : public px::MovieClip {
public:
    static constexpr int WIN_FRAME = 45;
    explicit BossDeathClip(const px::Symbol& symbol);

private:
    void winLevel();
};

} // namespace app
