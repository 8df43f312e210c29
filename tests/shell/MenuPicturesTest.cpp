// Pictures of the menus as the player sees them, rendered headless and
// checked at their buttons. The PNGs are left in shell-png/ of the test's
// folder for a look.
#include <filesystem>

#include "Share/GameMenu.h"
#include "Share/MM.h"
#include "Share/PauseMenu.h"
#include "ShellFixture.h"
#include "engine/display/Bitmap.h"
#include "engine/display/Snapshot.h"
#include "engine/display/TextField.h"
#include "engine/render/Image.h"

using app::Program;

namespace {

// Puts a menu on the started program's stage, brings it to a known state, draws it into a 640 by
// 480 image and judges single pixels by rough colour class. Most points are worked out from a
// button's bounds or its own coordinates, so they follow the layout; a few are fixed places in the
// picture. Stage units and image pixels match one to one, so stage coordinates index the image
// directly. The colour classes are loose ranges, which lets shading and smoothing pass.
struct Pictures : shelltest::ShellFixture {
    px::Image shot(const std::string& name) {
        px::Renderer& r = *host.renderer();
        // The background is opaque black, so whatever the stage leaves uncovered reads as black
        // and not as a colour of the menu.
        px::Image img = px::drawToImage(*stage, r, 640, 480, {}, {0, 0, 0, 255});
        // An existing folder is no error here, so each test can ask for it.
        std::filesystem::create_directories("shell-png");
        px::savePng(img, "shell-png/" + name + ".png");
        return img;
    }
    // A level's worth of colour to blur: sky, hills, land, the ball, boxes.
    static std::shared_ptr<px::Sprite> levelPlaceholder() {
        auto level = std::make_shared<px::Sprite>();
        auto& g = level->graphics();
        g.beginFill(0x7fcff5);
        g.drawRect(0, 0, 640, 480);
        g.beginFill(0xa6dc8f);
        g.drawEllipse(60, 250, 420, 260);
        g.beginFill(0xa8703f);
        g.drawRect(0, 380, 640, 100);
        g.beginFill(0x7cc84a);
        g.drawRect(0, 370, 640, 16);
        g.beginFill(0xe8453c);
        // The ball spans x 140 to 180 and y 330 to 370, resting on the strip of land that begins
        // at 370.
        g.drawCircle(160, 350, 20);
        g.beginFill(0x7d5fd6);
        g.drawRect(420, 334, 36, 36);
        g.drawRect(500, 334, 36, 36);
        g.beginFill(0xf5b800);
        g.drawCircle(300, 260, 12);
        return level;
    }
    // Measured against the other channels and not as fixed values, so light and dark shades of
    // green both pass.
    static bool greenish(px::Color c) { return c.g > c.r + 30 && c.g > c.b + 30; }
    // Needs green above 110, where red() needs it below 110, so no pixel can pass as both.
    static bool orange(px::Color c) { return c.r > 200 && c.g > 110 && c.g < 230 && c.b < 110; }
    // The floor on red keeps a near-black pixel, such as bare background, from passing as grey.
    static bool grey(px::Color c) { return std::abs(c.r - c.g) < 25 && std::abs(c.g - c.b) < 30 && c.r > 60; }
    static bool red(px::Color c) { return c.r > 170 && c.g < 110 && c.b < 110; }
    static bool dark(px::Color c) { return c.r < 140 && c.g < 140 && c.b < 140; }
    // A point of a round button's face between its icon and its outline,
    // below the highlight band.
    static px::Point faceOf(const px::Container& menu, const std::string& name, double dx) {
        // The bounds are taken in stage coordinates, so the menu has to be on the stage by now.
        const px::Rect b = menu.getChildByName(name)->getBounds(menu.stage());
        // A button at (100, 50), 40 wide and 40 high, with dx 16 gives (100 + 20 + 16, 50 + 24.8),
        // or (136, 74.8).
        return {b.x + b.width / 2 + dx, b.y + b.height * 0.62};
    }
    // A point of a pill button's face below its label (the registration
    // point is the face's centre).
    static px::Point pillOf(const px::Container& menu, const std::string& name) {
        return menu.getChildByName(name)->localToGlobal({0, 13});
    }
    // Fractions are cut off and not rounded: (136, 74.8) reads column 136, row 74.
    static px::Color at(const px::Image& img, px::Point p) { return img.at(int(p.x), int(p.y)); }
    static std::string described(const px::Image& img, px::Point p) {
        const px::Color c = at(img, p);
        return "at " + std::to_string(int(p.x)) + "," + std::to_string(int(p.y)) + ": " + std::to_string(c.r) + " " +
               std::to_string(c.g) + " " + std::to_string(c.b);
    }
};

TEST_F(Pictures, TheMainMenu) {
    startProgram();
    Program::showScreen<Share::MM>();
    tick(2);
    // A cast to a reference throws when the screen is no container, so the test stops here instead
    // of going on with a null pointer.
    const auto& menu = dynamic_cast<px::Container&>(*Program::currentScreen());
    const px::Image img = shot("main-menu");
    EXPECT_TRUE(red(at(img, {130, 252 + 44}))) << "c1's red title strip";
    // No store was written beforehand, so this is a first launch and chapters 2 and 3 are still
    // closed.
    EXPECT_TRUE(grey(at(img, {320, 252 + 44}))) << "c2 locked";
    EXPECT_TRUE(grey(at(img, {510, 252 + 44}))) << "c3 locked";
    EXPECT_TRUE(greenish(at(img, pillOf(menu, "more_games")))) << described(img, pillOf(menu, "more_games"));
    EXPECT_TRUE(orange(at(img, pillOf(menu, "rate_games")))) << described(img, pillOf(menu, "rate_games"));
    EXPECT_TRUE(orange(at(img, faceOf(menu, "music_on", 16)))) << "music_on";
    EXPECT_TRUE(orange(at(img, faceOf(menu, "sound_on", 16)))) << "sound_on";
}

TEST_F(Pictures, ThePauseMenuOverABlurredLevel) {
    startProgram();
    auto screen = std::make_shared<px::Sprite>();
    auto level = levelPlaceholder();
    auto menu = std::make_shared<Share::PauseMenu>();
    screen->addChild(level);
    screen->addChild(menu);
    // showScreen takes a function that supplies the screen. This one returns a screen made
    // beforehand, so the test keeps its hold on the level and the menu.
    Program::showScreen([screen] { return screen; });
    tick();
    // What a game screen does when it pauses.
    px::Image shotOfLevel = px::drawToImage(*level, *host.renderer(), 640, 480, level->concatenatedMatrix(),
                                            {255, 255, 255, 255});
    // Read before the blur changes the image in place and before the image is moved away. The
    // point is 10 left of the ball's centre, well inside its radius of 20, so it must be plain
    // red.
    const px::Color sharpBefore = shotOfLevel.at(150, 350);
    shotOfLevel.blur(4, 4);
    // Index 0 puts the picture beneath the menu's own children, so the panel and its buttons are
    // drawn over it. The image is moved from here and must not be read afterwards.
    menu->addChildAt(std::make_shared<px::Bitmap>(px::BitmapData::from(std::move(shotOfLevel))), 0);
    // Hidden so that the level seen in the picture comes from the blurred copy alone.
    level->setVisible(false);
    menu->getChild<px::TextField>("level_name")->setText("LEVEL 07");
    const px::Image img = shot("pause-menu");
    EXPECT_TRUE(greenish(at(img, pillOf(*menu, "resume")))) << "resume";
    EXPECT_TRUE(orange(at(img, pillOf(*menu, "main_menu")))) << "main_menu";
    EXPECT_TRUE(orange(at(img, pillOf(*menu, "more_games")))) << "more_games";
    EXPECT_TRUE(orange(at(img, faceOf(*menu, "music_on", 16)))) << "music_on";
    EXPECT_TRUE(red(at(img, {160, 90}))) << "the title strip";
    // Beside the panel the level shows, dimmed: sky blue, not black.
    const px::Color sky = img.at(40, 40);
    // dark() by itself would accept black. The lead of blue over red shows that it is sky, and the
    // floor of 40 that it is more than bare background.
    EXPECT_TRUE(dark(sky));
    EXPECT_GT(sky.b, sky.r + 20);
    EXPECT_GT(sky.b, 40);
    // Blurred: the ball's edge is soft.
    EXPECT_TRUE(red(sharpBefore));
    const px::Color edge = img.at(80, 350);
    EXPECT_GT(edge.b, 20);
}

TEST_F(Pictures, TheInGameOverlay) {
    startProgram();
    auto screen = std::make_shared<px::Sprite>();
    screen->addChild(levelPlaceholder());
    // The overlay takes its banner from outside; an empty clip is enough for a still picture.
    auto overlay = std::make_shared<Share::GameMenu>(std::make_shared<px::MovieClip>());
    screen->addChild(overlay);
    Program::showScreen([screen] { return screen; });
    tick();
    overlay->getChild<px::TextField>("scoreField")->setText("01250");
    // Frame 2 is the empty heart, which the red test below must reject.
    overlay->getChild<px::MovieClip>("heart3")->gotoAndStop(2);
    const px::Image img = shot("overlay");
    EXPECT_TRUE(orange(at(img, faceOf(*overlay, "pause", 16)))) << "pause";
    EXPECT_TRUE(orange(at(img, faceOf(*overlay, "reset", 16)))) << "reset";
    const auto heartAt = [&](const char* name) {
        const px::Rect b = overlay->getChildByName(name)->getBounds(stage.get());
        return img.at(int(b.x + b.width / 2), int(b.y + b.height * 0.6));
    };
    EXPECT_TRUE(red(heartAt("heart1")));
    EXPECT_TRUE(red(heartAt("heart2")));
    EXPECT_FALSE(red(heartAt("heart3"))) << "an empty heart";
    // The score prints white on its plate.
    const px::Rect field = overlay->getChildByName("scoreField")->getBounds(stage.get());
    // White pixels are counted over the whole field, because where the strokes of the digits fall
    // depends on how the text is drawn.
    int white = 0;
    for (int y = int(field.y); y < int(field.y + field.height); ++y)
        for (int x = int(field.x); x < int(field.x + field.width); ++x) {
            const px::Color c = img.at(x, y);
            // The comparison adds 0 or 1. The limit of 230 on all three channels leaves out most
            // of the smoothed edge of a digit.
            white += c.r > 230 && c.g > 230 && c.b > 230;
        }
    EXPECT_GT(white, 40);
}

} // namespace
