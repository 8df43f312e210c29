/*
 * Builds a level select screen from a Chapter record, which supplies the art, the medals and the
 * screens to open. The constructor reads the stored level once and sets up each button as locked
 * or open. A click reads the level back from the button's own text, hands it to the chapter and
 * then shows the screen the chapter chooses.
 */
#include "chapter1/LevelSelector.h"

#include <charconv>

#include "Share/MM.h"
#include "app/SoundManager.h"
#include "chapter1/Achievements.h"
#include "chapter1/ChapterRecord.h"
#include "chapter1/Game.h"
#include "chapter1/IntroMC.h"
#include "engine/art/ArtLibrary.h"
#include "engine/core/Log.h"
#include "engine/display/TextField.h"

namespace chapter1 {

using app::Program;
using app::SoundManager;

LevelSelector::Chapter LevelSelector::chapterOne() {
    // The values are positional and must keep the order of Chapter's fields.
    return {
        "c4",
        "chapter1",
        [](int n) { return Game::LevelMedal(n); },
        [](int n) { Game::startLevel = n; },
        // The intro plays before a level until it has once reached its end.
        [] { return Program::DataFlag("intro") ? Program::screen<Game>() : Program::screen<IntroMC>(); },
        Program::screen<Achievements>(),
    };
}

LevelSelector::LevelSelector() : LevelSelector(chapterOne()) {}

// The base is initialised before chapter_, so chapter.package is read before the record is moved
// away.
LevelSelector::LevelSelector(Chapter chapter)
    : MovieClip(Program::art().symbol(chapter.package, "aLevelSelector").timeline()), chapter_(std::move(chapter)) {
    SoundManager::getInstance().PlayMusic("MainMenu", true);
    const int currentLevel = storedCurrentLevel(Program::Data(), chapter_.record);
    // With a current level of 4, buttons 1 to 3 open and may carry medals, 4 opens without one,
    // and 5 to 15 are locked.
    for (int n = 1; n <= LEVELS; ++n) setUpLevelButton(n, currentLevel);
    child<px::DisplayObject>("backSel")->on(px::EventType::Click, this, &LevelSelector::backOptionsClick);
    child<px::DisplayObject>("achievements")->on(px::EventType::Click, this, &LevelSelector::achievementsClick);
    child<px::DisplayObject>("more_games")->on(px::EventType::Click, this, &LevelSelector::moreGamesClick);
}

void LevelSelector::setUpLevelButton(int n, int currentLevel) {
    auto button = child<px::MovieClip>("btn_" + std::to_string(n));
    auto num = button->child<px::TextField>("num");
    num->setText(std::to_string(n));
    num->setMouseEnabled(false);
    // Returns before the click handler is attached, so a locked button starts nothing.
    if (n > currentLevel) {
        button->gotoAndStop(LOCKED_FRAME);
        return;
    }
    button->gotoAndStop(OPEN_FRAME);
    button->on(px::EventType::Click, this, &LevelSelector::levelClick);
    // The level played now has not been won yet: it shows no medal.
    if (n < currentLevel) addMedal(*button, chapter_.levelMedal(n));
}

void LevelSelector::addMedal(px::MovieClip& button, int medal) const {
    // The medal code doubles as the badge's frame number, so a code outside 1 to 3 gets no badge.
    if (medal < 1 || medal > 3) return;
    auto badge = Program::art().createClip(chapter_.package, "Medal");
    badge->gotoAndStop(medal);
    badge->setMouseEnabled(false);
    badge->setMouseChildren(false);
    button.addChild(badge);
}

void LevelSelector::levelClick(px::Event& event) {
    // The level is the number the button shows.
    auto button = std::dynamic_pointer_cast<px::Container>(event.currentTarget);
    auto num = button ? button->getChild<px::TextField>("num") : nullptr;
    const std::string shown = num ? num->text() : std::string();
    int n = 0;
    // The whole text must be a number: "12" gives 12, while "12a" stops short of the end and an
    // empty text sets an error. "16" parses but exceeds LEVELS.
    const auto [end, error] = std::from_chars(shown.data(), shown.data() + shown.size(), n);
    if (error != std::errc() || end != shown.data() + shown.size() || n < 1 || n > LEVELS) {
        px::logError("level selector: a level button shows no level number (\"" + shown + "\")");
        return;
    }
    // Set before the screen is shown, so the number is in place when the game screen comes to read
    // it.
    chapter_.setStartLevel(n);
    SoundManager::getInstance().PlaySound("Click");
    Program::FadeOut();
    // levelScreen is asked at the click, not at construction, so the choice between intro and game
    // follows the flag as it stands now.
    Program::showScreen(chapter_.levelScreen());
}

void LevelSelector::backOptionsClick(px::Event&) {
    SoundManager::getInstance().PlaySound("Click");
    Program::FadeOut();
    Program::showScreen<Share::MM>();
}

void LevelSelector::achievementsClick(px::Event&) {
    SoundManager::getInstance().PlaySound("Click");
    Program::FadeOut();
    Program::showScreen(chapter_.achievements);
}

void LevelSelector::moreGamesClick(px::Event&) {
    SoundManager::getInstance().PlaySound("Click");
    Program::MoreGame();
}

} // namespace chapter1
