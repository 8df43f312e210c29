// Chapter 1's walkthroughs through its real game screen (support/LevelWalkthroughs.h).
#include "support/LevelWalkthroughs.h"

#include "chapter1/FinalMovie.h"
#include "chapter1/Game.h"

// Describes chapter 1 once and runs the shared LevelWalkthrough suite with one test per level id
// taken from that description. The function-local static is built on first use.
const walkthroughtest::Chapter& WalkthroughChapterUnderTest() {
    static const walkthroughtest::Chapter chapter{
        "chapter1", &chapter1::LevelClass, &chapter1::Game::maxScores, &chapter1::Game::LevelMedal,
        app::Program::screen<chapter1::Game>(),
        [](const std::shared_ptr<px::DisplayObject>& screen) {
            // The cast gives null for a screen of another type and for a null pointer, so both
            // answer false.
            return std::dynamic_pointer_cast<chapter1::FinalMovie>(screen) != nullptr;
        }};
    return chapter;
}

INSTANTIATE_TEST_SUITE_P(Chapter1, LevelWalkthrough,
                         ::testing::ValuesIn(walkthroughtest::LevelsOf(WalkthroughChapterUnderTest())),
                         [](const ::testing::TestParamInfo<int>& info) { return "Level" + std::to_string(info.param); });
