// The screen road with chapter 1's own game screen: the selector through the
// intro into play, the banner of a new game screen, and after the last
// level the final movie back to the selector.
#include "Share/GameMenu.h"
#include "Share/MM.h"
#include "Share/PauseMenu.h"
#include "chapter1/FinalMovie.h"
#include "chapter1/Game.h"
#include "chapter1/IntroMC.h"
#include "chapter1/LevelSelector.h"
#include "chapter1/achiAnim.h"
#include "chapter1/screens/ScreensFixture.h"
#include "chapter1/GameFixture.h"

using chapter1::Game;
using screens_test::Screens;

namespace {

void winAll(int first, int last) {
    for (int n = first; n <= last; ++n) app::Program::Data()["chapter1"]["achievements"][std::size_t(n - 1)] = true;
}
bool won(int n) { return app::Program::Data()["chapter1"]["achievements"][std::size_t(n - 1)] == true; }

} // namespace

TEST_F(Screens, FirstLevelStartThroughTheIntroIntoPlay) {
    auto selector = show<chapter1::LevelSelector>();
    tick();
    click(*selector->getChildByName("btn_1"));
    ASSERT_TRUE(current<chapter1::IntroMC>());
    tick(chapter1::IntroMC::LAST_FRAME);
    auto game = current<Game>();
    ASSERT_TRUE(game);
    EXPECT_EQ(game->levelId, 1);
    EXPECT_TRUE(game->level) << "level 1 is built";
    EXPECT_TRUE(app::Program::DataFlag("intro"));
    EXPECT_EQ(host.fps, 30);

    // Back in the selector, the intro is not played again.
    game->Quit();
    selector = show<chapter1::LevelSelector>();
    tick(30);
    click(*selector->getChildByName("btn_1"));
    EXPECT_TRUE(current<Game>());
}

TEST_F(Screens, ANewGameScreensBannerAwardsTheDiamondCupWhenFifteenAreWon) {
    winAll(1, 15);
    Game::startLevel = 1;
    auto game = show<Game>();
    auto banner = std::dynamic_pointer_cast<chapter1::achiAnim>(game->gameMenu->achShow);
    ASSERT_TRUE(banner) << "the game screen's banner is the banner class";
    EXPECT_FALSE(won(16));
    tick(3);  // frames 26, 27, 28
    EXPECT_TRUE(won(16));
    EXPECT_EQ(readStore()["chapter1"]["achievements"][15], true);
    EXPECT_LT(banner->currentFrame(), chapter1::achiAnim::HOLD_FRAME) << "it plays again, visibly, for the award";
    EXPECT_EQ(banner->getChild<px::MovieClip>("pictogram")->currentFrame(), 16);
    EXPECT_EQ(banner->getChild<px::MovieClip>("px4_achiv_name")->getChild<px::TextField>("title")->text(),
              "DIAMOND CUP");
}

TEST_F(Screens, ABannerEndingAfterQuitAwardsNothing) {
    winAll(1, 14);
    Game::startLevel = 1;
    auto game = show<Game>();
    tick(3);
    winAll(15, 15);  // fifteen held: the next check would award the diamond cup
    auto banner = game->gameMenu->achShow;
    banner->gotoAndPlay(1);
    tick(5);
    game->Quit();  // the game screen stays shown until the caller changes screens
    for (int i = 0; i < 200 && banner->currentFrame() != chapter1::achiAnim::LAST_FRAME; ++i) tick();
    ASSERT_EQ(banner->currentFrame(), chapter1::achiAnim::LAST_FRAME);
    EXPECT_FALSE(won(16));
    EXPECT_EQ(readStore()["chapter1"]["achievements"][15], 0);
}

namespace {

// Chapter 1's game screen on the small test maps, linked as the game links it.
class FinalRoad : public ch1test::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        app::linkChapters(art.classes());
    }
};

} // namespace

TEST_F(FinalRoad, AfterLevel15TheFinalMovieOpensChapterTwoAndReturnsToTheSelector) {
    record()["currentLevel"] = 15;
    auto& g = start(15);
    g.level->Win();  // as the boss's death clip does
    frames(1);
    auto movie = std::dynamic_pointer_cast<chapter1::FinalMovie>(app::Program::currentScreen());
    ASSERT_TRUE(movie);
    EXPECT_EQ(record()["currentLevel"], 16);
    EXPECT_TRUE(app::Program::DataFlag("l1"));
    frames(chapter1::FinalMovie::LAST_FRAME + 100);
    EXPECT_TRUE(std::dynamic_pointer_cast<chapter1::LevelSelector>(app::Program::currentScreen()));

    // The main menu now opens chapter 2.
    app::Program::showScreen<Share::MM>();
    frames(1);
    auto c2 = std::static_pointer_cast<px::Container>(app::Program::currentScreen())->getChild<px::MovieClip>("c2");
    ASSERT_TRUE(c2);
    EXPECT_EQ(c2->currentFrame(), 1);
}
