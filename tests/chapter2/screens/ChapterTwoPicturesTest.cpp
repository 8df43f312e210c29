// What the player sees of chapter 2's screens, drawn headless into PNGs
// (written to screens-png/ in the test's working folder; the docs' pictures
// are these) and checked at the pixels that carry their meaning.
#include <filesystem>

#include "chapter1/screens/ScreensFixture.h"
#include "chapter2/Achievements.h"
#include "chapter2/LevelSelector.h"
#include "engine/display/Snapshot.h"
#include "engine/render/Image.h"

using screens_test::Screens;

namespace {

// These ranges are loose and overlap: rgb(210, 150, 60) passes orange, gold and bronze alike. Each
// of those three needs red more than 80 above blue, which grey cannot have, so they tell a warm
// colour from grey but not from one another.
bool orange(px::Color c) { return c.r > 200 && c.g > 110 && c.g < 225 && c.b < 120; }
bool grey(px::Color c) { return std::abs(c.r - c.g) < 24 && std::abs(c.g - c.b) < 30 && c.r > 110 && c.r < 230; }
bool gold(px::Color c) { return c.r > 190 && c.g > 140 && c.g < 235 && c.b < 110; }
bool silver(px::Color c) { return c.r > 150 && c.b > 170 && std::abs(c.r - c.b) < 40 && std::abs(c.g - c.b) < 30; }
bool bronze(px::Color c) { return c.r > 160 && c.g > 110 && c.g < 175 && c.b < 120 && c.r - c.b > 80; }
// The workshop's warm wall, never chapter 1's blue sky.
bool warmWall(px::Color c) { return c.r > 200 && c.g > 150 && c.b < 190 && c.r > c.b + 40; }
bool dark(px::Color c) { return c.r < 80 && c.g < 80 && c.b < 90; }

std::string describe(px::Color c) {
    return "rgb(" + std::to_string(c.r) + ", " + std::to_string(c.g) + ", " + std::to_string(c.b) + ")";
}

class ChapterTwoPictures : public Screens {
protected:
    // The helpers below dereference the renderer unchecked, so a missing one has to stop the test
    // here; the folder must exist before the first PNG is saved.
    void SetUp() override {
        Screens::SetUp();
        ASSERT_TRUE(host.renderer());
        std::filesystem::create_directories("screens-png");
    }
    static nlohmann::json& record2() { return app::Program::Data()["chapter2"]; }
    // Draws the stage as it stands, so a test ticks first and then checks the pixels read back.
    px::Image snap(const std::string& name) {
        stage->render(*host.renderer());
        px::Image img = host.renderer()->readPixels();
        EXPECT_TRUE(px::savePng(img, "screens-png/" + name + ".png"));
        return img;
    }
    // Draws a clip of its own, off the stage and stopped at the given frame. The translation puts
    // the clip's origin at the centre of the 640 by 480 picture, and the backdrop is opaque black.
    px::Image movieFrame(int frame, const std::string& name) {
        auto movie = art->createClip("c5", "aFinalMovie");
        movie->gotoAndStop(frame);
        px::Image img = px::drawToImage(*movie, *host.renderer(), 640, 480, px::Matrix::translation(320, 240),
                                        {0, 0, 0, 255});
        EXPECT_TRUE(px::savePng(img, "screens-png/" + name + ".png"));
        return img;
    }
    // Offsets are in the object's own frame, so a sample point follows its button wherever the
    // screen places it.
    px::Point at(const px::DisplayObject& o, double dx, double dy) const { return o.localToGlobal({dx, dy}); }
};

// A macro, so that a failure reports the caller's line and the colour test's name, and a caller
// can append its own message with <<. It evaluates p several times: pass nothing with side
// effects.
#define EXPECT_PIXEL(test, img, p) \
    EXPECT_TRUE(test((img).at(int((p).x), int((p).y)))) << #test << " at " << (p).x << "," << (p).y << ": " \
                                                         << describe((img).at(int((p).x), int((p).y)))

} // namespace

TEST_F(ChapterTwoPictures, SelectorShowsOpenButtonsMedalsAndLocksOverTheWorkshop) {
    // Level 5 is the current one, so buttons 1 to 5 are open and 6 onwards locked.
    record2()["currentLevel"] = 5;
    record2()["scores"] = {600, 900, 750, 100};  // of 600, 1200, 1500, 2000: gold, silver, bronze, none
    auto selector = show<chapter2::LevelSelector>();
    tick(1);
    const px::Image img = snap("chapter2-selector");
    const auto button = [&](int n) { return selector->getChildByName("btn_" + std::to_string(n)); };
    // Left of the button's centre, well away from the medal sampled at x 17.
    for (int n : {1, 4, 5}) EXPECT_PIXEL(orange, img, at(*button(n), -26, 10));
    for (int n : {6, 10, 15}) EXPECT_PIXEL(grey, img, at(*button(n), -26, 10));
    EXPECT_PIXEL(gold, img, at(*button(1), 26 - 9, -24));
    EXPECT_PIXEL(silver, img, at(*button(2), 26 - 9, -24));
    EXPECT_PIXEL(bronze, img, at(*button(3), 26 - 9, -24));
    EXPECT_PIXEL(warmWall, img, px::Point(320, 6)) << "the workshop's wall above the panel";
}

TEST_F(ChapterTwoPictures, AchievementsScreenShowsWonAndLockedBadgesAndTheDescription) {
    nlohmann::json entries = nlohmann::json::array();
    // Wins badges 1, 4, 7, 10, 13 and 16; the others hold the number 0 instead of true.
    for (int n = 1; n <= 16; ++n) entries.push_back(n % 3 == 1 ? nlohmann::json(true) : nlohmann::json(0));
    record2()["achievements"] = entries;
    auto screen = show<chapter2::Achievements>();
    tick(1);
    // The pointer rests on badge 7, whose text the description check at the end expects.
    moveTo(centreOf(*screen->getChildByName("btn_7")));
    const px::Image img = snap("chapter2-achievements");
    for (int n = 1; n <= 16; ++n) {
        const auto badge = screen->getChildByName("btn_" + std::to_string(n));
        if (n % 3 == 1) {
            EXPECT_PIXEL(gold, img, at(*badge, 0, -28.5)) << "badge " << n;
        } else {
            EXPECT_PIXEL(grey, img, at(*badge, 0, -28.5)) << "badge " << n;
        }
    }
    EXPECT_EQ(screen->getChild<px::TextField>("description")->text(),
              "EASY RIDER - PASS TWO BUZZ SAWS ON LEVEL 12 (+500 POINTS)");
}

TEST_F(ChapterTwoPictures, FinalMovieTellsItsStoryInPictures) {
    const px::Image start = movieFrame(1, "chapter2-final-001");
    EXPECT_PIXEL(dark, start, px::Point(320, 240)) << "out of black";
    const px::Image bounce = movieFrame(60, "chapter2-final-060-bounce");
    EXPECT_PIXEL(warmWall, bounce, px::Point(320, 10)) << "the workshop by day";
    const px::Image end = movieFrame(346, "chapter2-final-346-end");
    // Fails only on a bright warm wall: a dimmer one, with green at 200 or less, passes as sunset.
    EXPECT_FALSE(warmWall(end.at(320, 10)) && end.at(320, 10).g > 200) << "sunset: " << describe(end.at(320, 10));
    int lettering = 0;  // the title's white across the middle of the sky
    for (int y = 160; y < 200; ++y)
        for (int x = 80; x < 560; ++x) lettering += end.at(x, y).r > 245 && end.at(x, y).g > 245 && end.at(x, y).b > 245;
    // The strip holds 480 by 40, or 19200 pixels, so nearly 8 percent must be close to white.
    EXPECT_GT(lettering, 1500);
}
