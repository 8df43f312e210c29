/*
 * Plays the intro and the final movie tick by tick and checks what they do at set frames: store a
 * flag, change the frame rate, switch the music and hand over to the next screen. The intro stores
 * its flag at its last frame and goes on to the game. The final movie stores l1 as soon as it is
 * shown and returns to the level selector after a hold. The store is read back next to the flag in
 * memory, so a late flush shows.
 */
#include "chapter1/FinalMovie.h"
#include "chapter1/Game.h"
#include "chapter1/IntroMC.h"
#include "chapter1/LevelSelector.h"
#include "chapter1/screens/ScreensFixture.h"

using chapter1::FinalMovie;
using chapter1::IntroMC;
using screens_test::Screens;

namespace {

std::string playing() {
    const auto& now = app::SoundManager::getInstance().nowPlaying;
    return now ? now->id : "none";
}

} // namespace

TEST_F(Screens, IntroPlaysAt24AndMarksItselfSeenOnlyAtItsLastFrame) {
    chapter1::Game::startLevel = 4;
    app::SoundManager::getInstance().PlayMusic("MainMenu", true);
    auto intro = show<IntroMC>();
    EXPECT_EQ(intro->x(), 320);
    EXPECT_EQ(intro->y(), 240);
    tick(1);
    EXPECT_EQ(intro->currentFrame(), 1);
    EXPECT_EQ(host.fps, 24);

    // The first tick left the movie on frame 1, so LAST_FRAME - 2 more end one frame short of the
    // last.
    tick(IntroMC::LAST_FRAME - 2);
    ASSERT_EQ(intro->currentFrame(), IntroMC::LAST_FRAME - 1);
    EXPECT_EQ(current<IntroMC>(), intro);
    EXPECT_FALSE(app::Program::DataFlag("intro"));
    EXPECT_EQ(readStore()["intro"], false);

    tick(1);  // the last frame
    EXPECT_TRUE(app::Program::DataFlag("intro"));
    EXPECT_EQ(readStore()["intro"], true) << "flushed at once";
    EXPECT_EQ(host.fps, 30);
    EXPECT_NE(playing(), "MainMenu") << "the selector's track was stopped for the game's own";
    auto game = current<chapter1::Game>();
    ASSERT_TRUE(game) << "the game screen follows";
    EXPECT_EQ(game->levelId, 4);
    EXPECT_TRUE(app::Program::curtain()->isPlaying());
}

TEST_F(Screens, IntroLeftBeforeItsEndPlaysAgainNextTime) {
    show<IntroMC>();
    tick(IntroMC::LAST_FRAME - 1);
    app::Program::showScreen<Share::MM>();  // the player leaves before the end
    tick(5);
    EXPECT_FALSE(app::Program::DataFlag("intro"));
    EXPECT_EQ(readStore()["intro"], false);
}

TEST_F(Screens, FinalMovieOpensChapterTwoAtOnceThenHoldsAndReturnsToTheSelector) {
    app::SoundManager::getInstance().PlayMusic("Boss", true);
    // Starts from 24 so that the 30 checked after the first tick must come from the movie.
    host.fps = 24;
    auto movie = show<FinalMovie>();
    EXPECT_TRUE(app::Program::DataFlag("l1"));
    EXPECT_EQ(readStore()["l1"], true) << "before the first frame";

    tick(1);
    EXPECT_EQ(host.fps, 30);
    tick(FinalMovie::MUSIC_FRAME - 2);
    EXPECT_EQ(playing(), "Boss");
    tick(1);
    EXPECT_EQ(playing(), "FinalAnimation");

    tick(FinalMovie::LAST_FRAME - FinalMovie::MUSIC_FRAME);
    ASSERT_EQ(movie->currentFrame(), FinalMovie::LAST_FRAME);
    EXPECT_GT(movie->timer, 2.9);

    // The hold: 3 s of frames on the last picture, the curtain in its last 0.3 s.
    int held = 0;
    while (current<FinalMovie>() == movie && held < 200) {
        EXPECT_EQ(movie->currentFrame(), FinalMovie::LAST_FRAME);
        // The curtain may run in the last 0.3 s; stopping the check at 0.35 leaves a small margin
        // before that.
        if (movie->timer > 0.35) {
            EXPECT_FALSE(app::Program::curtain()->isPlaying()) << "frame " << held;
        }
        tick(1);
        ++held;
    }
    EXPECT_GE(held, 90);
    EXPECT_LE(held, 92);
    EXPECT_TRUE(current<chapter1::LevelSelector>());
    EXPECT_TRUE(app::Program::curtain()->isPlaying());
}
