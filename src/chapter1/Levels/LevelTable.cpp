#include "chapter1/Levels/LevelTable.h"

#include <array>

#include "chapter1/Levels/Level_01.h"

namespace chapter1 {

namespace {

template <class L>
std::unique_ptr<Level> make() {
    return std::make_unique<L>();
}

// Level n at index n - 1 (the boss fight is the last); each level class adds itself here.
constexpr std::array<LevelFactory, Level::BOSS_LEVEL> kLevels = {
    &make<Level_01>, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
    nullptr,         nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
};

} // namespace

LevelFactory LevelClass(int n) { return n >= 1 && n <= int(kLevels.size()) ? kLevels[std::size_t(n - 1)] : nullptr; }

} // namespace chapter1
