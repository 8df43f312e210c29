#pragma once
#include <array>
#include <memory>
#include <string>

#include "engine/display/Sprite.h"

namespace chapter1 {

class Level;

// Chapter 1's game screen: the only frame driver of play. It owns the
// current level, runs the score counter, acts on the level's outcome, and
// handles the pause and reset keys, the achievements and the medals.
class Game : public px::Sprite {
public:
    static constexpr int ACHIEVEMENTS = 16;
    static constexpr std::array<int, 15> maxScores = {500,  800,  1100, 900,  1100, 1600, 1500, 1600,
                                                      1300, 1200, 1300, 1400, 1400, 1200, 1400};
    static const std::array<std::string, 16> achievementTitles;
    static constexpr std::array<int, 16> achievementScores = {500, 500, 500, 500, 500,  500,  500,  500,
                                                              1000, 500, 500, 500, 1000, 2000, 3000, 5000};

    static Game* instance;
    static int startLevel;

    int levelId = 0;
    std::unique_ptr<Level> level;
    double scoreSpeed = 10.0;

    bool pause() const { return paused_; }
    void pause(bool value) { paused_ = value; }
    // Whether the player paused: the pause menu is up (the advert gate's own
    // pause shows nothing).
    bool PauseMenuShown() const { return pauseMenuShown_; }

    void SetScoreSpeed();
    void GetAchievement(int n);
    void UpdateMenu();
    int RealScore() const;

private:
    bool paused_ = false;
    bool pauseMenuShown_ = false;
    int showScore_ = 0;
};

} // namespace chapter1
