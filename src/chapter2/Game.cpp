/*
 * Adapts chapter 1's game screen to chapter 2 by handing the base class a changed Chapter, and
 * runs the base score and medal rules over the record "chapter2".
 */
#include "chapter2/Game.h"

#include "chapter1/Levels/Level.h"
#include "chapter2/GameObjects/Blade.h"
#include "chapter2/GameObjects/Player.h"
#include "chapter2/Levels/LevelTable.h"
#include "engine/art/ArtLibrary.h"

namespace chapter2 {

const std::array<std::string, Game::ACHIEVEMENTS> Game::achievementTitles = {
    "First blood",   "Takeoff!",     "The Karate Kid", "Giant slalom", "Megamind!",   "Swing star",
    "Easy rider",    "Thanks box!",  "Boss loss",      "Naughty ninja!", "Scuba ball", "Half-and-half!",
    "Bronze cup",    "Silver cup",   "Gold cup",       "Diamond cup",
};

app::ScreenFactory Game::finalMovie;

Game::Chapter Game::chapterTwo() {
    // Starts from chapter 1's settings, so a field not assigned below keeps chapter 1's value.
    Chapter c = chapterOne();
    c.record = "chapter2";
    c.createLevel = LevelsFrom("chapter 2", &LevelClass);
    c.createBanner = [] { return app::Program::art().createClip("c5", "achiAnim"); };
    c.maxScores = &maxScores;
    c.titles = &achievementTitles;
    // Passed by address, so a factory assigned to finalMovie later is still found.
    c.finalMovie = &finalMovie;
    return c;
}

Game::Game() : chapter1::Game(chapterTwo()) {}

int Game::TotalScore() { return TotalScoreOf("chapter2", achievementScores); }

int Game::LevelMedal(int n) { return MedalOf("chapter2", n, maxScores); }

void Game::ResetLevelInfo() {
    chapter1::Game::ResetLevelInfo();
    // The counter is static and outlives the level's player, so it needs its own reset.
    Player::buzzTimes = 0;
}

} // namespace chapter2

namespace chapter2 {

void Game::StopBladeSounds() {
    if (!level || !level->world) return;
    for (px::Body* body : level->world->bodies())
        if (auto* saw = dynamic_cast<Blade*>(body->userPointer<chapter1::GameObject>())) saw->StopSound();
}

} // namespace chapter2
