#pragma once
#include <array>
#include <string>

#include <nlohmann/json.hpp>

namespace app {

// The record of one chapter in the save store, under "chapter1",
// "chapter2" and "chapter3":
//   currentLevel  the highest unlocked level, 1 to 16 (16: the chapter is
//                 finished); only ever raised;
//   scores        the 15 best level scores, level 1 first;
//   achievements  16 entries, 0 until won, then true.
// The chapters' game screens edit the stored lists in place.
class ChapterSave {
public:
    static constexpr int LEVELS = 15;
    static constexpr int ACHIEVEMENTS = 16;
    static constexpr int FINISHED = 16;

    // A fresh record: level 1, fifteen 0 scores, sixteen 0 achievements.
    static nlohmann::json defaults();
    // The store key of chapter n (1 to 3): "chapter1"...
    static std::string key(int chapter);

    using LevelMaxima = std::array<int, LEVELS>;

    // Mends a record read from the device in place, field by field: what is
    // valid is kept, what is missing or malformed takes the default (a list
    // of the wrong length keeps its valid entries and is cut or padded).
    // With `maxScores`, a score above its level's maximum is set to it (no
    // level gives more; a hand-edited save could claim anything).
    // Answers a description of what was mended, empty when nothing was.
    static std::string repair(nlohmann::json& record, const LevelMaxima* maxScores = nullptr);

    // The level maxima of chapter n (1 to 3), which each chapter registers
    // where it plugs into the shell; none for a chapter that has not.
    static void SetLevelMaxima(int chapter, const LevelMaxima& maxScores);
    static const LevelMaxima* levelMaxima(int chapter);
};

} // namespace app
