/*
 * Wires the menu's chapter buttons, sound switches and link buttons to their click handlers. A
 * chapter click travels from the button's name to a chapter number, then to a factory in the
 * static table, which showScreen receives. That table is shared by all menus, so a selector
 * registered once also serves menus built later.
 */
#include "Share/MM.h"

#include "app/SoundManager.h"
#include "engine/art/ArtLibrary.h"
#include "engine/core/Log.h"
#include "platform/AdHelper.h"

namespace Share {

using app::Program;
using app::SoundManager;

// Index 0 belongs to chapter 1. An empty factory means that no selector is registered.
std::array<app::ScreenFactory, 3> MM::levelSelectors;

MM::MM() : MovieClip(Program::art().symbol("root", "aMainMenu").timeline()) {
    setName("MM");
    SoundManager::getInstance().PlayMusic("MainMenu", true);
    bindChapterButton(1, true);
    bindChapterButton(2, Program::DataFlag("l1"));
    bindChapterButton(3, Program::DataFlag("l2"));
    // Must come before the loops below, which dereference the buttons it finds.
    switches_.bind(*this);
    for (const auto& button : {switches_.musicOn(), switches_.musicOff()})
        button->on(px::EventType::Click, this, &MM::musicClick);
    for (const auto& button : {switches_.soundOn(), switches_.soundOff()})
        button->on(px::EventType::Click, this, &MM::soundClick);
    UpdateSoundButtons();
    child<px::DisplayObject>("more_games")->on(px::EventType::Click, this, &MM::moreGamesClick);
    child<px::DisplayObject>("rate_games")->on(px::EventType::Click, this, &MM::rateGamesClick);
}

void MM::bindChapterButton(int chapter, bool open) {
    const std::string name = "c" + std::to_string(chapter);
    // c1 is always open and shows its art as it stands; c2 and c3 show
    // frame 1 open, frame 2 locked. A locked button gets no handler.
    if (chapter == 1) {
        child<px::DisplayObject>(name)->on(px::EventType::Click, this, &MM::startClick);
        return;
    }
    const auto button = child<px::MovieClip>(name);
    // The frame is set for a locked button too, since it gets no handler but must still show its
    // lock.
    button->gotoAndStop(open ? 1 : 2);
    if (open) button->on(px::EventType::Click, this, &MM::startClick);
}

void MM::UpdateSoundButtons() { switches_.update(); }

void MM::startClick(px::Event& e) {
    const std::string name = e.currentTarget ? e.currentTarget->name() : "";
    // "c2" gives '2' - '0' = 2. A name of another shape gives 0, for which LevelSelector answers
    // the empty factory, so the click ends at the log message below.
    const int chapter = name.size() == 2 && name[0] == 'c' ? name[1] - '0' : 0;
    const app::ScreenFactory& selector = LevelSelector(chapter);
    // Tested before the sound and the fade, so a chapter without a selector leaves the menu as it
    // was.
    if (!selector) {
        px::logError("main menu: chapter " + std::to_string(chapter) + " has no level selector yet; nothing opens");
        return;
    }
    SoundManager::getInstance().PlaySound("Click");
    Program::FadeOut();
    Program::showScreen(selector);
}

void MM::musicClick(px::Event&) {
    SoundManager& sm = SoundManager::getInstance();
    sm.music = !sm.music;
    // Here the track follows the switch at once, unlike in the pause menu, where the game's own
    // resume deals with it.
    if (sm.music)
        sm.UnPauseMusic();
    else
        sm.PauseMusic();
    sm.PlaySound("Click");
    UpdateSoundButtons();
}

void MM::soundClick(px::Event&) {
    SoundManager& sm = SoundManager::getInstance();
    sm.sound = !sm.sound;
    sm.PlaySound("Click");
    UpdateSoundButtons();
}

void MM::moreGamesClick(px::Event&) {
    SoundManager::getInstance().PlaySound("Click");
    Program::MoreGame();
}

void MM::rateGamesClick(px::Event&) {
    SoundManager::getInstance().PlaySound("Click");
    platform::AdHelper::rateApp();
}

void MM::SetLevelSelector(int chapter, app::ScreenFactory selector) {
    // Keeps the index below within the table's 0 to 2; a chapter out of range is logged and the
    // table stays unchanged.
    if (chapter < 1 || chapter > 3) {
        px::logError("main menu: there is no chapter " + std::to_string(chapter) + " to open a level selector for");
        return;
    }
    levelSelectors[std::size_t(chapter - 1)] = std::move(selector);
}

const app::ScreenFactory& MM::LevelSelector(int chapter) {
    // Static, because the method returns a reference, which must stay valid after the call.
    static const app::ScreenFactory none;
    return chapter >= 1 && chapter <= 3 ? levelSelectors[std::size_t(chapter - 1)] : none;
}

void MM::ClearLevelSelectors() { levelSelectors.fill({}); }

} // namespace Share
