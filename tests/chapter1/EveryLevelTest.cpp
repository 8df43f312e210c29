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
    const leveltest::Manifest m = leveltest::LoadManifest(manifestOf(n));
    ASSERT_EQ(m.level, n);
    for (int cp = 0; cp <= m.extraCheckPoints; ++cp) {
        SCOPED_TRACE("checkpoint " + std::to_string(cp));
        Level::checkPoint = cp;
        std::unique_ptr<Level> level;
        {
            px::LogCapture log;
            level = LevelClass(n)();
            EXPECT_TRUE(log.lines().empty()) << log.lines().front();
        }
        ASSERT_EQ(int(level->checkPoints.size()), 1 + m.extraCheckPoints);
        leveltest::ExpectChildrenAndBodiesAsStated(*level, m);
        // The boss fight's points are its waves' boxes, dropped in during the
        // fight: its gold walkthrough banks them.
        if (cp == 0 && !level->IsBossLevel())
            leveltest::ExpectPointsMakeTheMaximum(*level, m, Game::maxScores[std::size_t(n - 1)]);
        leveltest::ExpectOutlinesWithinArt(*level);
        leveltest::ExpectNoRuleHoldsAtBuild(*level);
        if (cp == 0 && n > 1 && !level->IsBossLevel()) leveltest::ExpectBallEntersClearOfLand(*level);
        leveltest::ExpectBallLandsAtCheckPoint(*level);
        leveltest::ExpectViewInsideFrame(*level);
    }
}

INSTANTIATE_TEST_SUITE_P(Chapter1, EveryLevel, ::testing::ValuesIn(levelsOfTheTable()),
                         [](const auto& info) { return "Level" + std::to_string(info.param); });
