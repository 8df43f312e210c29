// The main menu, the pause menu and the in-game overlay.
#include "Share/GameMenu.h"
#include "Share/MM.h"
#include "Share/PauseMenu.h"
#include "ShellFixture.h"
#include "engine/core/Log.h"
#include "engine/display/MovieClip.h"
#include "engine/display/TextField.h"

using app::Program;
using app::SoundManager;
using shelltest::FakeGame;
using Share::GameMenu;
using Share::MM;
using Share::PauseMenu;

namespace {

// A level selector standing in for a chapter's.
class Selector : public px::Sprite {
public:
    explicit Selector(int chapter) : chapter(chapter) {}
    int chapter;
};

// Registers a selector for each of the three chapters before every test. The registry is static,
// so a test may clear it and the next SetUp fills it again. The program is deliberately not
// started here: a test that needs a saved store has to write it before calling startProgram().
struct Menus : shelltest::ShellFixture {
    void SetUp() override {
        ShellFixture::SetUp();
        for (int chapter = 1; chapter <= 3; ++chapter)
            MM::SetLevelSelector(chapter, [chapter] { return std::make_shared<Selector>(chapter); });
    }
    // Each call builds a new menu, even when one is already showing. The frame that follows lets
    // it run once before its buttons are read, and the result is null if another screen came up.
    std::shared_ptr<MM> showMenu() {
        Program::showScreen<MM>();
        tick();
        return std::dynamic_pointer_cast<MM>(Program::currentScreen());
    }
    int shownChapter() const {
        const auto s = std::dynamic_pointer_cast<Selector>(Program::currentScreen());
        // Chapters count from 1, so 0 says that the current screen is no selector.
        return s ? s->chapter : 0;
    }
    SoundManager& sm() { return SoundManager::getInstance(); }
    bool curtainRevealing() const { return Program::curtain()->isPlaying(); }
};

TEST_F(Menus, OnAFirstLaunchOnlyChapterOneOpens) {
    startProgram();
    auto menu = showMenu();
    // A chapter's clip has its open look on frame 1 and its locked look on frame 2.
    EXPECT_EQ(menu->getChild<px::MovieClip>("c2")->currentFrame(), 2);
    EXPECT_EQ(menu->getChild<px::MovieClip>("c3")->currentFrame(), 2);
    click(*menu->getChildByName("c2"));
    click(*menu->getChildByName("c3"));
    // A click on a locked chapter must have no side effect at all, so the screen, the sound and
    // the curtain are each checked.
    EXPECT_EQ(Program::currentScreen(), menu);
    EXPECT_EQ(effectsPlaying(), 0);
    EXPECT_FALSE(curtainRevealing());
    click(*menu->getChildByName("c1"));
    EXPECT_EQ(shownChapter(), 1);
    EXPECT_EQ(effectsPlaying(), 1);  // "Click"
    // The curtain jumps to its fully covering frame and opens from there, so the selector is not
    // seen appearing.
    EXPECT_EQ(Program::curtain()->currentFrameLabel(), "fadeOut");
}

TEST_F(Menus, AStoreWithIntroAndL1OpensChapterTwoAndIsLeftUntouched) {
    // l2 is left out on purpose. All three records claim level 16, yet chapter 3 stays locked: the
    // flag opens a chapter, not the progress in its record.
    nlohmann::json saved = {{"intro", true}, {"l1", true}};
    for (const char* key : {"chapter1", "chapter2", "chapter3"})
        saved[key] = {{"currentLevel", 16}, {"scores", std::vector<int>(15, 700)},
                      {"achievements", std::vector<int>(16, 0)}};
    writeStore(saved);
    startProgram();
    auto menu = showMenu();
    EXPECT_EQ(menu->getChild<px::MovieClip>("c2")->currentFrame(), 1);
    EXPECT_EQ(menu->getChild<px::MovieClip>("c3")->currentFrame(), 2);
    click(*menu->getChildByName("c3"));
    EXPECT_EQ(Program::currentScreen(), menu);
    click(*menu->getChildByName("c2"));
    EXPECT_EQ(shownChapter(), 2);
    // The records are complete, so the start mends nothing, and opening a chapter must not write
    // either.
    EXPECT_EQ(readStore(), saved);
}

TEST_F(Menus, AChapterWithoutItsSelectorSaysSoAndOpensNothing) {
    MM::ClearLevelSelectors();
    startProgram();
    auto menu = showMenu();
    // The capture begins after the menu is up, so its lines come from the click.
    px::LogCapture log;
    click(*menu->getChildByName("c1"));
    EXPECT_TRUE(log.contains("chapter 1 has no level selector")) << (log.lines().empty() ? "" : log.lines()[0]);
    EXPECT_EQ(Program::currentScreen(), menu);
    EXPECT_EQ(effectsPlaying(), 0);
    EXPECT_FALSE(curtainRevealing());
}

TEST_F(Menus, TheMenuKeepsAPlayingMainMenuTrackAndReplacesAnyOther) {
    startProgram();
    showMenu();
    ASSERT_TRUE(sm().nowPlaying);
    EXPECT_EQ(sm().nowPlaying->id, "MainMenu");
    EXPECT_TRUE(sm().nowPlaying->loop);
    // Keeping a pointer to the channel lets the test tell a track that went on from one that was
    // started again under the same id.
    const auto channel = sm().nowPlaying->channel;
    tick(30);
    showMenu();  // back from a level selector
    EXPECT_EQ(sm().nowPlaying->channel, channel);
    // Thirty frames at 1/30 second come to about 1000 milliseconds. A restarted track would stand
    // near 0.
    EXPECT_GT(channel->position(), 900);
    sm().PlayMusicIndifference("InGame1");
    showMenu();  // back from a game
    EXPECT_EQ(sm().nowPlaying->id, "MainMenu");
    // After another track the menu music starts from its beginning and does not take up its
    // earlier position.
    EXPECT_LT(sm().nowPlaying->channel->position(), 100);
}

TEST_F(Menus, TheMusicSwitchSilencesAtOnceAndResumesWhereItStopped) {
    startProgram();
    auto menu = showMenu();
    tick(30);
    const auto on = menu->getChildByName("music_on");
    const auto off = menu->getChildByName("music_off");
    EXPECT_TRUE(on->visible());
    EXPECT_FALSE(off->visible());
    click(*on);
    EXPECT_FALSE(sm().music);
    // Pausing gives up the channel and keeps the position in the nowPlaying record. The resume
    // opens a new channel from that position.
    EXPECT_FALSE(sm().nowPlaying->channel);  // paused
    const double kept = sm().nowPlaying->position;
    EXPECT_GT(kept, 900);
    EXPECT_FALSE(on->visible());
    EXPECT_TRUE(off->visible());
    EXPECT_EQ(effectsPlaying(), 1);  // the click
    // The hidden twin is switched off for the mouse too, so the two buttons lying in one place
    // cannot both answer.
    EXPECT_FALSE(on->mouseEnabled());
    click(*off);
    EXPECT_TRUE(sm().music);
    ASSERT_TRUE(sm().nowPlaying->channel);
    // The 50 milliseconds of tolerance cover what plays while the click is being handled.
    EXPECT_NEAR(sm().nowPlaying->channel->position(), kept, 50);
}

TEST_F(Menus, WithEffectsOffNothingClicksAndSwitchingThemOnClicksAtOnce) {
    startProgram();
    auto menu = showMenu();
    click(*menu->getChildByName("sound_on"));
    EXPECT_FALSE(sm().sound);
    // The switch changes first and the click sound is asked for afterwards, so turning effects off
    // is silent and turning them on is heard.
    EXPECT_EQ(effectsPlaying(), 0);
    EXPECT_TRUE(menu->getChildByName("sound_off")->visible());
    click(*menu->getChildByName("more_games"));
    click(*menu->getChildByName("rate_games"));
    EXPECT_EQ(effectsPlaying(), 0);
    click(*menu->getChildByName("sound_off"));
    EXPECT_TRUE(sm().sound);
    EXPECT_EQ(effectsPlaying(), 1);
    click(*menu->getChildByName("more_games"));
    click(*menu->getChildByName("rate_games"));
    // One click from switching effects on and one from each of the two buttons, all three still
    // sounding.
    EXPECT_EQ(effectsPlaying(), 3);
    EXPECT_EQ(Program::currentScreen(), menu);
}

TEST_F(Menus, ANewMenuShowsTheSwitchesAsTheyStand) {
    startProgram();
    // Changed before the menu exists, so the buttons have to take their look from the sound
    // manager and not from a default.
    sm().music = false;
    sm().sound = false;
    auto menu = showMenu();
    EXPECT_FALSE(menu->getChildByName("music_on")->visible());
    EXPECT_TRUE(menu->getChildByName("music_off")->visible());
    EXPECT_FALSE(menu->getChildByName("sound_on")->visible());
    EXPECT_TRUE(menu->getChildByName("sound_off")->visible());
    EXPECT_FALSE(sm().nowPlaying->channel);  // recorded, waiting paused
}

// Sets up a paused game as the current screen with the pause menu as its child. The menu passes
// its first frame hidden and is shown afterwards, so a menu that connected its buttons on being
// shown, or that skipped hidden frames, would fail here.
struct Pause : Menus {
    std::shared_ptr<FakeGame> game;
    std::shared_ptr<PauseMenu> menu;
    void SetUp() override {
        Menus::SetUp();
        startProgram();
        game = std::make_shared<FakeGame>();
        game->paused = true;
        Program::showScreen([this] { return game; });
        menu = std::make_shared<PauseMenu>();
        menu->setVisible(false);  // the game screen creates it hidden
        game->addChild(menu);
        tick();
        menu->setVisible(true);
    }
};

TEST_F(Pause, BindsOnItsFirstFrameEvenWhenCreatedHidden) {
    EXPECT_TRUE(menu->getChildByName("music_on")->visible());
    EXPECT_FALSE(menu->getChildByName("music_off")->visible());
    click(*menu->getChildByName("resume"));
    // Resuming goes through the same call on the game as pausing, so the pause counter is the one
    // that rises.
    EXPECT_EQ(game->pauses, 1);
    EXPECT_EQ(effectsPlaying(), 0);  // the game screen plays "UnPause"
    EXPECT_TRUE(menu->getChild<px::TextField>("level_name"));
}

TEST_F(Pause, TheMusicSwitchOnlyFlipsTheSwitchAndClicksFirst) {
    sm().PlayMusicIndifference("InGame1");
    sm().PauseMusic();  // the game screen paused it
    // Unlike the main menu's switch, this one leaves the track alone in both directions. The game
    // is still paused, and music starting here would play over the pause.
    click(*menu->getChildByName("music_on"));
    EXPECT_FALSE(sm().music);
    EXPECT_EQ(effectsPlaying(), 1);  // heard: effects are on
    EXPECT_FALSE(sm().nowPlaying->channel);
    EXPECT_TRUE(menu->getChildByName("music_off")->visible());
    click(*menu->getChildByName("music_off"));
    EXPECT_TRUE(sm().music);
    EXPECT_FALSE(sm().nowPlaying->channel);  // the resume starts it, not the switch
}

TEST_F(Pause, TheSoundSwitchClicksOnlyWhenEffectsAreNowOn) {
    click(*menu->getChildByName("sound_on"));
    EXPECT_FALSE(sm().sound);
    EXPECT_EQ(effectsPlaying(), 0);
    click(*menu->getChildByName("sound_off"));
    EXPECT_TRUE(sm().sound);
    EXPECT_EQ(effectsPlaying(), 1);
}

TEST_F(Pause, MainMenuQuitsTheGameAndShowsTheMenuWithoutTheCurtain) {
    // A weak pointer does not keep the game alive, so -1 would tell a destroyed game from one
    // whose Quit was not called.
    const std::weak_ptr<FakeGame> weakGame = game;
    const auto quits = [&] { return weakGame.lock() ? weakGame.lock()->quits : -1; };
    click(*menu->getChildByName("more_games"));
    EXPECT_EQ(Program::currentScreen(), game);  // the game stays paused
    EXPECT_TRUE(game->paused);
    click(*menu->getChildByName("main_menu"));
    EXPECT_TRUE(std::dynamic_pointer_cast<MM>(Program::currentScreen()));
    EXPECT_FALSE(Program::GAME);
    EXPECT_EQ(game->quits, 1);
    EXPECT_EQ(quits(), 1);
    EXPECT_FALSE(curtainRevealing());
    // One for more_games and one for main_menu.
    EXPECT_EQ(effectsPlaying(), 2);  // two clicks
}

// Continues from the pause fixture by hiding the menu, adding the overlay to the same game and
// letting it run. The banner is a real clip with a script on its last frame, so bannerEnds counts
// how often it played to the end.
struct Overlay : Pause {
    std::shared_ptr<GameMenu> overlay;
    px::MovieClipPtr banner;
    int bannerEnds = 0;
    void SetUp() override {
        Pause::SetUp();
        menu->setVisible(false);
        banner = art->createClip("c4", "Helmet");  // any clip of a few frames
        // Frames count from 1, so totalFrames() is also the number of the last frame. The script
        // must be in place before the overlay starts the banner.
        banner->addFrameScript(banner->totalFrames(), [this] { ++bannerEnds; });
        overlay = std::make_shared<GameMenu>(banner);
        game->addChild(overlay);
        game->paused = false;
        tick();
    }
};

TEST_F(Overlay, TheBannerRunsOutUnseenOnceAtTheTopBeyondTheRightEdge) {
    EXPECT_EQ(overlay->achShow, banner);
    // The last child is drawn last and so lies on top of the overlay's other parts.
    EXPECT_EQ(overlay->getChildAt(overlay->numChildren() - 1), banner);
    // 2 units past the right edge of the 640 wide stage.
    EXPECT_EQ(banner->x(), 642);
    EXPECT_EQ(banner->y(), 100);
    tick(3);
    // A banner that looped would leave its last frame and go on to count further ends.
    EXPECT_EQ(bannerEnds, 1);
    EXPECT_EQ(banner->currentFrame(), banner->totalFrames());
}

TEST_F(Overlay, PauseAndResetCallTheGame) {
    click(*overlay->getChildByName("pause"));
    EXPECT_EQ(game->pauses, 1);
    EXPECT_EQ(effectsPlaying(), 0);
    // The first click left the game paused. The flag is cleared so that reset is tried on a
    // running game.
    game->paused = false;
    click(*overlay->getChildByName("reset"));
    EXPECT_EQ(game->resets, 1);
    EXPECT_EQ(effectsPlaying(), 1);  // "Reset"
    EXPECT_EQ(Program::curtain()->currentFrameLabel(), "fadeOut");
}

TEST_F(Overlay, HeartsHaveAFullAndAnEmptyFrameAndTheBossHeartsStartHidden) {
    for (int i = 1; i <= 3; ++i) {
        const auto heart = overlay->getChild<px::MovieClip>("heart" + std::to_string(i));
        // Stops the test on a missing heart, since the next lines use the pointer.
        ASSERT_TRUE(heart) << i;
        EXPECT_EQ(heart->totalFrames(), 2);
        EXPECT_EQ(heart->currentFrame(), 1);
        EXPECT_TRUE(heart->visible());
    }
    for (int i = 1; i <= 6; ++i) {
        const auto heart = overlay->getChild<px::MovieClip>("blackHeart" + std::to_string(i));
        ASSERT_TRUE(heart) << i;
        EXPECT_EQ(heart->totalFrames(), 2);
        EXPECT_FALSE(heart->visible());
    }
    EXPECT_EQ(overlay->getChild<px::TextField>("scoreField")->text(), "00000");
}

TEST_F(Overlay, ButtonsOfAReplacedScreenCallNothing) {
    // Fetched while the overlay is still in place, so that the button can be clicked after its
    // screen is gone.
    const auto pauseButton = overlay->getChildByName("pause");
    // Quit() empties Program::GAME, which leaves the button with no game to call, although the
    // fixture still holds the object.
    game->Quit();
    EXPECT_FALSE(Program::GAME);
    click(*pauseButton);
    EXPECT_EQ(game->pauses, 0);
}

} // namespace
