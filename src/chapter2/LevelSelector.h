#pragma once
#include "chapter1/LevelSelector.h"

namespace chapter2 {

// Chapter 2's level select screen (art `aLevelSelector` of c5) over the
// record "chapter2": a level button always starts the game screen, since
// this chapter has no intro movie.
class LevelSelector : public chapter1::LevelSelector {
public:
    LevelSelector();

private:
    static Chapter chapterTwo();
};

} // namespace chapter2
