#pragma once
#include "Share/SoundSwitchButtons.h"
#include "engine/display/MovieClip.h"

namespace Share {

// The pause overlay every chapter's game screen creates for itself, shown
// only while the game is paused. It holds no game state: its buttons call the
// running game screen through Program::GAME, or flip SoundManager's switches
// (the track is left to the game screen's resume). The game screen writes
// level_name and puts the blurred snapshot of the level at the bottom.
//
// Art (root/aPauseMenu): the buttons music_on, music_off, sound_on,
// sound_off, resume, more_games, main_menu and the text field level_name.
class PauseMenu : public px::MovieClip {
public:
    // The controls are bound when the clip runs its first frame, which it
    // does even when created hidden.
    PauseMenu();

    void UpdateSoundButtons();

    void musicClick(px::Event& e);
    void soundClick(px::Event& e);
    void resumeClick(px::Event& e);
    void moreGamesClick(px::Event& e);
    void mainMenuClick(px::Event& e);

private:
    void bind();

    SoundSwitchButtons switches_;
    bool bound_ = false;
};

} // namespace Share
