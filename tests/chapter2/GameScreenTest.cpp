// Chapter 2's game screen at the end of the chapter: what follows its last level
// (the movie itself, on the game's art, is the screens' tests').
#include "Chapter2Game.h"
#include "chapter2/FinalMovie.h"
#include "engine/core/Log.h"

using ch2test::Chapter2GameTest;

TEST_F(Chapter2GameTest, AfterLevel15ChapterTwosFinalMovieOpensChapterThree) {
    app::Program::Data()["chapter2"]["currentLevel"] = 15;
    {
        px::LogCapture quiet;  // no music here
        start(15);
        game().WinLevel();
        frames(1);
    }
    auto movie = std::dynamic_pointer_cast<chapter2::FinalMovie>(app::Program::currentScreen());
    ASSERT_TRUE(movie) << "chapter 2's movie, not chapter 1's";
    EXPECT_EQ(app::Program::Data()["chapter2"]["currentLevel"], 16);
    EXPECT_TRUE(app::Program::DataFlag("l2"));
}
