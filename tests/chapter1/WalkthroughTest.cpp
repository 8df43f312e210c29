// Every level's walkthroughs, replayed headless through the real game
// screen: from the start it wins the level with a gold medal, and from
// each extra checkpoint it wins the level too.
#include "GameFixture.h"

#include <cstdio>
#include <filesystem>

#include "chapter1/FinalMovie.h"
#include "chapter1/Levels/LevelTable.h"
#include "devtools/GamePlay.h"
#include "devtools/WalkthroughRunner.h"

using namespace chapter1;
using devtools::Walkthrough;
using devtools::WalkthroughRunner;

namespace {

std::string walkthroughFile(int level, int checkPoint) {
    char name[64];
    if (checkPoint == 0) std::snprintf(name, sizeof name, "level%02d.txt", level);
    else std::snprintf(name, sizeof name, "level%02d-cp%d.txt", level, checkPoint);
    return std::string(PELLIX_SOURCE_DIR) + "/tests/walkthroughs/chapter1/" + name;
}

class LevelWalkthrough : public ch1test::GameTest, public ::testing::WithParamInterface<int> {
protected:
    // How many checkpoints the level has, its start included; the boss
    // fight's phases 2 and 3 start at checkpoints it writes itself.
    static int checkPointsOf(int level) {
        if (level == Level::BOSS_LEVEL) return 3;
        Level::checkPoint = 0;
        return int(LevelClass(level)()->checkPoints.size());
    }
    void relaunch() {
        TearDown();
        SetUp();
    }
};

} // namespace

TEST_P(LevelWalkthrough, WinsFromTheStartWithGoldAndFromEachCheckpoint) {
    const int n = GetParam();
    const int checkPoints = checkPointsOf(n);
    for (int cp = 0; cp < checkPoints; ++cp) {
        SCOPED_TRACE("checkpoint " + std::to_string(cp));
        relaunch();
        std::string error;
        const auto wt = Walkthrough::load(walkthroughFile(n, cp), error);
        ASSERT_TRUE(wt) << error;
        ASSERT_EQ(wt->level, n);
        ASSERT_EQ(wt->checkpoint, cp);
        devtools::GamePlay play(stage, n, cp);
        const auto result = WalkthroughRunner::run(*wt, play);
        ASSERT_TRUE(result.ok) << wt->name << ": " << result.message;
        EXPECT_EQ(play.observe("status"), Level::WIN);
        Game* g = play.game();
        if (n == Game::LEVELS) {
            EXPECT_FALSE(g) << "the game screen quit";
            EXPECT_TRUE(std::dynamic_pointer_cast<FinalMovie>(app::Program::currentScreen())) << "the final movie";
        } else {
            ASSERT_TRUE(g);
            EXPECT_EQ(g->levelId, n + 1);
            if (Game::HasLevel(n + 1)) {
                ASSERT_TRUE(g->level);  // the next level was built
                EXPECT_EQ(g->level->id, n + 1);
            }
        }
        EXPECT_GE(record()["currentLevel"].get<int>(), n + 1);
        if (cp == 0) {
            EXPECT_GE(record()["scores"][std::size_t(n - 1)].get<int>(), Game::maxScores[std::size_t(n - 1)]);
            EXPECT_EQ(Game::LevelMedal(n), 1) << "gold";
        }
    }
}

// One test per level of the game (a level joins when its class does).
std::vector<int> levelsOfTheGame() {
    std::vector<int> out;
    for (int n = 1; n <= Game::LEVELS; ++n)
        if (Game::HasLevel(n)) out.push_back(n);
    return out;
}

INSTANTIATE_TEST_SUITE_P(Chapter1, LevelWalkthrough, ::testing::ValuesIn(levelsOfTheGame()),
                         [](const ::testing::TestParamInfo<int>& info) { return "Level" + std::to_string(info.param); });
