#include "chapter1/Game.h"

#include "chapter1/Levels/Level.h"

namespace chapter1 {

Game* Game::instance = nullptr;
int Game::startLevel = 1;

const std::array<std::string, 16> Game::achievementTitles = {
    "Running jump star", "Pitfall",     "Laid out!",        "Hammer of justice", "Risky star",    "Dead loop",
    "At a blow!",        "Clever player", "Boss loss",      "Gored to death!",   "Scuba ball",    "Hold on!",
    "Bronze cup",        "Silver cup",  "Gold cup",         "Diamond cup"};

void Game::SetScoreSpeed() { scoreSpeed = (RealScore() - showScore_) / 0.5 / 30.0; }
void Game::GetAchievement(int) {}
void Game::UpdateMenu() {}
int Game::RealScore() const { return level ? Level::score + level->scoreBeforeCheckpoint : 0; }

} // namespace chapter1
