#pragma once
#include <array>
#include <memory>

#include "chapter1/Levels/Level.h"

namespace chapter1 {

// Builds one attempt at a level.
using LevelFactory = std::unique_ptr<Level> (*)();
// A chapter's level classes, level n at index n - 1 (the boss fight last);
// none where the level is not built yet.
using LevelList = std::array<LevelFactory, Level::BOSS_LEVEL>;

template <class L>
std::unique_ptr<Level> MakeLevel() {
    return std::make_unique<L>();
}

// The entry of level n (1 to 15) of a chapter's list; none outside them.
constexpr LevelFactory LevelIn(const LevelList& levels, int n) {
    return n >= 1 && n <= int(levels.size()) ? levels[std::size_t(n - 1)] : nullptr;
}

// Chapter 1's level class of number n, none for a number outside 1 to 15
// or a level not built yet.
LevelFactory LevelClass(int n);

} // namespace chapter1
