#pragma once
#include <array>
#include <string>
#include <utility>

#include "chapter1/Game.h"

namespace chapter2 {

// Chapter 2's game screen: chapter 1's over the record "chapter2", this
// chapter's levels, tables and banner.
class Game : public chapter1::Game {
public:
    static constexpr std::array<int, LEVELS> maxScores = {600,  1200, 1500, 2000, 1600, 2200, 1400, 1800,
                                                          3000, 1500, 1700, 2200, 1800, 1800, 1400};
    static const std::array<std::string, ACHIEVEMENTS> achievementTitles;

    // What shows after level 15: chapter 2's final movie once the chapters are linked.
    static app::ScreenFactory finalMovie;

    Game();

    // The sum of chapter 2's stored best scores and won achievements' points.
    static int TotalScore();
    // Chapter 1's medal rule over chapter 2's record and maximum scores.
    static int LevelMedal(int n);

    void ResetLevelInfo() override;
    void StopLoopSounds() override { StopBladeSounds(); }
    // Silences every saw of the level; each starts its loop again by itself.
    void StopBladeSounds();

protected:
    // A game screen of this chapter's rules on another level table (tests).
    explicit Game(Chapter chapter) : chapter1::Game(std::move(chapter)) {}
    static Chapter chapterTwo();
};

} // namespace chapter2
