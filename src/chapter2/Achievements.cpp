/*
 * Configures chapter 1's achievements screen for chapter 2: chapterTwo bundles the art package,
 * record name, tables and level selector, and the constructor passes that bundle to the base
 * class.
 */
#include "chapter2/Achievements.h"

#include "chapter2/Game.h"
#include "chapter2/LevelSelector.h"

namespace chapter2 {

using app::Program;

// Order matters: entry 0 describes achievement 1 and pairs with entry 0 of
// Game::achievementTitles, so reordering one table means reordering the other.
const std::array<std::string, Achievements::COUNT> Achievements::descriptions = {
    "Kill an enemy box for the first time",
    "Jump with springboard on level 3",
    "Kill ninja box without landing",
    "Pass slalom boards on level 8",
    "Pass ball-lever puzzle on level 10",
    "Take the star above the swings on level 11",
    "Pass two buzz saws on level 12",
    "Jump from enemy box on level 14",
    "Kill the boss enemy on level 15",
    "Die from ninja box attack",
    "Drown 5 times on a single level",
    "Die from buzz saw 5 times on a single level",
    "Get 5 bronze medals",
    "Get 10 silver medals",
    "Get 15 gold medals",
    "Collect all achievements",
};

Achievements::Chapter Achievements::chapterTwo() {
    return {"c5", "chapter2", &Game::achievementTitles, &Game::achievementScores, &descriptions,
            Program::screen<LevelSelector>()};
}

Achievements::Achievements() : chapter1::Achievements(chapterTwo()) {}

} // namespace chapter2
