#pragma once
#include <array>
#include <string>

#include "app/Program.h"
#include "engine/display/MovieClip.h"

namespace chapter1 {

// Chapter 1's achievements screen (art `aAchievements` of c4): sixteen badges,
// each on its own frame when won and on the locked frame otherwise; hovering
// any badge, won or not, shows its title, description and points in capitals.
// It starts no music: the selector's track plays on.
//
// The other chapters' screens are this one with their own Chapter.
class Achievements : public px::MovieClip {
public:
    static constexpr int COUNT = 16;
    static constexpr int LOCKED_FRAME = 17;
    static constexpr double HOVER_SCALE = 1.05;

    // What each achievement asks of the player, achievement 1 first.
    static const std::array<std::string, COUNT> descriptions;

    Achievements();

    void achOver(px::Event& event);
    void achOut(px::Event& event);
    void backAchievementsClick(px::Event& event);

    // The text shown while badge n (1 to 16) is hovered: "TITLE - DESCRIPTION (+POINTS POINTS)".
    std::string descriptionText(int n) const;

protected:
    struct Chapter {
        std::string package;  // "c4"
        std::string record;   // "chapter1"
        const std::array<std::string, COUNT>* titles;
        const std::array<int, COUNT>* points;
        const std::array<std::string, COUNT>* descriptions;
        app::ScreenFactory levelSelector;
    };
    explicit Achievements(Chapter chapter);

private:
    static Chapter chapterOne();
    static int badgeNumber(const px::DisplayObject& badge);

    Chapter chapter_;
};

} // namespace chapter1
