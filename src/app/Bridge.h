#pragma once
#include "Share/IGame.h"

namespace app {

// The two globals the art's own frame scripts reach.
class Bridge {
public:
    // The running chapter game screen: set with Program::GAME by each game
    // screen's constructor and never cleared, but held weakly, so nothing is
    // called on a screen that is gone. The achievement banners call its
    // CheckDiamondCupAchievement, the bosses' death clips its WinLevel.
    static Share::GameRef Game;
    // The frame time by which the art's timers count down, once per frame.
    static constexpr double FRAME_TIME = 1.0 / 30;
    static double TIMESTEP;
};

} // namespace app
