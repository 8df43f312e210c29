/*
 * Checks the achievements screen through the stored record and the mouse. The record is filled
 * before the screen is shown, then one tick runs and the badges btn_1 to btn_16 are read back. A
 * second test moves the pointer on and off badges and compares the description text and the
 * badge's scale.
 */
#include "chapter1/Achievements.h"
#include "chapter1/LevelSelector.h"
#include "chapter1/screens/ScreensFixture.h"

using chapter1::Achievements;
using screens_test::Screens;

namespace {

std::shared_ptr<px::MovieClip> badge(Achievements& s, int n) {
    return s.getChild<px::MovieClip>("btn_" + std::to_string(n));
}

} // namespace

TEST_F(Screens, BadgesShowWonAchievementsAndLockTheRest) {
    // Entries count as won when they are neither 0 nor false.
    nlohmann::json entries = nlohmann::json::array();
    for (int n = 1; n <= 16; ++n) entries.push_back(0);
    entries[0] = true;
    entries[8] = true;
    entries[12] = 1;
    entries[15] = false;
    record()["achievements"] = entries;
    auto screen = show<Achievements>();
    tick(1);
    for (int n = 1; n <= 16; ++n) {
        // Index n - 1 belongs to badge n: entries 0, 8 and 12 make badges 1, 9 and 13 won, while
        // the explicit false at 15 leaves badge 16 locked.
        const bool won = n == 1 || n == 9 || n == 13;
        EXPECT_EQ(badge(*screen, n)->currentFrame(), won ? n : Achievements::LOCKED_FRAME) << "badge " << n;
    }
}

TEST_F(Screens, HoveringABadgeShowsItsTitleDescriptionAndPointsInCapitals) {
    auto screen = show<Achievements>();
    tick(1);
    auto description = screen->getChild<px::TextField>("description");
    ASSERT_TRUE(description);
    EXPECT_EQ(description->text(), "");

    struct Case { int n; const char* text; };
    // All locked on a fresh store: a locked badge tells the same as a won one.
    const Case cases[] = {
        {3, "LAID OUT! - SQUASH THE ENEMY BOX WITH THE CART ON LEVEL 6 (+500 POINTS)"},
        {9, "BOSS LOSS - KILL THE BOSS ENEMY ON LEVEL 15 (+1000 POINTS)"},
        {16, "DIAMOND CUP - COLLECT ALL ACHIEVEMENTS (+5000 POINTS)"},
    };
    for (const Case& c : cases) {
        auto b = badge(*screen, c.n);
        moveTo(centreOf(*b));
        EXPECT_EQ(description->text(), c.text);
        EXPECT_DOUBLE_EQ(b->scaleX(), Achievements::HOVER_SCALE);
        EXPECT_DOUBLE_EQ(b->scaleY(), Achievements::HOVER_SCALE);
        // Leaving between cases shows that text and scale are reset, not just overwritten by the
        // next badge.
        moveTo({600, 20});  // off every badge
        EXPECT_EQ(description->text(), "");
        EXPECT_DOUBLE_EQ(b->scaleX(), 1);
    }
}
