// The every-level checks (support/LevelChecks.h) on chapter 2's test map and
// on every level of its table.
#include "Chapter2Fixture.h"
#include "support/LevelChecks.h"

#include <cstdio>

#include "chapter2/Game.h"
#include "chapter2/Levels/LevelTable.h"

using namespace chapter1;

namespace {
class Chapter2EveryLevel : public ch2test::Chapter2Test {};
} // namespace

TEST_F(Chapter2EveryLevel, TheTestMapHoldsItsManifestAtEveryCheckpoint) {
    const leveltest::Manifest m =
        leveltest::LoadManifest(std::string(PELLIX_SOURCE_DIR) + "/tests/levels/chapter2/c5test.json");
    constexpr int kMaxScore = 200;  // its two stars
    // The bound is inclusive because checkpoint 0 is the plain start: a manifest with 2 extra
    // checkpoints gives three builds, 0, 1 and 2.
    for (int cp = 0; cp <= m.extraCheckPoints; ++cp) {
        SCOPED_TRACE("checkpoint " + std::to_string(cp));
        // checkPoint is static and outlives each level, and what gets built depends on it, so it
        // has to be set before the constructor runs.
        Level::checkPoint = cp;
        std::unique_ptr<ch2test::TestLevel> level;
        {
            px::LogCapture log;
            level = std::make_unique<ch2test::TestLevel>(m.level, m.map, ch2test::buildTestMap);
            // The streamed message is evaluated only when the expectation fails, so front() is
            // never called on an empty log.
            EXPECT_TRUE(log.lines().empty()) << log.lines().front();
        }
        leveltest::ExpectChildrenAndBodiesAsStated(*level, m);
        if (cp == 0) leveltest::ExpectPointsMakeTheMaximum(*level, m, kMaxScore);
        leveltest::ExpectOutlinesWithinArt(*level);
        leveltest::ExpectNoRuleHoldsAtBuild(*level);
        leveltest::ExpectBallLandsAtCheckPoint(*level);
        leveltest::ExpectViewInsideFrame(*level);
    }
}

// Every level of chapter 2's table, built from the game's own art at each of
// its checkpoints, against tests/levels/chapter2/levelNN.json.
namespace {

class Chapter2TableLevel : public ch1test::GameLevelTest, public ::testing::WithParamInterface<int> {};

std::vector<int> levelsOfChapter2() {
    std::vector<int> out;
    // A number whose table entry is null is skipped, so a gap in the table gives no test case
    // instead of a failing one.
    for (int n = 1; n <= chapter2::Game::LEVELS; ++n)
        if (chapter2::LevelClass(n)) out.push_back(n);
    return out;
}

} // namespace

// GoogleTest fails a parameterized suite that ends up with no cases; this lets levelsOfChapter2
// return an empty list.
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(Chapter2TableLevel);

TEST_P(Chapter2TableLevel, HoldsItsManifestAtEveryCheckpoint) {
    const int n = GetParam();
    char name[32];
    std::snprintf(name, sizeof name, "level%02d.json", n);
    // The file name is padded to two digits while maxScores counts from 0: level 7 reads
    // level07.json and maxScores[6].
    leveltest::ExpectLevelHoldsItsManifest(&chapter2::LevelClass,
                                           std::string(PELLIX_SOURCE_DIR) + "/tests/levels/chapter2/" + name, n,
                                           chapter2::Game::maxScores[std::size_t(n - 1)]);
}

INSTANTIATE_TEST_SUITE_P(Chapter2, Chapter2TableLevel, ::testing::ValuesIn(levelsOfChapter2()),
                         [](const auto& info) { return "Level" + std::to_string(info.param); });
