// What the player sees of the screens, drawn headless into PNGs (written to
// screens-png/ in the test's working folder, for people to look at) and
// checked at the pixels that carry their meaning.
#include <filesystem>

#include "Share/GameMenu.h"
#include "chapter1/Achievements.h"
#include "chapter1/LevelSelector.h"
#include "chapter1/achiAnim.h"
#include "chapter1/screens/ScreensFixture.h"
#include "engine/display/Snapshot.h"
#include "engine/render/Image.h"

using screens_test::Screens;

namespace {

// These tests accept ranges, so small differences in shading pass. The ranges overlap: rgb(210,
// 150, 100) is orange, gold and bronze alike. A match says that a point fits the wanted colour,
// not that it fits no other.
bool orange(px::Color c) { return c.r > 200 && c.g > 110 && c.g < 225 && c.b < 120; }
// Grey means channels close together; the band from 110 to 230 keeps out black and white.
bool grey(px::Color c) { return std::abs(c.r - c.g) < 24 && std::abs(c.g - c.b) < 30 && c.r > 110 && c.r < 230; }
bool gold(px::Color c) { return c.r > 190 && c.g > 140 && c.g < 235 && c.b < 110; }
bool silver(px::Color c) { return c.r > 150 && c.b > 170 && std::abs(c.r - c.b) < 40 && std::abs(c.g - c.b) < 30; }
// The gap between red and blue keeps out dull tones: rgb(165, 115, 110) meets the other limits but
// has a gap of only 55.
bool bronze(px::Color c) { return c.r > 160 && c.g > 110 && c.g < 175 && c.b < 120 && c.r - c.b > 80; }
bool skyBlue(px::Color c) { return c.b > 220 && c.r < 170 && c.g > 180; }
bool cream(px::Color c) { return c.r > 240 && c.g > 230 && c.b > 200 && c.b < 245; }
bool dark(px::Color c) { return c.r < 80 && c.g < 80 && c.b < 90; }
bool sunset(px::Color c) { return c.r > 240 && c.g > 130 && c.g < 200 && c.b < 150; }

std::string describe(px::Color c) {
    return "rgb(" + std::to_string(c.r) + ", " + std::to_string(c.g) + ", " + std::to_string(c.b) + ")";
}

// Adds drawing to the Screens fixture. snap draws the live stage as the ticks left it, while
// movieFrame draws a single clip on its own. Both save a PNG and hand back the image for pixel
// checks.
class Pictures : public Screens {
protected:
    void SetUp() override {
        Screens::SetUp();
        // Both drawing helpers dereference the renderer. A fatal failure in SetUp keeps the test
        // body from running without one.
        ASSERT_TRUE(host.renderer());
        std::filesystem::create_directories("screens-png");
    }
    px::Image snap(const std::string& name) {
        stage->render(*host.renderer());
        px::Image img = host.renderer()->readPixels();
        EXPECT_TRUE(px::savePng(img, "screens-png/" + name + ".png"));
        return img;
    }
    // A frame of a movie as the game places it, drawn without running its scripts.
    px::Image movieFrame(const std::string& symbol, int frame, const std::string& name) {
        auto movie = art->createClip("c4", symbol);
        movie->gotoAndStop(frame);
        // The translation puts the clip's origin in the middle of the 640 x 480 picture.
        px::Image img = px::drawToImage(*movie, *host.renderer(), 640, 480, px::Matrix::translation(320, 240),
                                        {0, 0, 0, 255});
        EXPECT_TRUE(px::savePng(img, "screens-png/" + name + ".png"));
        return img;
    }
    px::Point at(const px::DisplayObject& o, double dx, double dy) const {
        // Offsets are in the object's own coordinates, so they follow its position and scale: (17,
        // -24) is 17 right of its origin and 24 above it.
        return o.localToGlobal({dx, dy});
    }
};

// A macro, so that a failure names the calling line and, through #test, the colour wanted; callers
// can stream more text after it. int() cuts coordinates to whole pixels. p is evaluated several
// times, so pass an expression without side effects.
#define EXPECT_PIXEL(test, img, p) \
    EXPECT_TRUE(test((img).at(int((p).x), int((p).y)))) << #test << " at " << (p).x << "," << (p).y << ": " \
                                                         << describe((img).at(int((p).x), int((p).y)))

} // namespace

TEST_F(Pictures, SelectorShowsOpenButtonsMedalsAndLocks) {
    record()["currentLevel"] = 5;
    record()["scores"] = {500, 600, 600, 100};  // of 500, 800, 1100, 900: gold, silver, bronze, none
    auto selector = show<chapter1::LevelSelector>();
    tick(1);
    const px::Image img = snap("selector");
    const auto button = [&](int n) { return selector->getChildByName("btn_" + std::to_string(n)); };
    // Level 5 is the current one, so 1 to 5 are open and 6 to 15 locked. The sample lies left of
    // the middle, away from the medal at the upper right.
    for (int n : {1, 4, 5}) EXPECT_PIXEL(orange, img, at(*button(n), -26, 10));
    for (int n : {6, 10, 15}) EXPECT_PIXEL(grey, img, at(*button(n), -26, 10));
    // The medal's disc, left of its star.
    EXPECT_PIXEL(gold, img, at(*button(1), 26 - 9, -24));
    EXPECT_PIXEL(silver, img, at(*button(2), 26 - 9, -24));
    EXPECT_PIXEL(bronze, img, at(*button(3), 26 - 9, -24));
    // A missing medal has no colour of its own to test for, so the two bare buttons are compared
    // with each other. Comparing the described text makes a failure print both colours.
    const px::Point bare4 = at(*button(4), 26 - 9, -24), bare5 = at(*button(5), 26 - 9, -24);
    EXPECT_EQ(describe(img.at(int(bare4.x), int(bare4.y))), describe(img.at(int(bare5.x), int(bare5.y))))
        << "no medal below bronze, none on the level being played";
    EXPECT_PIXEL(skyBlue, img, px::Point(320, 6)) << "the meadow's sky above the panel";
}

TEST_F(Pictures, AchievementsScreenShowsWonAndLockedBadgesAndTheDescription) {
    nlohmann::json entries = nlohmann::json::array();
    // Every third badge from the first is won: 1, 4, 7, 10, 13 and 16. The others hold 0.
    for (int n = 1; n <= 16; ++n) entries.push_back(n % 3 == 1 ? nlohmann::json(true) : nlohmann::json(0));
    record()["achievements"] = entries;
    auto screen = show<chapter1::Achievements>();
    tick(1);
    // Hovering comes before the snap so that the description is in the picture. Badge 2 is locked
    // and still tells its text.
    moveTo(centreOf(*screen->getChildByName("btn_2")));
    const px::Image img = snap("achievements");
    for (int n = 1; n <= 16; ++n) {
        const auto badge = screen->getChildByName("btn_" + std::to_string(n));
        // The badge's ring, above its icon.
        if (n % 3 == 1) {
            EXPECT_PIXEL(gold, img, at(*badge, 0, -28.5)) << "badge " << n;
        } else {
            // Badge 2 is drawn at its hover scale here; its sample point scales with it.
            EXPECT_PIXEL(grey, img, at(*badge, 0, -28.5)) << "badge " << n;
        }
    }
    EXPECT_EQ(screen->getChild<px::TextField>("description")->text(),
              "PITFALL - KILL ENEMY BOX IN THE PITFALL ON LEVEL 4 (+500 POINTS)");
    const auto description = screen->getChildByName("description");
    EXPECT_PIXEL(cream, img, at(*description, description->width() - 4, 44)) << "the field's panel";
}

TEST_F(Pictures, IntroTellsItsStoryInPictures) {
    const px::Image morning = movieFrame("aIntroMC", 60, "intro-060-morning");
    EXPECT_PIXEL(skyBlue, morning, px::Point(320, 10));
    const px::Image snatched = movieFrame("aIntroMC", 300, "intro-300-snatched");
    const px::Color dusk = snatched.at(320, 10);
    EXPECT_FALSE(skyBlue(dusk)) << "dusk has fallen: " << describe(dusk);
    // The sky must keep a blue cast: a sunset, with red above 240 and blue below 150, would fail.
    EXPECT_GT(dusk.b, dusk.r);
    const px::Image resolve = movieFrame("aIntroMC", 420, "intro-420-resolve");
    EXPECT_PIXEL(orange, resolve, px::Point(20, 460)) << "the close-up's rays";
    const px::Color hero = resolve.at(250, 290);
    EXPECT_TRUE(hero.r > 180 && hero.g < 100) << "the hero fills the middle: " << describe(hero);
    const px::Image end = movieFrame("aIntroMC", 514, "intro-514-end");
    EXPECT_PIXEL(dark, end, px::Point(320, 240)) << "black for the curtain";
}

TEST_F(Pictures, FinalMovieTellsItsStoryInPictures) {
    const px::Image beaten = movieFrame("aFinalMovie", 40, "final-040-beaten");
    EXPECT_PIXEL(sunset, beaten, px::Point(320, 10));
    const px::Image freed = movieFrame("aFinalMovie", 150, "final-150-freed");
    EXPECT_PIXEL(sunset, freed, px::Point(320, 10));
    const px::Image end = movieFrame("aFinalMovie", 346, "final-346-end");
    EXPECT_PIXEL(sunset, end, px::Point(20, 10));
    // The band is 480 by 40 pixels, 19200 in all, and each near-white one adds 1. More than 1500,
    // about 8 percent, must be white.
    int lettering = 0;  // the title's white across the middle of the sky
    for (int y = 160; y < 200; ++y)
        for (int x = 80; x < 560; ++x) lettering += end.at(x, y).r > 245 && end.at(x, y).g > 245 && end.at(x, y).b > 245;
    EXPECT_GT(lettering, 1500);
}

TEST_F(Pictures, BannerShowsTheAwardOverTheGame) {
    root->addChild(art->create("c4", "ScrMeadow"));  // something to show it over
    auto menu = std::make_shared<Share::GameMenu>(art->createClip("c4", "achiAnim"));
    root->addChild(menu);
    // A new banner first runs out its last frames, which takes three ticks; the award starts after
    // that.
    tick(3);
    auto banner = menu->achShow;
    banner->getChild<px::MovieClip>("px4_achiv_name")->getChild<px::TextField>("title")->setText("DEAD LOOP");
    banner->getChild<px::MovieClip>("pictogram")->gotoAndStop(6);
    banner->gotoAndPlay(1);
    // Stops at the hold, where the whole banner is in view. The cap of 20 ticks ends the loop if
    // that frame never comes.
    for (int i = 0; i < 20 && banner->currentFrame() != chapter1::achiAnim::HOLD_FRAME; ++i) tick(1);
    const px::Image img = snap("banner");
    const px::Rect b = banner->getBounds(stage.get());
    EXPECT_PIXEL(cream, img, px::Point(b.x + b.width - 20, b.y + b.height / 2));
    // 40 - 26 + 2 puts the sample 16 px in from the banner's left edge, halfway down.
    EXPECT_PIXEL(gold, img, px::Point(b.x + 40 - 26 + 2, b.y + b.height / 2)) << "the pictogram's ring";
}
