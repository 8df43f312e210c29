#pragma once
#include "engine/art/ArtLibrary.h"
#include "engine/display/MovieClip.h"

namespace chapter1 {

// The achievement banner of package c4, hosted by the in-game overlay. It
// slides in, holds for 3 s of frames at frame 15, slides out and, at its last
// frame, asks the running game screen for the diamond-cup check. The hold is
// counted in frames (Bridge::TIMESTEP each), so it lasts 90 frames whatever
// the real time, also while the game is paused.
//
// Children: `pictogram` (frame n is achievement n's icon) and
// `px4_achiv_name` (its text field `title`), which the game screen sets
// before replaying the banner from frame 1.
class achiAnim : public px::MovieClip {
public:
    static constexpr int HOLD_FRAME = 15;
    static constexpr int LAST_FRAME = 28;
    static constexpr double HOLD_SECONDS = 3.0;

    // A banner from c4's art, through the program's art library.
    achiAnim();
    // The class the art library builds wherever the art places `achiAnim`.
    explicit achiAnim(const px::Symbol& symbol);

    // Seconds left of the hold.
    double timer = 0;

    // The per-frame handler while the hold runs.
    void Update(px::Event& event);
    bool holding() const { return updateId_ != 0; }

private:
    void registerFrameScripts();
    void showPictogram();
    void startHold();
    void stopHold();
    void finish();

    px::ListenerId updateId_ = 0;
};

} // namespace chapter1
