#include "Share/GameMenu.h"
#include "chapter1/achiAnim.h"
#include "chapter1/screens/ScreensFixture.h"

using chapter1::achiAnim;
using screens_test::Screens;

namespace {

// A game screen that counts what the banner asks of it.
class CountingGame final : public px::Sprite, public Share::IGame {
public:
    bool pause() const override { return false; }
    void Pause() override {}
    void Quit() override { app::Program::GAME = nullptr; }
    void Reset() override {}
    void CheckDiamondCupAchievement() override { ++checks; }
    bool WinLevel() override { return false; }
    int checks = 0;
};

class Banner : public Screens {
protected:
    // A game screen with its overlay, as a chapter's game screen builds them.
    void openGame() {
        game = std::make_shared<CountingGame>();
        app::Program::GAME = game.get();
        app::Bridge::Game = game.get();
        banner = std::dynamic_pointer_cast<achiAnim>(app::Program::art().createClip("c4", "achiAnim"));
        ASSERT_TRUE(banner) << "the art builds the banner class";
        menu = std::make_shared<Share::GameMenu>(banner);
        game->addChild(menu);
        root->addChild(game);
    }
    // Ticks until the banner stands on `frame`, at most `limit`; answers how many.
    int ticksUntil(int frame, int limit = 400) {
        int n = 0;
        while (banner->currentFrame() != frame && n < limit) {
            frames(1);
            ++n;
        }
        return n;
    }
    std::shared_ptr<CountingGame> game;
    std::shared_ptr<achiAnim> banner;
    std::shared_ptr<Share::GameMenu> menu;
};

} // namespace

TEST_F(Banner, ANewGameScreensBannerRunsOutUnseenAndChecksTheDiamondCupOnce) {
    openGame();
    EXPECT_EQ(banner->currentFrame(), achiAnim::LAST_FRAME - 2);
    frames(1);
    EXPECT_EQ(game->checks, 0);
    frames(2);
    EXPECT_EQ(banner->currentFrame(), achiAnim::LAST_FRAME);
    EXPECT_EQ(game->checks, 1);
    EXPECT_FALSE(banner->getChildByName("pictogram")->visible());
    // Unseen: beyond the view's right edge all along.
    EXPECT_GE(banner->getBounds(stage.get()).x, 640);
    frames(60);
    EXPECT_EQ(game->checks, 1) << "it stops on its last frame";
}

TEST_F(Banner, AnAwardHoldsThreeSecondsOfFramesAtFrame15AlsoWhilePaused) {
    openGame();
    frames(3);
    banner->gotoAndPlay(1);
    EXPECT_TRUE(banner->getChildByName("pictogram")->visible());
    ticksUntil(achiAnim::HOLD_FRAME);
    ASSERT_EQ(banner->currentFrame(), achiAnim::HOLD_FRAME);
    const px::Rect shown = banner->getBounds(stage.get());
    EXPECT_LT(shown.x, 640);
    EXPECT_LE(shown.x + shown.width, 640) << "the whole banner is in view";
    menu->setVisible(false);  // the game screen hides the overlay while paused
    const int held = ticksUntil(achiAnim::HOLD_FRAME + 1);
    EXPECT_GE(held, 90);
    EXPECT_LE(held, 92);
    ticksUntil(achiAnim::LAST_FRAME);
    EXPECT_EQ(game->checks, 2);
}

TEST_F(Banner, ASecondAwardDuringTheHoldRestartsIt) {
    openGame();
    frames(3);
    banner->gotoAndPlay(1);
    ticksUntil(achiAnim::HOLD_FRAME);
    frames(45);
    banner->gotoAndPlay(1);
    ticksUntil(achiAnim::HOLD_FRAME);
    const int held = ticksUntil(achiAnim::HOLD_FRAME + 1);
    EXPECT_GE(held, 90) << "a full hold, counted once";
    EXPECT_LE(held, 92);
}

TEST_F(Banner, LastFrameAfterQuitReachesNoGameScreen) {
    openGame();
    frames(3);
    const int before = game->checks;
    banner->gotoAndPlay(1);
    ticksUntil(achiAnim::HOLD_FRAME);
    game->Quit();  // Bridge::Game still names it
    ticksUntil(achiAnim::LAST_FRAME);
    EXPECT_EQ(banner->currentFrame(), achiAnim::LAST_FRAME);
    EXPECT_EQ(game->checks, before);

    // Nor one that is gone.
    banner->gotoAndPlay(20);
    app::Program::GAME = game.get();
    root->removeChild(game);
    auto orphan = banner;
    menu->removeChild(banner);
    root->addChild(orphan);
    game.reset();
    frames(10);
    EXPECT_EQ(orphan->currentFrame(), achiAnim::LAST_FRAME);
}
