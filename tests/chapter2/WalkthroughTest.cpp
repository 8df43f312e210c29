// Chapter 2's walkthroughs through its real game screen (support/LevelWalkthroughs.h).
#include "support/LevelWalkthroughs.h"

#include "chapter2/FinalMovie.h"
#include "chapter2/Game.h"
#include "chapter2/Levels/LevelTable.h"

// Hands the shared walkthrough suite chapter 2's level class, maxima, medal function and screen
// maker; the lambda knows the final movie by its type.
const walkthroughtest::Chapter& WalkthroughChapterUnderTest() {
    // Built on the first call and kept, so the returned reference stays valid.
    static const walkthroughtest::Chapter chapter{
        "chapter2", &chapter2::LevelClass, &chapter2::Game::maxScores, &chapter2::Game::LevelMedal,
        app::Program::screen<chapter2::Game>(),
        [](const std::shared_ptr<px::DisplayObject>& screen) {
            return std::dynamic_pointer_cast<chapter2::FinalMovie>(screen) != nullptr;
        }};
    return chapter;
}

// Runs the suite once per listed level, named like Level3.
INSTANTIATE_TEST_SUITE_P(Chapter2, LevelWalkthrough,
                         ::testing::ValuesIn(walkthroughtest::LevelsOf(WalkthroughChapterUnderTest())),
                         [](const ::testing::TestParamInfo<int>& info) { return "Level" + std::to_string(info.param); });
