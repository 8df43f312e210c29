// Chapter 2 level 2's own machinery, built from the game's own map: the two
// boxes' patrol between the rack and the stump, which of them a restart in
// their run keeps, and the saw's swing over the bank's end. What every level
// must hold is the every-level test's.
#include "Chapter2Fixture.h"
#include "support/LevelChecks.h"

#include <algorithm>

#include "chapter2/Levels/Level_02.h"

using chapter1::Level;

namespace {
class Chapter2Level02 : public ch1test::GameLevelTest {};
} // namespace

TEST_F(Chapter2Level02, TheBoxesShareTheRunFromTheRackToTheStump) {
    Level::checkPoint = 0;
    chapter2::Level_02 level;
    const double rack = level.Child("wood4")->x(), stump = level.Child("stumb1")->x();
    const px::MovieClipPtr boxes[] = {level.Child("roll1"), level.Child("roll2")};
    double lowest[2] = {boxes[0]->x(), boxes[1]->x()}, highest[2] = {lowest[0], lowest[1]};
    for (int frame = 0; frame < 900; ++frame) {
        run(level, 1);
        for (int i = 0; i < 2; ++i) {
            lowest[i] = std::min(lowest[i], boxes[i]->x());
            highest[i] = std::max(highest[i], boxes[i]->x());
        }
    }
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(boxes[i]->name());
        EXPECT_GT(lowest[i], rack - 20) << "it turns at the rack";
        EXPECT_LT(highest[i], stump + 20) << "it turns at the stump";
    }
    // They turn at each other too, so between them they cover the run: the one heading left the rack's end,
    // the one heading right the stump's.
    EXPECT_LT(lowest[1], rack + 60);
    EXPECT_GT(highest[0], stump - 60);
}

TEST_F(Chapter2Level02, ARestartInTheBoxesRunKeepsOnlyTheBoxAheadOfTheCheckpoint) {
    struct Case {
        int checkPoint;
        bool roll1, roll2;
    };
    for (const Case& c : {Case{0, true, true}, Case{1, true, true}, Case{2, true, false}}) {
        SCOPED_TRACE("checkpoint " + std::to_string(c.checkPoint));
        Level::checkPoint = c.checkPoint;
        chapter2::Level_02 level;
        EXPECT_EQ(leveltest::bodyOn(level, "roll1") != nullptr, c.roll1);
        EXPECT_EQ(leveltest::bodyOn(level, "roll2") != nullptr, c.roll2);
        EXPECT_TRUE(leveltest::bodyOn(level, "blade1")) << "the saw is never culled";
    }
}

TEST_F(Chapter2Level02, TheSawSwingsOutOverTheBanksEndAndBackOverThePool) {
    Level::checkPoint = 0;
    chapter2::Level_02 level;
    const px::MovieClipPtr saw = level.Child("blade1");
    double lowest = saw->x(), highest = saw->x();
    for (int frame = 0; frame < 900; ++frame) {
        run(level, 1);
        lowest = std::min(lowest, saw->x());
        highest = std::max(highest, saw->x());
    }
    EXPECT_LT(lowest, -20) << "over the bank's end, where the third star is";
    EXPECT_GT(highest, 330) << "over the bridge";
    EXPECT_GT(lowest, -330) << "never back over the crate";
    EXPECT_LT(highest, 560) << "never over the barrel";
}
