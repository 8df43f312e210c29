#pragma once
#include <string>

#include "app/Program.h"
#include "engine/display/MovieClip.h"

namespace chapter1 {

// The movie after chapter 1's fifteenth level (art `aFinalMovie` of c4, 346
// frames), then a 3 s hold on its last picture counted in frames, the
// curtain, and back to the level selector. Starting it opens chapter 2.
//
// The other chapters' final movies are this one with their own Chapter.
class FinalMovie : public px::MovieClip {
public:
    static constexpr int MUSIC_FRAME = 25;
    static constexpr int LAST_FRAME = 346;
    static constexpr double FRAME_RATE = 30;
    static constexpr double HOLD_SECONDS = 3.0;
    static constexpr double FRAME_SECONDS = 1.0 / 30;
    // The curtain needs about 0.3 s to cover: it starts that long before the change.
    static constexpr double CURTAIN_LEAD = 0.3;
    static constexpr double BOSS_MUSIC_FADE_SECONDS = 0.8;

    FinalMovie();

    // Seconds left of the closing hold.
    double timer = 0;

    // The per-frame handler during the closing hold.
    void Update(px::Event& event);

protected:
    struct Chapter {
        std::string package;    // "c4"
        std::string opens;      // the save key set at the start ("l1"), empty for none
        app::ScreenFactory levelSelector;
    };
    explicit FinalMovie(Chapter chapter);

private:
    static Chapter chapterOne();
    void begin();
    void startMusic();
    void startHold();

    Chapter chapter_;
    px::ListenerId updateId_ = 0;
};

} // namespace chapter1
