#pragma once
#include "chapter1/Achievements.h"

namespace chapter2 {

// Chapter 2's achievements screen (art `aAchievements` of c5) over the
// record "chapter2", with this chapter's titles, points and descriptions.
class Achievements : public chapter1::Achievements {
public:
    // What each of chapter 2's achievements asks of the player, achievement 1 first.
    static const std::array<std::string, COUNT> descriptions;

    Achievements();

private:
    static Chapter chapterTwo();
};

} // namespace chapter2
