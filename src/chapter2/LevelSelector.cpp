#include "chapter2/LevelSelector.h"

#include "chapter2/Achievements.h"
#include "chapter2/Game.h"

namespace chapter2 {

using app::Program;

LevelSelector::Chapter LevelSelector::chapterTwo() {
    return {
        "c5",
        "chapter2",
        [](int n) { return Game::LevelMedal(n); },
        // One start level for every chapter: each selector sets it before its game screen is built.
        [](int n) { Game::startLevel = n; },
        [] { return Program::screen<Game>(); },
        Program::screen<Achievements>(),
    };
}

LevelSelector::LevelSelector() : chapter1::LevelSelector(chapterTwo()) {}

} // namespace chapter2
