#pragma once
#include "engine/display/MovieClip.h"

namespace chapter1 {

// The movie before the first game of chapter 1 (art `aIntroMC` of c4, 514
// frames at 24 frames per second). It cannot be skipped; only once it has
// played to its last frame is the save key "intro" set, so a movie left
// before its end plays again next time.
class IntroMC : public px::MovieClip {
public:
    static constexpr int MUSIC_FADE_FRAME = 496;
    static constexpr int LAST_FRAME = 514;
    static constexpr double FRAME_RATE = 24;
    static constexpr double GAME_FRAME_RATE = 30;
    static constexpr double MUSIC_FADE_SECONDS = 0.75;

    IntroMC();

private:
    void slowDown();
    void fadeMusic();
    void finish();
};

} // namespace chapter1
