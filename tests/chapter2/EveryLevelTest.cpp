// The every-level checks (support/LevelChecks.h) on chapter 2's levels; the
// chapter's test map stands in until its first level is built.
#include "Chapter2Fixture.h"
#include "support/LevelChecks.h"

using namespace chapter1;

namespace {
class Chapter2EveryLevel : public ch2test::Chapter2Test {};
} // namespace

TEST_F(Chapter2EveryLevel, TheTestMapHoldsItsManifestAtEveryCheckpoint) {
    const leveltest::Manifest m =
        leveltest::LoadManifest(std::string(PELLIX_SOURCE_DIR) + "/tests/levels/chapter2/c5test.json");
    constexpr int kMaxScore = 200;  // its two stars
    for (int cp = 0; cp <= m.extraCheckPoints; ++cp) {
        SCOPED_TRACE("checkpoint " + std::to_string(cp));
        Level::checkPoint = cp;
        std::unique_ptr<ch2test::TestLevel> level;
        {
            px::LogCapture log;
            level = std::make_unique<ch2test::TestLevel>(m.level, m.map, ch2test::buildTestMap);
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
