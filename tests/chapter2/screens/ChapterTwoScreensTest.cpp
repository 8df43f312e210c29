// Chapter 2's screens in the shell with the game's own art: the selector's
// locks and medals over the record "chapter2", levels started without an
// intro, the achievements screen's texts, the final movie opening chapter 3,
// and the road from the main menu through a level and back.
#include <array>

#include "Share/MM.h"
#include "Share/PauseMenu.h"
#include "chapter1/GameObjects/Player.h"
#include "chapter1/IntroMC.h"
#include "chapter1/Levels/Level.h"
#include "chapter1/screens/ScreensFixture.h"
#include "chapter2/Achievements.h"
#include "chapter2/FinalMovie.h"
#include "chapter2/Game.h"
#include "chapter2/LevelSelector.h"
#include "engine/core/Log.h"

using screens_test::Screens;

namespace {

class ChapterTwoScreens : public Screens {
protected:
    static nlohmann::json& record2() { return app::Program::Data()["chapter2"]; }

    static int medalOn(px::MovieClip& button) {
        for (const auto& c : button.children())
            if (c->symbolName() == "c5/Medal") return std::static_pointer_cast<px::MovieClip>(c)->currentFrame();
        return 0;
    }
    // The chapter's game screen, which has no level of its own yet: it says so in a line.
    template <class Action>
    void withoutLevels(Action action) {
        px::LogCapture quiet;
        action();
    }
};

std::shared_ptr<px::MovieClip> button(px::MovieClip& s, int n) {
    return s.getChild<px::MovieClip>("btn_" + std::to_string(n));
}

} // namespace

// Right after a launch: chapter 2's own record and maxima decide locks and
// medals, whatever chapter 1's record holds.
TEST_F(ChapterTwoScreens, SelectorShowsLocksAndMedalsOfChapterTwosRecordOnly) {
    // Maxima 600, 1200, 1500, 2000, 1600: 600 gold, 900 silver, 750 bronze, 999 none;
    // level 5 is being played, so its score earns nothing yet.
    record2()["currentLevel"] = 5;
    record2()["scores"] = std::array<int, 15>{600, 900, 750, 999, 1600};
    record()["currentLevel"] = 16;
    record()["scores"] = std::array<int, 15>{500, 800, 1100, 900, 1100, 1600, 1500, 1600, 1300, 1200, 1300, 1400,
                                             1400, 1200, 1400};
    const std::array<int, 15> shown = {1, 2, 3, 0, 0, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
    auto selector = show<chapter2::LevelSelector>();
    ASSERT_TRUE(selector);
    tick(1);
    for (int n = 1; n <= 15; ++n) {
        SCOPED_TRACE(n);
        auto b = button(*selector, n);
        const int expected = shown[std::size_t(n - 1)];
        EXPECT_EQ(b->currentFrame(), expected < 0 ? chapter1::LevelSelector::LOCKED_FRAME
                                                  : chapter1::LevelSelector::OPEN_FRAME);
        EXPECT_EQ(medalOn(*b), std::max(expected, 0));
    }
    EXPECT_EQ(chapter2::Game::LevelMedal(1), 1) << "at the maximum is gold, as the gold cup counts it";
}

TEST_F(ChapterTwoScreens, AnOpenLevelStartsTheGameScreenWithNoIntroWhateverIntroHolds) {
    for (const nlohmann::json intro : {nlohmann::json(false), nlohmann::json(true), nlohmann::json()}) {
        SCOPED_TRACE(intro.dump());
        if (intro.is_null()) app::Program::Data().erase("intro");
        else app::Program::Data()["intro"] = intro;
        record2()["currentLevel"] = 3;
        auto selector = show<chapter2::LevelSelector>();
        tick(1);
        withoutLevels([&] { click(*button(*selector, 3)); });
        EXPECT_FALSE(current<chapter1::IntroMC>());
        auto game = current<chapter2::Game>();
        ASSERT_TRUE(game);
        EXPECT_EQ(game->levelId, 3);
        game->Quit();
    }
}

TEST_F(ChapterTwoScreens, AchievementsShowChapterTwosBadgesAndTextsAndLeadBackToItsSelector) {
    record2()["achievements"][11] = true;  // Half-and-half!
    record()["achievements"][0] = true;    // chapter 1's first: not chapter 2's
    auto selector = show<chapter2::LevelSelector>();
    tick(1);
    click(*selector->getChildByName("achievements"));
    auto screen = current<chapter2::Achievements>();
    ASSERT_TRUE(screen);
    EXPECT_EQ(button(*screen, 12)->currentFrame(), 12);
    EXPECT_EQ(button(*screen, 1)->currentFrame(), chapter1::Achievements::LOCKED_FRAME);
    EXPECT_EQ(screen->descriptionText(12), "HALF-AND-HALF! - DIE FROM BUZZ SAW 5 TIMES ON A SINGLE LEVEL (+500 POINTS)");
    EXPECT_EQ(screen->descriptionText(3), "THE KARATE KID - KILL NINJA BOX WITHOUT LANDING (+500 POINTS)");
    EXPECT_EQ(screen->descriptionText(16), "DIAMOND CUP - COLLECT ALL ACHIEVEMENTS (+5000 POINTS)");
    tick(30);
    click(*screen->getChildByName("backAch"));
    EXPECT_TRUE(current<chapter2::LevelSelector>());
}

// Chapter 3 opens as the movie starts, stored at once: closing the game
// before the movie ends keeps it open.
TEST_F(ChapterTwoScreens, FinalMovieOpensChapterThreeAtOnceThenReturnsToChapterTwosSelector) {
    auto movie = show<chapter2::FinalMovie>();
    ASSERT_TRUE(movie);
    EXPECT_EQ(readStore()["l2"], true) << "flushed before the first frame";
    EXPECT_FALSE(app::Program::DataFlag("l1")) << "it opens nothing else";
    auto menu = show<Share::MM>();
    tick(1);
    EXPECT_EQ(menu->getChild<px::MovieClip>("c3")->currentFrame(), 1) << "chapter 3's button is open";

    movie = show<chapter2::FinalMovie>();
    tick(chapter1::FinalMovie::LAST_FRAME + 100);
    EXPECT_TRUE(current<chapter2::LevelSelector>());
}

// The main menu's road: chapter 2 opens once chapter 1 is finished; its
// selector, a level, the pause menu and back.
TEST_F(ChapterTwoScreens, MainMenuOpensChapterTwoOnceChapterOneIsFinishedThroughALevelAndBack) {
    auto menu = show<Share::MM>();
    tick(1);
    click(*menu->getChildByName("c2"));
    EXPECT_TRUE(current<Share::MM>()) << "locked while chapter 1 is not finished";

    app::Program::Data()["l1"] = true;
    menu = show<Share::MM>();
    tick(1);
    click(*menu->getChildByName("c2"));
    auto selector = current<chapter2::LevelSelector>();
    ASSERT_TRUE(selector);
    tick(30);
    withoutLevels([&] { click(*button(*selector, 1)); });
    auto game = current<chapter2::Game>();
    ASSERT_TRUE(game);
    tick(2);
    game->Pause();
    click(*game->pauseMenu->getChildByName("main_menu"));
    EXPECT_TRUE(current<Share::MM>());
}

// One start level and one set of run counters serve every chapter: leaving a
// game screen clears them and every selector sets its level, so a chapter 1
// run left at a checkpoint never leaks into chapter 2's.
TEST_F(ChapterTwoScreens, AChapterOneRunLeftMidwayLeavesNothingToChapterTwosRun) {
    record()["currentLevel"] = 4;
    chapter1::Game::startLevel = 4;
    std::shared_ptr<chapter1::Game> game1;
    withoutLevels([&] { game1 = show<chapter1::Game>(); });  // a game track the fixture lacks
    ASSERT_TRUE(game1 && game1->level);
    chapter1::Level::checkPoint = 2;
    chapter1::Level::score = 350;
    chapter1::Player::drownTimes = 3;
    tick(2);
    game1->Pause();
    click(*game1->pauseMenu->getChildByName("main_menu"));
    ASSERT_TRUE(current<Share::MM>());

    record2()["currentLevel"] = 2;
    auto selector = show<chapter2::LevelSelector>();
    tick(1);
    withoutLevels([&] { click(*button(*selector, 2)); });
    auto game2 = current<chapter2::Game>();
    ASSERT_TRUE(game2);
    EXPECT_EQ(game2->levelId, 2);
    EXPECT_EQ(chapter1::Level::checkPoint, 0);
    EXPECT_EQ(chapter1::Level::score, 0);
    EXPECT_EQ(chapter1::Player::drownTimes, 0);
}
