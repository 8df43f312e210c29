#pragma once
#include <array>

#include "Share/SoundSwitchButtons.h"
#include "app/Program.h"
#include "engine/display/MovieClip.h"

namespace Share {

// The main menu, the first screen after start-up and the one the level
// selectors and the pause menu return to. Built afresh by every showScreen:
// the chapter locks come from the save store ("l1" opens chapter 2, "l2"
// chapter 3), the switches from SoundManager. It starts or keeps the
// "MainMenu" track.
//
// Art (root/aMainMenu): c1, c2, c3 the chapter buttons (clips: frame 1 open,
// frame 2 locked; c1 is always open); the buttons music_on, music_off,
// sound_on, sound_off, more_games, rate_games.
class MM : public px::MovieClip {
public:
    MM();

    void UpdateSoundButtons();

    void startClick(px::Event& e);
    void musicClick(px::Event& e);
    void soundClick(px::Event& e);
    void moreGamesClick(px::Event& e);
    void rateGamesClick(px::Event& e);

    // Where each chapter plugs in its level selector (chapter 1 to 3); an
    // open chapter button without one does nothing and says so on stderr.
    static void SetLevelSelector(int chapter, app::ScreenFactory selector);
    static const app::ScreenFactory& LevelSelector(int chapter);
    static void ClearLevelSelectors();

private:
    void bindChapterButton(int chapter, bool open);

    SoundSwitchButtons switches_;
    static std::array<app::ScreenFactory, 3> levelSelectors;
};

} // namespace Share
