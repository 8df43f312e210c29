#pragma once
// Every level's walkthroughs, replayed headless through a chapter's real
// game screen: from the start it wins the level with a gold medal, and from
// each extra checkpoint it wins the level too. A chapter's test file
// includes this once, defines WalkthroughChapterUnderTest() and
// instantiates LevelWalkthrough over the levels of its table.
#include "chapter1/GameFixture.h"

#include <array>
#include <cstdio>
#include <string>
#include <vector>

#include "chapter1/Levels/LevelTable.h"
#include "devtools/GamePlay.h"
#include "devtools/WalkthroughRunner.h"

namespace walkthroughtest {

// What differs between the chapters' runs of their walkthroughs.
struct Chapter {
    const char* record;   // the save record, also the folder of tests/walkthroughs/
    chapter1::LevelFactory (*classOf)(int n);
    const std::array<int, chapter1::Game::LEVELS>* maxScores;
    int (*medal)(int n);
    app::ScreenFactory screen;       // the chapter's real game screen
    // Whether a screen is what shows after the chapter's last level.
    bool (*isFinalMovie)(const std::shared_ptr<px::DisplayObject>& screen);
};

inline std::string WalkthroughFile(const Chapter& chapter, int level, int checkPoint) {
    char name[64];
    if (checkPoint == 0) std::snprintf(name, sizeof name, "level%02d.txt", level);
    else std::snprintf(name, sizeof name, "level%02d-cp%d.txt", level, checkPoint);
    return std::string(PELLIX_SOURCE_DIR) + "/tests/walkthroughs/" + chapter.record + "/" + name;
}

// The levels of the chapter's table, one test each (a level joins when its class does).
inline std::vector<int> LevelsOf(const Chapter& chapter) {
    std::vector<int> out;
    for (int n = 1; n <= chapter1::Game::LEVELS; ++n)
        if (chapter.classOf(n)) out.push_back(n);
    return out;
}

} // namespace walkthroughtest

// Defined by the chapter's test file.
const walkthroughtest::Chapter& WalkthroughChapterUnderTest();

class LevelWalkthrough : public ch1test::GameTest, public ::testing::WithParamInterface<int> {
protected:
    // How many checkpoints the level has, its start included; the boss
    // fight's phases 2 and 3 start at checkpoints it writes itself.
    static int checkPointsOf(int level) {
        if (level == chapter1::Level::BOSS_LEVEL) return 3;
        chapter1::Level::checkPoint = 0;
        return int(WalkthroughChapterUnderTest().classOf(level)()->checkPoints.size());
    }
    void relaunch() {
        TearDown();
        SetUp();
    }
};

GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(LevelWalkthrough);

TEST_P(LevelWalkthrough, WinsFromTheStartWithGoldAndFromEachCheckpoint) {
    const walkthroughtest::Chapter& chapter = WalkthroughChapterUnderTest();
    const int n = GetParam();
    const int checkPoints = checkPointsOf(n);
    for (int cp = 0; cp < checkPoints; ++cp) {
        SCOPED_TRACE("checkpoint " + std::to_string(cp));
        relaunch();
        std::string error;
        const auto wt = devtools::Walkthrough::load(walkthroughtest::WalkthroughFile(chapter, n, cp), error);
        ASSERT_TRUE(wt) << error;
        ASSERT_EQ(wt->level, n);
        ASSERT_EQ(wt->checkpoint, cp);
        devtools::GamePlay play(stage, n, cp, chapter.screen);
        const auto result = devtools::WalkthroughRunner::run(*wt, play);
        ASSERT_TRUE(result.ok) << wt->name << ": " << result.message;
        EXPECT_EQ(play.observe("status"), chapter1::Level::WIN);
        chapter1::Game* g = play.game();
        if (n == chapter1::Game::LEVELS) {
            EXPECT_FALSE(g) << "the game screen quit";
            EXPECT_TRUE(chapter.isFinalMovie(app::Program::currentScreen())) << "the final movie";
        } else {
            ASSERT_TRUE(g);
            EXPECT_EQ(g->levelId, n + 1);
            if (chapter.classOf(n + 1)) {
                ASSERT_TRUE(g->level);  // the next level was built
                EXPECT_EQ(g->level->id, n + 1);
            }
        }
        const nlohmann::json& record = app::Program::Data()[chapter.record];
        EXPECT_GE(record["currentLevel"].get<int>(), n + 1);
        if (cp == 0) {
            EXPECT_GE(record["scores"][std::size_t(n - 1)].get<int>(), (*chapter.maxScores)[std::size_t(n - 1)]);
            EXPECT_EQ(chapter.medal(n), 1) << "gold";
        }
    }
}
