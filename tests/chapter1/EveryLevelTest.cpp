// Every level of the chapter's table, built at each of its checkpoints from
// the game's own art, against its manifest (support/LevelChecks.h). A
// level's own test file keeps only its rules and mechanisms.
#include "Chapter1Fixture.h"
#include "support/LevelChecks.h"

#include <cstdio>

#include "chapter1/Game.h"
#include "chapter1/Levels/LevelTable.h"

using namespace chapter1;

namespace {

std::string manifestOf(int level) {
    char name[32];
    std::snprintf(name, sizeof name, "level%02d.json", level);
    return std::string(PELLIX_SOURCE_DIR) + "/tests/levels/chapter1/" + name;
}

class EveryLevel : public ch1test::GameLevelTest, public ::testing::WithParamInterface<int> {};

std::vector<int> levelsOfTheTable() {
    std::vector<int> out;
    for (int n = 1; n <= Game::LEVELS; ++n)
        if (LevelClass(n)) out.push_back(n);
    return out;
}

} // namespace

TEST_P(EveryLevel, HoldsItsManifestAtEveryCheckpoint) {
    const int n = GetParam();
    leveltest::ExpectLevelHoldsItsManifest(&LevelClass, manifestOf(n), n, Game::maxScores[std::size_t(n - 1)]);
}

INSTANTIATE_TEST_SUITE_P(Chapter1, EveryLevel, ::testing::ValuesIn(levelsOfTheTable()),
                         [](const auto& info) { return "Level" + std::to_string(info.param); });
