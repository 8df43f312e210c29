#include <array>

#include "Share/MM.h"
#include "chapter1/Achievements.h"
#include "chapter1/Game.h"
#include "chapter1/IntroMC.h"
#include "chapter1/LevelSelector.h"
#include "chapter1/screens/ScreensFixture.h"

using chapter1::LevelSelector;
using screens_test::Screens;

namespace {

// The medal frame a level button shows, 0 for none.
int medalOn(px::MovieClip& button) {
    for (const auto& c : button.children())
        if (c->symbolName() == "c4/Medal") return std::static_pointer_cast<px::MovieClip>(c)->currentFrame();
    return 0;
}

std::shared_ptr<px::MovieClip> button(LevelSelector& s, int n) {
    return s.getChild<px::MovieClip>("btn_" + std::to_string(n));
}

} // namespace

// Locks and medals as the player sees them right after a launch, for
// stored records of every kind: nothing won yet, a chapter in progress with
// each medal and a score just short of bronze, a replayed level above the
// highest unlocked one, and a finished chapter.
TEST_F(Screens, SelectorLocksAboveTheCurrentLevelAndShowsMedalsOfWonLevels) {
    struct Case {
        const char* name;
        int currentLevel;
        std::array<int, 15> scores;
        // Per level: -1 locked, else the medal frame shown (0 none).
        std::array<int, 15> shown;
    };
    const Case cases[] = {
        {"fresh store", 1, {}, {0, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1}},
        // Maxima 500, 800, 1100, 900, 1100, 1600: 500 gold, 600 silver, 549 none,
        // 450 bronze; level 5 is being played, so its 1100 earns nothing yet.
        {"in progress", 5, {500, 600, 549, 450, 1100}, {1, 2, 0, 3, 0, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1}},
        {"above the maximum is gold", 3, {1200, 599}, {1, 3, 0, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1}},
        {"finished", 16,
         {500, 800, 1100, 900, 1100, 1600, 1500, 1600, 1300, 1200, 1300, 1400, 1400, 1200, 0},
         {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        record()["currentLevel"] = c.currentLevel;
        record()["scores"] = c.scores;
        auto selector = show<LevelSelector>();
        ASSERT_TRUE(selector);
        tick(1);
        for (int n = 1; n <= 15; ++n) {
            auto b = button(*selector, n);
            const int expected = c.shown[std::size_t(n - 1)];
            EXPECT_EQ(b->currentFrame(), expected < 0 ? LevelSelector::LOCKED_FRAME : LevelSelector::OPEN_FRAME)
                << "level " << n;
            EXPECT_EQ(medalOn(*b), expected < 0 ? 0 : expected) << "level " << n;
            EXPECT_EQ(b->getChild<px::TextField>("num")->text(), std::to_string(n));
        }
    }
}

TEST_F(Screens, OpenLevelStartsTheIntroUntilItWasSeenThenTheGame) {
    record()["currentLevel"] = 4;
    auto selector = show<LevelSelector>();
    tick(1);
    click(*button(*selector, 3));
    EXPECT_EQ(chapter1::Game::startLevel, 3);
    EXPECT_TRUE(current<chapter1::IntroMC>());
    EXPECT_TRUE(app::Program::curtain()->isPlaying()) << "the change of screen plays the curtain's reveal";

    app::Program::Data()["intro"] = true;
    selector = show<LevelSelector>();
    tick(30);  // the curtain has run
    click(*button(*selector, 2));
    EXPECT_EQ(chapter1::Game::startLevel, 2);
    EXPECT_TRUE(current<chapter1::Game>());
}

TEST_F(Screens, LockedLevelIgnoresClicks) {
    chapter1::Game::startLevel = 1;
    auto selector = show<LevelSelector>();
    tick(1);
    click(*button(*selector, 2));
    EXPECT_EQ(current<LevelSelector>(), selector);
    EXPECT_EQ(chapter1::Game::startLevel, 1);
}

TEST_F(Screens, SelectorLeadsToTheAchievementsAndTheMainMenuAndBack) {
    auto selector = show<LevelSelector>();
    tick(1);
    click(*selector->getChildByName("achievements"));
    auto achievements = current<chapter1::Achievements>();
    ASSERT_TRUE(achievements);
    tick(30);
    click(*achievements->getChildByName("backAch"));
    selector = current<LevelSelector>();
    ASSERT_TRUE(selector);
    tick(30);
    click(*selector->getChildByName("backSel"));
    EXPECT_TRUE(current<Share::MM>());
}

TEST_F(Screens, MainMenuChapterOneButtonOpensTheSelectorWithItsMusic) {
    auto menu = show<Share::MM>();
    tick(1);
    click(*menu->getChildByName("c1"));
    EXPECT_TRUE(current<LevelSelector>());
    ASSERT_TRUE(app::SoundManager::getInstance().nowPlaying);
    EXPECT_EQ(app::SoundManager::getInstance().nowPlaying->id, "MainMenu");
}
