/*
 * Connects the pause overlay's controls when its first frame runs, then turns clicks into calls on
 * the running game screen or changes to SoundManager's switches. The game screen is looked up at
 * each click, so the menu keeps no pointer to it.
 */
#include "Share/PauseMenu.h"

#include "Share/MM.h"
#include "app/Program.h"
#include "app/SoundManager.h"
#include "engine/art/ArtLibrary.h"

namespace Share {

using app::Program;
using app::SoundManager;

PauseMenu::PauseMenu() : MovieClip(Program::art().symbol("root", "aPauseMenu").timeline()) {
    setName("pauseMenu");
    addFrameScript(1, [this] { bind(); });
}

void PauseMenu::bind() {
    // Frame 1 can run more than once; the flag keeps each button at one handler.
    if (bound_) return;
    bound_ = true;
    // Has to come first: UpdateSoundButtons skips buttons not yet found, and the loops below would
    // dereference null pointers.
    switches_.bind(*this);
    UpdateSoundButtons();
    for (const auto& button : {switches_.musicOn(), switches_.musicOff()})
        button->on(px::EventType::Click, this, &PauseMenu::musicClick);
    for (const auto& button : {switches_.soundOn(), switches_.soundOff()})
        button->on(px::EventType::Click, this, &PauseMenu::soundClick);
    child<px::DisplayObject>("resume")->on(px::EventType::Click, this, &PauseMenu::resumeClick);
    child<px::DisplayObject>("more_games")->on(px::EventType::Click, this, &PauseMenu::moreGamesClick);
    child<px::DisplayObject>("main_menu")->on(px::EventType::Click, this, &PauseMenu::mainMenuClick);
}

void PauseMenu::UpdateSoundButtons() { switches_.update(); }

void PauseMenu::musicClick(px::Event&) {
    SoundManager& sm = SoundManager::getInstance();
    sm.PlaySound("Click");
    // Only the switch changes here; the track itself is not touched while the game is paused.
    sm.music = !sm.music;
    UpdateSoundButtons();
}

void PauseMenu::soundClick(px::Event&) {
    SoundManager& sm = SoundManager::getInstance();
    sm.sound = !sm.sound;
    sm.PlaySound("Click");
    UpdateSoundButtons();
}

void PauseMenu::resumeClick(px::Event&) {
    // Pause is a toggle, so calling it while the game is paused resumes play.
    if (IGame* game = Program::GAME.get()) game->Pause();
}

void PauseMenu::moreGamesClick(px::Event&) {
    SoundManager::getInstance().PlaySound("Click");
    Program::MoreGame();
}

void PauseMenu::mainMenuClick(px::Event&) {
    SoundManager::getInstance().PlaySound("Click");
    // Quit ends the level but opens no other screen, so the main menu is shown afterwards, and
    // also when no game is running.
    if (IGame* game = Program::GAME.get()) game->Quit();
    Program::showScreen<MM>();
}

} // namespace Share
