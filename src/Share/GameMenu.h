#pragma once
#include <memory>

#include "engine/display/MovieClip.h"

namespace Share {

// The in-game overlay every chapter's game screen creates for itself, shown
// while the game runs: the score field, the player's three hearts, a boss's
// six, the pause and reset buttons, and the chapter's achievement banner on
// top. The game screen writes what it shows; the buttons call the running
// game screen through Program::GAME.
//
// Art (root/aGameMenu): the buttons pause and reset, the text field
// scoreField, the clips heart1 to heart3 and blackHeart1 to blackHeart6
// (frame 1 full, frame 2 empty).
class GameMenu : public px::MovieClip {
public:
    // Where the banner's art is drawn from: 2 px beyond the view's right edge.
    static constexpr double BANNER_X = 642;
    static constexpr double BANNER_Y = 100;

    // Takes the chapter's banner (a new achiAnim of its art), starts it two
    // frames before its end so that it runs out unseen and its last-frame
    // check runs once, and puts it on top. The buttons are bound when the
    // overlay runs its first frame.
    explicit GameMenu(px::MovieClipPtr banner);

    void pauseClick(px::Event& e);
    void resetClick(px::Event& e);

    // The chapter's achievement banner; the game screen replays it.
    px::MovieClipPtr achShow;

private:
    void prepareBanner();
    void bind();

    bool bound_ = false;
};

} // namespace Share
