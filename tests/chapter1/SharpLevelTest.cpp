// Level 1 drawn at two window sizes: its land, backgrounds and sprites are
// as sharp as the window's pixels allow, not the 640 by 480 view stretched.
#include "Chapter1Fixture.h"

#include <cmath>
#include <filesystem>

#include "chapter1/Levels/Level_01.h"
#include "engine/display/Snapshot.h"
#include "engine/render/Renderer.h"

using namespace chapter1;

namespace {

// Straight pixels on white, as luma.
double luma(px::Color c) {
    const double a = c.a / 255.0;
    const auto on = [a](int v) { return v * a + 255 * (1 - a); };
    return 0.299 * on(c.r) + 0.587 * on(c.g) + 0.114 * on(c.b);
}

// The gradient energy: the squared luma steps between neighbours, summed.
// An edge of contrast C spread over s pixels gives C*C/s per pixel of its
// length, so a picture resampled up by a scale s loses about s times of it.
double sharpness(const px::Image& img) {
    double sum = 0;
    for (int y = 0; y + 1 < img.height; ++y)
        for (int x = 0; x + 1 < img.width; ++x) {
            const double here = luma(img.at(x, y));
            const double dx = luma(img.at(x + 1, y)) - here, dy = luma(img.at(x, y + 1)) - here;
            sum += dx * dx + dy * dy;
        }
    return sum;
}

// The picture resampled bilinearly to w by h: how a view-sized picture
// stretched to the window looks.
px::Image stretched(const px::Image& src, int w, int h) {
    px::Image out(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const double sx = std::clamp((x + 0.5) * src.width / w - 0.5, 0.0, src.width - 1.0);
            const double sy = std::clamp((y + 0.5) * src.height / h - 0.5, 0.0, src.height - 1.0);
            const int x0 = int(sx), y0 = int(sy);
            const int x1 = std::min(x0 + 1, src.width - 1), y1 = std::min(y0 + 1, src.height - 1);
            const double fx = sx - x0, fy = sy - y0;
            const auto mix = [&](auto channel) {
                const double top = channel(src.at(x0, y0)) * (1 - fx) + channel(src.at(x1, y0)) * fx;
                const double bottom = channel(src.at(x0, y1)) * (1 - fx) + channel(src.at(x1, y1)) * fx;
                return std::uint8_t(std::lround(top * (1 - fy) + bottom * fy));
            };
            out.set(x, y, {mix([](px::Color c) { return c.r; }), mix([](px::Color c) { return c.g; }),
                           mix([](px::Color c) { return c.b; }), mix([](px::Color c) { return c.a; })});
        }
    return out;
}

class SharpLevel : public ch1test::Chapter1Test {
protected:
    px::ArtLibrary gameArt{std::string(PELLIX_SOURCE_DIR) + "/assets"};
    px::ArtLibrary& levelArt() override { return gameArt; }
    // A screen that draws: the level rasterises its land and backgrounds.
    px::HeadlessHost screen{px::HeadlessHost::Drawing::Offscreen};

    void SetUp() override {
        Chapter1Test::SetUp();
        app::Program::configure({&levelArt(), &screen, &tweens, data.path()});
    }

    // One layer of the level alone, as a window of w by h shows it: where
    // the level's view has it, or (a sprite) near the view's top-left corner.
    static px::Image shown(const px::DisplayObject& layer, bool inPlace, px::Renderer& r, int w, int h) {
        const px::Matrix window = px::Matrix::scaling(w / 640.0, h / 480.0);
        const px::Rect box = layer.localBounds();
        const px::Matrix place =
            inPlace ? layer.concatenatedMatrix() : px::Matrix::translation(20 - box.x, 20 - box.y);
        return px::drawToImage(layer, r, w, h, window * place);
    }
};

} // namespace

TEST_F(SharpLevel, LandBackgroundsAndSpritesAreSharpAtEachWindowSize) {
    Level_01 level;
    // The view where the level starts, as the camera puts it.
    level.Update();
    const struct {
        const char* name;
        px::DisplayObjectPtr layer;
        bool inPlace;
    } layers[] = {
        {"background1", level.back1, true},
        {"background2", level.back2, true},
        {"land1", level.clip->getChildByName("land1"), true},
        {"wood1", level.clip->getChildByName("wood1"), false},
        {"playerBall", level.player->sprite, false},
    };
    std::filesystem::create_directories("sharp-level");
    for (const auto& [w, h] : {std::pair{1280, 720}, std::pair{1920, 1080}}) {
        // Renderers of their own: each draws everything as it first sees it.
        auto r = px::Renderer::offscreen(w, h);
        auto viewSized = px::Renderer::offscreen(640, 480);
        ASSERT_TRUE(r && viewSized);
        for (const auto& [name, layer, inPlace] : layers) {
            ASSERT_TRUE(layer) << name;
            const px::Image sharp = shown(*layer, inPlace, *r, w, h);
            const px::Image view = stretched(shown(*layer, inPlace, *viewSized, 640, 480), w, h);
            const std::string size = std::to_string(w) + "x" + std::to_string(h);
            px::savePng(sharp, "sharp-level/" + std::string(name) + "-" + size + ".png");
            const double crisp = sharpness(sharp), blurred = sharpness(view);
            EXPECT_GT(blurred, 0) << name << " at " << size << " shows nothing";
            // Stretched by 1.5 to 3 here, the view's picture has about half of it.
            EXPECT_GT(crisp, blurred * 1.6) << name << " at " << size << ": " << crisp << " against "
                                            << blurred << " of the view stretched";
        }
    }
}
