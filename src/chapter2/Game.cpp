#include "chapter2/Game.h"

#include "chapter2/GameObjects/Player.h"
#include "chapter2/Levels/LevelTable.h"
#include "engine/art/ArtLibrary.h"

namespace chapter2 {

const std::array<std::string, Game::ACHIEVEMENTS> Game::achievementTitles = {
    "First blood",   "Takeoff!",     "The Karate Kid", "Giant slalom", "Megamind!",   "Swing star",
    "Easy rider",    "Thanks box!",  "Boss loss",      "Naughty ninja!", "Scuba ball", "Half-and-half!",
    "Bronze cup",    "Silver cup",   "Gold cup",       "Diamond cup",
};

Game::Chapter Game::chapterTwo() {
    Chapter c = chapterOne();
    c.record = "chapter2";
    c.createLevel = LevelsFrom("chapter 2", &LevelClass);
    c.createBanner = [] { return app::Program::art().createClip("c5", "achiAnim"); };
    c.maxScores = &maxScores;
    c.titles = &achievementTitles;
    return c;
}

Game::Game() : chapter1::Game(chapterTwo()) {}

void Game::ResetLevelInfo() {
    chapter1::Game::ResetLevelInfo();
    Player::buzzTimes = 0;
}

} // namespace chapter2
