#pragma once
#include <functional>
#include <string>

#include "app/Program.h"
#include "engine/display/MovieClip.h"

namespace chapter1 {

// Chapter 1's level select screen (art `aLevelSelector` of c4): fifteen level
// buttons, open up to the stored highest unlocked level and locked above it,
// with the medal earned on each won level; buttons to the achievements
// screen, the main menu and the maker's other games. Built afresh by
// Program::showScreen; it reads the save store once, at creation.
//
// The other chapters' selectors are this one with their own Chapter.
class LevelSelector : public px::MovieClip {
public:
    static constexpr int LEVELS = 15;
    // The level buttons' frames.
    static constexpr int OPEN_FRAME = 1;
    static constexpr int LOCKED_FRAME = 2;

    LevelSelector();

    void levelClick(px::Event& event);
    void backOptionsClick(px::Event& event);
    void achievementsClick(px::Event& event);
    void moreGamesClick(px::Event& event);

protected:
    // What one chapter's selector reads and where its buttons lead.
    struct Chapter {
        std::string package;                    // the art package: "c4"
        std::string record;                     // the save record: "chapter1"
        std::function<int(int)> levelMedal;     // the medal code of a won level
        std::function<void(int)> setStartLevel; // the level the game screen builds first
        std::function<app::ScreenFactory()> levelScreen;  // what starting a level shows
        app::ScreenFactory achievements;
    };
    explicit LevelSelector(Chapter chapter);

private:
    static Chapter chapterOne();
    void setUpLevelButton(int n, int currentLevel);
    void addMedal(px::MovieClip& button, int medal) const;

    Chapter chapter_;
};

} // namespace chapter1
