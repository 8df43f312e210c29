/*
 * Drives the award banner inside a GameMenu overlay on a fake game screen, tick by tick, and reads
 * mainly the banner's current frame and the game's diamondChecks counter. Each test calls openGame
 * first, since it fills game, banner and menu; ticksUntil then walks the timeline to a wanted
 * frame and reports the ticks spent.
 */
#include "Share/GameMenu.h"
#include "chapter1/achiAnim.h"
#include "chapter1/screens/ScreensFixture.h"

using chapter1::achiAnim;
using screens_test::Screens;

namespace {

class Banner : public Screens {
protected:
    // A game screen with its overlay, as a chapter's game screen builds them.
    void openGame() {
        game = std::make_shared<shelltest::FakeGame>();
        banner = std::dynamic_pointer_cast<achiAnim>(app::Program::art().createClip("c4", "achiAnim"));
        ASSERT_TRUE(banner) << "the art builds the banner class";
        menu = std::make_shared<Share::GameMenu>(banner);
        game->addChild(menu);
        root->addChild(game);
    }
    // Ticks until the banner stands on `frame`, at most `limit`; answers how many.
    int ticksUntil(int frame, int limit = 400) {
        int n = 0;
        // Gives 0 when the banner already stands on the frame. A result equal to the limit can
        // mean that the frame was never reached.
        while (banner->currentFrame() != frame && n < limit) {
            tick(1);
            ++n;
        }
        return n;
    }
    std::shared_ptr<shelltest::FakeGame> game;
    std::shared_ptr<achiAnim> banner;
    std::shared_ptr<Share::GameMenu> menu;
};

} // namespace

TEST_F(Banner, ANewGameScreensBannerRunsOutUnseenAndChecksTheDiamondCupOnce) {
    openGame();
    EXPECT_EQ(banner->currentFrame(), achiAnim::LAST_FRAME - 2);
    tick(1);
    EXPECT_EQ(game->diamondChecks, 0);
    // Three ticks in all cover the two frames left, and the check is counted only on arrival.
    tick(2);
    EXPECT_EQ(banner->currentFrame(), achiAnim::LAST_FRAME);
    EXPECT_EQ(game->diamondChecks, 1);
    EXPECT_FALSE(banner->getChildByName("pictogram")->visible());
    // Unseen: beyond the view's right edge all along.
    EXPECT_GE(banner->getBounds(stage.get()).x, 640);
    tick(60);
    EXPECT_EQ(game->diamondChecks, 1) << "it stops on its last frame";
}

TEST_F(Banner, AnAwardHoldsThreeSecondsOfFramesAtFrame15AlsoWhilePaused) {
    openGame();
    tick(3);
    banner->gotoAndPlay(1);
    EXPECT_TRUE(banner->getChildByName("pictogram")->visible());
    ticksUntil(achiAnim::HOLD_FRAME);
    ASSERT_EQ(banner->currentFrame(), achiAnim::HOLD_FRAME);
    const px::Rect shown = banner->getBounds(stage.get());
    EXPECT_LT(shown.x, 640);
    EXPECT_LE(shown.x + shown.width, 640) << "the whole banner is in view";
    menu->setVisible(false);  // the game screen hides the overlay while paused
    const int held = ticksUntil(achiAnim::HOLD_FRAME + 1);
    // Three seconds at 30 frames a second make 90 ticks; 92 leaves room for the steps into and out
    // of the hold.
    EXPECT_GE(held, 90);
    EXPECT_LE(held, 92);
    ticksUntil(achiAnim::LAST_FRAME);
    // One check came from the run-out in the first three ticks, the other from this award.
    EXPECT_EQ(game->diamondChecks, 2);
}

TEST_F(Banner, ASecondAwardDuringTheHoldRestartsIt) {
    openGame();
    tick(3);
    banner->gotoAndPlay(1);
    ticksUntil(achiAnim::HOLD_FRAME);
    // Half the hold is used up here. A timer carried over would end the second hold after about 45
    // ticks, short of the 90 expected.
    tick(45);
    banner->gotoAndPlay(1);
    ticksUntil(achiAnim::HOLD_FRAME);
    const int held = ticksUntil(achiAnim::HOLD_FRAME + 1);
    EXPECT_GE(held, 90) << "a full hold, counted once";
    EXPECT_LE(held, 92);
}

TEST_F(Banner, LastFrameAfterQuitReachesNoGameScreen) {
    openGame();
    tick(3);
    const int before = game->diamondChecks;
    banner->gotoAndPlay(1);
    ticksUntil(achiAnim::HOLD_FRAME);
    game->Quit();  // Bridge::Game still names it
    ticksUntil(achiAnim::LAST_FRAME);
    EXPECT_EQ(banner->currentFrame(), achiAnim::LAST_FRAME);
    EXPECT_EQ(game->diamondChecks, before);

    // Nor one that is gone.
    banner->gotoAndPlay(20);
    app::Program::GAME = game.get();
    root->removeChild(game);
    auto orphan = banner;
    menu->removeChild(banner);
    // Hung directly under root, the banner still gets ticks after the game is released.
    root->addChild(orphan);
    game.reset();
    tick(10);
    EXPECT_EQ(orphan->currentFrame(), achiAnim::LAST_FRAME);
}
