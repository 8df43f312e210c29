/*
 * Assembles the overlay in two stages: construction places the banner, and the script of frame 1
 * connects the two buttons. Their handlers look up the running game screen at each click and leave
 * the game alone when there is none.
 */
#include "Share/GameMenu.h"

#include "app/Program.h"
#include "app/SoundManager.h"
#include "engine/art/ArtLibrary.h"
#include "engine/core/Log.h"

namespace Share {

using app::Program;
using app::SoundManager;

GameMenu::GameMenu(px::MovieClipPtr banner)
    : MovieClip(Program::art().symbol("root", "aGameMenu").timeline()), achShow(std::move(banner)) {
    setName("gameMenu");
    prepareBanner();
    addFrameScript(1, [this] { bind(); });
}

void GameMenu::prepareBanner() {
    if (!achShow) {
        px::logError("in-game overlay: no achievement banner was given; achievements will show no banner");
        // An empty clip stands in, so the calls below need no null checks.
        achShow = std::make_shared<px::MovieClip>();
    }
    achShow->stop();
    achShow->setPosition(BANNER_X, BANNER_Y);
    achShow->gotoAndPlay(achShow->totalFrames() - 2);
    addChild(achShow);
}

void GameMenu::bind() {
    // Without this guard, a second run of frame 1 would attach the handlers again, and one click
    // could toggle the pause twice.
    if (bound_) return;
    bound_ = true;
    child<px::DisplayObject>("pause")->on(px::EventType::Click, this, &GameMenu::pauseClick);
    child<px::DisplayObject>("reset")->on(px::EventType::Click, this, &GameMenu::resetClick);
}

void GameMenu::pauseClick(px::Event&) {
    if (IGame* game = Program::GAME.get()) game->Pause();
}

void GameMenu::resetClick(px::Event&) {
    SoundManager::getInstance().PlaySound("Reset");
    Program::FadeOut();
    if (IGame* game = Program::GAME.get()) game->Reset();
}

} // namespace Share
